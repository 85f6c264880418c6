// Starts a program and measures, from outside, how long it takes until its
// window shows a known colour at a known point: the first painted picture.
// Usage: kestrov_first_paint NAME X Y RRGGBB SETTLE_MS -- PROGRAM [ARGS...]
// Prints "<milliseconds> <peak resident KiB>"; the peak is read SETTLE_MS
// after the first paint, then the program is ended.
#include "XScreen.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

pid_t Launch(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmHWM:" && status >> value) {
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Polls often enough for a millisecond figure without starving the program.
bool WaitForColour(const kestrov::probe::XScreen& screen, pid_t pid, const std::string& name,
                   QPoint point, unsigned long colour) {
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return false;
        }
        const auto window = screen.FindWindow(name);
        if (window && screen.Pixel(*window, point) == colour) {
            return true;
        }
        std::this_thread::sleep_for(250us);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 8 || std::string(argv[6]) != "--") {
        std::cerr << "usage: kestrov_first_paint NAME X Y RRGGBB SETTLE_MS -- PROGRAM [ARGS...]\n";
        return 2;
    }
    const kestrov::probe::XScreen screen;
    const QPoint point(std::atoi(argv[2]), std::atoi(argv[3]));
    const unsigned long colour = std::strtoul(argv[4], nullptr, 16);
    const auto settle = std::chrono::milliseconds(std::atoi(argv[5]));

    const auto start = Clock::now();
    const pid_t pid = Launch(argv + 7);
    const bool painted = WaitForColour(screen, pid, argv[1], point, colour);
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start);
    std::this_thread::sleep_for(settle);
    const long peak = PeakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!painted) {
        std::cerr << "kestrov_first_paint: the colour never showed\n";
        return 1;
    }
    std::cout << elapsed.count() << ' ' << peak << '\n';
    return 0;
}
