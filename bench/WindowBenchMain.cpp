/*
 * Runs the window benchmarks at one device pixel per logical pixel.
 */
#include "WindowBench.h"

int main(int argc, char** argv) {
    return kestrov::bench::RunWindowBenchmarks(argc, argv, 1);
}
