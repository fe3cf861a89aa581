// A headless event loop for the viewer core: numbered timers on the monotonic clock of
// meru::clock (periodic until killed, as window timers are) and descriptors to watch.
// A front end with its own loop drives the same handlers from its timers instead.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace meru::viewer {

class EventLoop {
public:
    using TimerHandler = std::function<void(int id)>;
    using FdHandler = std::function<void()>;

    void onTimer(TimerHandler handler) { timerHandler_ = std::move(handler); }
    // Sets (or sets again) timer id: its first tick comes after period.
    void setTimer(int id, std::chrono::milliseconds period);
    void killTimer(int id);
    bool timerSet(int id) const { return timers_.count(id) != 0; }

    void watch(int fd, FdHandler handler);
    void unwatch(int fd);

    // Dispatches what is due now, waiting up to maxWait for the first timer or descriptor
    // (negative: until something happens). Returns false when nothing was dispatched.
    bool runOnce(std::chrono::milliseconds maxWait);
    // Runs until quit() (or until nothing is left to wait for).
    void run();
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }

private:
    struct Timer {
        uint64_t period = 0;
        uint64_t due = 0;
    };
    bool dispatchDueTimers();

    TimerHandler timerHandler_;
    std::map<int, Timer> timers_;
    std::vector<std::pair<int, FdHandler>> fds_;
    bool quit_ = false;
};

}  // namespace meru::viewer
