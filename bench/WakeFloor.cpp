// The machine's floor for any program that wakes every 15 ms: no toolkit, no
// window, only the sleep and the wake-up. Under a hypervisor each wake-up
// costs far more than the work it does, and the game's steering tick needs
// 66.7 of them a second.
#include <poll.h>

int main() {
    constexpr int IntervalMs = 15;
    for (;;) {
        poll(nullptr, 0, IntervalMs);
    }
}
