// Named messages with two integer parameters between processes over a pipe (in place of
// registered window messages), and a go/abort flag file (in place of a named event).
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace meru::msgchannel {

struct Message {
    std::string name;
    int64_t wParam = 0;
    int64_t lParam = 0;
};

struct Pipe {
    int readFd = -1;
    int writeFd = -1;
};
// Both ends close-on-exec; pass the write end in SpawnOptions::inheritFds to hand it to a child.
std::optional<Pipe> makePipe();

// Writes one message; names hold no white space. Each message is one atomic write.
bool post(int fd, std::string_view name, int64_t wParam = 0, int64_t lParam = 0);

enum class ReadState { Message, Timeout, Closed, Malformed };

class Reader {
public:
    explicit Reader(int fd) : fd_(fd) {}
    // Waits up to timeout for the next message (negative: forever).
    ReadState read(Message& out, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));

private:
    bool takeLine(Message& out, ReadState& state);
    int fd_;
    std::string buffer_;
};

// The go/abort flag: set = the file exists.
bool setFlag(const std::filesystem::path& file);
bool flagSet(const std::filesystem::path& file);
void clearFlag(const std::filesystem::path& file);

// The flag as one run watches it: the file is opened once, and each look asks whether it is still
// linked, without looking the path up again. A flag missing at the start, or cleared once, stays
// cleared for the watch.
class FlagWatch {
public:
    explicit FlagWatch(const std::filesystem::path& file);
    ~FlagWatch();
    FlagWatch(const FlagWatch&) = delete;
    FlagWatch& operator=(const FlagWatch&) = delete;
    bool set() const;

private:
    int fd_;
};

}  // namespace meru::msgchannel
