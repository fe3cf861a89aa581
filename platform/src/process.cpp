/*
 * Starts child processes with posix_spawn and follows them to their end. spawn gives a Child that
 * works on its pid until waitpid has reaped the process; from then on the stored status answers.
 * startDetached goes through a short-lived forked process and learns over a pipe whether the start
 * worked. run collects stdout and stderr through two pipes, then waits for the child's end under
 * the same deadline. A negative timeout means no limit in both wait and run.
 */
#include "meru/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace meru::process {
namespace {

// An exit with code 3 gives {Exited, 3}, a death by SIGKILL {Signaled, 9}.
Status decode(int raw) {
    if (WIFEXITED(raw)) return {State::Exited, WEXITSTATUS(raw)};
    if (WIFSIGNALED(raw)) return {State::Signaled, WTERMSIG(raw)};
    return {State::Failed, -1};
}

// Inherited entries whose key is in extra are left out before the new ones are appended, so an
// overridden variable carries only its new value.
std::vector<std::string> buildEnv(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        std::string entry(*e);
        std::string key = entry.substr(0, entry.find('='));
        if (!extra.count(key)) env.push_back(std::move(entry));
    }
    for (const auto& [k, v] : extra) env.push_back(k + "=" + v);
    return env;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// posix_spawn returns. The closing null marks the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

Child& Child::operator=(Child&& o) noexcept {
    if (this != &o) {
        pid_ = o.pid_;
        status_ = o.status_;
        o.pid_ = -1;
    }
    return *this;
}

Child::~Child() = default;

// waitpid hands out the end of a process only once, so the final status is kept in status_ for
// later calls. A return of 0 or an interrupted call counts as still running.
Status Child::poll() {
    if (status_) return *status_;
    if (pid_ <= 0) return {State::Failed, -1};
    int raw = 0;
    pid_t r = ::waitpid(pid_, &raw, WNOHANG);
    if (r == pid_) {
        status_ = decode(raw);
        return *status_;
    }
    if (r < 0 && errno != EINTR) {
        status_ = Status{State::Failed, -1};
        return *status_;
    }
    return {State::Running, 0};
}

// A timeout of 0 looks once without sleeping. TimedOut is not stored in status_, so a later call
// can go on waiting for the same child.
Status Child::wait(std::chrono::milliseconds timeout) {
    if (status_) return *status_;
    if (pid_ <= 0) return {State::Failed, -1};
    if (timeout.count() < 0) {
        int raw = 0;
        while (::waitpid(pid_, &raw, 0) < 0) {
            if (errno != EINTR) {
                status_ = Status{State::Failed, -1};
                return *status_;
            }
        }
        status_ = decode(raw);
        return *status_;
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    auto step = std::chrono::milliseconds(1);
    for (;;) {
        Status s = poll();
        if (s.state != State::Running) return s;
        // Checked after poll, so a child that has ended is reported even when the deadline has
        // passed.
        if (std::chrono::steady_clock::now() >= deadline) return {State::TimedOut, 0};
        std::this_thread::sleep_for(step);
        // The pauses grow 1, 2, 4, 8, 16 and then stay at 20 ms: quick for short children, sparing
        // for long ones.
        step = std::min(step * 2, std::chrono::milliseconds(20));
    }
}

void Child::kill(int signal) {
    // Once the child is reaped, the system may give its pid to another process, so no signal is
    // sent then.
    if (pid_ > 0 && !status_) ::kill(pid_, signal);
}

std::optional<Child> spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const SpawnOptions& options, std::string* error) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = buildEnv(options.env);
    auto argvP = pointers(argv);
    auto envP = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // A new program inherits the blocked and ignored signals of its parent; the empty mask and the
    // default actions set below undo both.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (options.newSession) flags |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&attr, flags);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // dup2 of a descriptor onto itself clears close-on-exec in the child.
    for (int fd : options.inheritFds) posix_spawn_file_actions_adddup2(&actions, fd, fd);
    // The folder changes before the program is executed, so a relative program path is looked up
    // from workDir.
    if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());

    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argvP.data(), envP.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        if (error) *error = std::string("cannot start ") + program.string() + ": " + std::strerror(rc);
        return std::nullopt;
    }
    return Child(pid);
}

bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const SpawnOptions& options, std::string* error) {
    // An intermediate child starts the program in a new session and ends at once, so the
    // program is adopted by init and never becomes our zombie.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t mid = ::fork();
    if (mid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    // The byte written here tells the parent whether spawn worked. This copy leaves by _exit,
    // which skips the parent's exit handlers and does not flush the stdio buffers that fork
    // copied.
    if (mid == 0) {
        ::close(report[0]);
        SpawnOptions o = options;
        o.newSession = true;
        auto child = spawn(program, args, o, nullptr);
        char ok = child ? 1 : 0;
        (void)!::write(report[1], &ok, 1);
        ::_exit(0);
    }
    ::close(report[1]);
    char ok = 0;
    ssize_t n;
    do n = ::read(report[0], &ok, 1);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    int raw;
    while (::waitpid(mid, &raw, 0) < 0 && errno == EINTR) {
    }
    // n is 0 when the intermediate child ended without writing its byte, which counts as a failed
    // start too.
    if (n != 1 || !ok) {
        if (error) *error = "cannot start " + program.string();
        return false;
    }
    return true;
}

RunResult run(const std::filesystem::path& program, const std::vector<std::string>& args, const SpawnOptions& options,
              std::chrono::milliseconds timeout) {
    RunResult result;
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return result;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return result;
    }
    // The child's 1 and 2 are set through a small trampoline: dup the pipe ends to 1/2.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    for (int fd : options.inheritFds) posix_spawn_file_actions_adddup2(&actions, fd, fd);
    if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = buildEnv(options.env);
    auto argvP = pointers(argv);
    auto envP = pointers(env);
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argvP.data(), envP.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (rc != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        result.err = std::string("cannot start ") + program.string() + ": " + std::strerror(rc);
        return result;
    }
    Child child(pid);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // Counts the pipes not yet at end of file. Both are read in one loop, since a child blocked on
    // a full stderr pipe would never finish its stdout.
    int open = 2;
    char buf[65536];
    while (open > 0) {
        int wait = -1;
        if (timeout.count() >= 0) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            wait = static_cast<int>(left.count());
        }
        int r = ::poll(fds, 2, wait);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP can come while data is still in the pipe, so it leads to a read; a read of 0
            // or an error other than EINTR closes that end.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so the other pipe can be waited for alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    if (open > 0) {
        child.kill();
        child.wait();
        result.status = {State::TimedOut, 0};
        return result;
    }
    // A child can close its output and go on running, so its end gets the rest of the time: with
    // 300 of 1000 ms used, wait gets 700.
    auto left = timeout.count() < 0
                    ? std::chrono::milliseconds(-1)
                    : std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                 deadline - std::chrono::steady_clock::now()));
    result.status = child.wait(left);
    if (result.status.state == State::TimedOut) {
        child.kill();
        child.wait();
    }
    return result;
}

}  // namespace meru::process
