// System time and sleeping behind an injectable clock, so that time-stamped output is
// reproducible in tests.
#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>

namespace meru::clock {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::time_t now() = 0;  // seconds since the epoch
    virtual uint64_t tickMs() = 0;  // monotonic milliseconds
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

// Installs a clock (nullptr: the system clock); returns the previous one.
Clock* setClock(Clock* clock);

std::time_t now();
std::tm localNow();  // broken-down local time of now()
uint64_t tickMs();
void sleep(std::chrono::milliseconds duration);

// A clock for tests: fixed time, sleeping advances it.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::time_t t) : time_(t) {}
    std::time_t now() override { return time_; }
    uint64_t tickMs() override { return ticks_; }
    void sleep(std::chrono::milliseconds d) override;
    std::time_t time_;
    uint64_t ticks_ = 0;
};

class ScopedClock {
public:
    explicit ScopedClock(Clock& c) : previous_(setClock(&c)) {}
    ~ScopedClock() { setClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace meru::clock
