// Starting programs: posix_spawn with an argv array, never a shell.
#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace meru::process {

struct SpawnOptions {
    std::map<std::string, std::string> env;  // added to (or replacing in) the current environment
    std::vector<int> inheritFds;             // descriptors the child keeps (others are close-on-exec)
    std::filesystem::path workDir;           // empty: the caller's
    bool newSession = false;                 // setsid
};

enum class State { Running, Exited, Signaled, TimedOut, Failed };

struct Status {
    State state = State::Failed;
    int code = -1;  // exit code or signal number
    bool exitedWith(int c) const { return state == State::Exited && code == c; }
};

class Child {
public:
    Child() = default;
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(Child&& o) noexcept : pid_(o.pid_), status_(o.status_) { o.pid_ = -1; }
    Child& operator=(Child&& o) noexcept;
    ~Child();  // a child still running is left alone, but reaped later by nobody: wait or detach
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool valid() const { return pid_ > 0; }
    // Waits up to timeout (negative: forever). A child that exits early never hangs this.
    Status wait(std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    // Non-blocking check; Running while alive.
    Status poll();
    void kill(int signal = 9);

private:
    pid_t pid_ = -1;
    std::optional<Status> status_;
};

// Starts program with args (args[0] is not included: it is the program path).
std::optional<Child> spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const SpawnOptions& options = {}, std::string* error = nullptr);

// Starts a program that outlives the caller and leaves no zombie behind.
bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const SpawnOptions& options = {}, std::string* error = nullptr);

// Runs a program to its end, capturing standard output (tests, converters).
struct RunResult {
    Status status;
    std::string out;
    std::string err;
};
RunResult run(const std::filesystem::path& program, const std::vector<std::string>& args,
              const SpawnOptions& options = {}, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));

}  // namespace meru::process
