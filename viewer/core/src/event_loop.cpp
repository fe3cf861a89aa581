#include "meru/viewer/event_loop.h"

#include "meru/clock.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace meru::viewer {

void EventLoop::setTimer(int id, std::chrono::milliseconds period) {
    uint64_t p = period.count() > 0 ? static_cast<uint64_t>(period.count()) : 0;
    timers_[id] = Timer{p, clock::tickMs() + p};
}

void EventLoop::killTimer(int id) { timers_.erase(id); }

void EventLoop::watch(int fd, FdHandler handler) {
    unwatch(fd);
    fds_.emplace_back(fd, std::move(handler));
}

void EventLoop::unwatch(int fd) {
    fds_.erase(std::remove_if(fds_.begin(), fds_.end(), [fd](const auto& f) { return f.first == fd; }), fds_.end());
}

// Ticks due timers in order of their due time; a handler may kill or set timers.
bool EventLoop::dispatchDueTimers() {
    bool any = false;
    for (;;) {
        uint64_t now = clock::tickMs();
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        if (next == timers_.end() || next->second.due > now) return any;
        int id = next->first;
        next->second.due = now + std::max<uint64_t>(next->second.period, 1);
        any = true;
        if (timerHandler_) timerHandler_(id);
        if (quit_) return any;
    }
}

bool EventLoop::runOnce(std::chrono::milliseconds maxWait) {
    if (dispatchDueTimers()) return true;
    int wait = maxWait.count() < 0 ? -1 : static_cast<int>(maxWait.count());
    if (!timers_.empty()) {
        uint64_t now = clock::tickMs();
        uint64_t due = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
                           return a.second.due < b.second.due;
                       })->second.due;
        int untilTimer = due > now ? static_cast<int>(std::min<uint64_t>(due - now, 1u << 30)) : 0;
        wait = wait < 0 ? untilTimer : std::min(wait, untilTimer);
    }
    if (fds_.empty() && wait < 0) return false;  // nothing could ever happen
    std::vector<pollfd> polls;
    for (const auto& f : fds_) polls.push_back(pollfd{f.first, POLLIN, 0});
    int r = ::poll(polls.data(), polls.size(), wait);
    bool any = false;
    if (r > 0) {
        for (const auto& p : polls) {
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            auto it = std::find_if(fds_.begin(), fds_.end(), [&](const auto& f) { return f.first == p.fd; });
            if (it == fds_.end()) continue;
            FdHandler handler = it->second;  // the handler may unwatch itself
            handler();
            any = true;
            if (quit_) return true;
        }
    }
    return dispatchDueTimers() || any;
}

void EventLoop::run() {
    while (!quit_ && (!timers_.empty() || !fds_.empty())) runOnce(std::chrono::milliseconds(-1));
}

}  // namespace meru::viewer
