#pragma once

namespace kestrov::bench {

// Runs the window benchmarks on the offscreen platform at the given number
// of device pixels per logical pixel.
int RunWindowBenchmarks(int argc, char** argv, int devicePixelRatio);

} // namespace kestrov::bench
