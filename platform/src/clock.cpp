#include "meru/clock.h"

#include <thread>

namespace meru::clock {
namespace {

class SystemClock : public Clock {
public:
    std::time_t now() override { return std::time(nullptr); }
    uint64_t tickMs() override {
        using namespace std::chrono;
        return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void sleep(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d); }
};

SystemClock& systemClock() {
    static SystemClock c;
    return c;
}
Clock* g_clock = nullptr;
Clock& current() { return g_clock ? *g_clock : systemClock(); }

}  // namespace

Clock* setClock(Clock* clock) {
    Clock* previous = g_clock;
    g_clock = clock;
    return previous;
}

std::time_t now() { return current().now(); }

std::tm localNow() {
    std::time_t t = now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

uint64_t tickMs() { return current().tickMs(); }
void sleep(std::chrono::milliseconds d) { current().sleep(d); }

void FixedClock::sleep(std::chrono::milliseconds d) {
    ticks_ += static_cast<uint64_t>(d.count());
    time_ += static_cast<std::time_t>(d.count() / 1000);
}

}  // namespace meru::clock
