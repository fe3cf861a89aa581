// Conversations with running CAD systems, in place of DDE and of the automation objects of
// running programs: a per-user local socket per service in a private folder
// ($XDG_RUNTIME_DIR/meru-dde, mode 0700). Both ends accept only a peer of their own user.
//
// A client connects to the service's socket and names its topic; the server accepts or refuses
// it. Each request then carries an operation and its bytes and waits for one reply:
//   request = uint32 op, uint32 length, length bytes
//   reply   = uint32 code (0 success), uint32 length, length bytes (a description)
// little-endian. A server that closes the connection ends the conversation.
//
// The automation bus uses the same conversations: the service is the class identifier of the
// running object (get active object), the topic is empty; QueryInterface and SendCommand (the
// active document's send-command method) are requests.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace meru::dde {

// The longest an execute waits for the server's answer.
constexpr std::chrono::milliseconds kExecuteTimeout{2000};
// A request or reply larger than this ends the conversation.
constexpr uint32_t kMaxMessageBytes = 64 * 1024;

enum class Op : uint32_t { Topic = 1, Execute = 2, QueryInterface = 3, SendCommand = 4 };

// Reply codes of our own transport (automation style): the interface is not served, the server
// ended the conversation or did not answer in time.
constexpr uint32_t kOk = 0;
constexpr uint32_t kNotProcessed = 1;
constexpr uint32_t kNoInterface = 0x80004002;
constexpr uint32_t kDisconnected = 0x80010108;
constexpr uint32_t kTimedOut = 0x800705B4;

struct Reply {
    uint32_t code = kOk;
    std::string text;
};

// The folder of the service sockets; nothing when it is not ours or not private.
std::optional<std::filesystem::path> defaultFolder();
// The socket file of a service: letters, digits, '.', '_', '+' and '-' stay, every other byte
// (and a leading '.') is written %XX; nothing for an empty name.
std::optional<std::string> socketName(std::string_view service);

// The client's end of one conversation.
class Conversation {
public:
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // Connects to the service and opens the topic. Null when no server of our user serves the
    // service, or the server refused the topic (error says which).
    static std::unique_ptr<Conversation> connect(const std::filesystem::path& folder, std::string_view service,
                                                 std::string_view topic, std::string* error = nullptr);

    // One request; the reply, or kDisconnected / kTimedOut. After either the conversation is
    // over: a late answer could not be told from the next one.
    Reply request(Op op, std::string_view bytes, std::chrono::milliseconds timeout);
    // Sends the command bytes as they are; true when the server processed them in time.
    bool execute(std::string_view command, std::chrono::milliseconds timeout = kExecuteTimeout);
    // False once the server has ended the conversation (or a request failed).
    bool alive() const;
    const std::string& service() const { return service_; }
    const std::string& topic() const { return topic_; }

private:
    Conversation(int fd, std::string service, std::string topic)
        : fd_(fd), service_(std::move(service)), topic_(std::move(topic)) {}
    void close();
    int fd_ = -1;
    std::string service_, topic_;
};

// Automation: the running object of a class identifier, one of its interfaces, and the
// send-command method of its active document.
std::unique_ptr<Conversation> getActiveObject(const std::filesystem::path& folder, std::string_view classId,
                                              std::string* error = nullptr);
bool queryInterface(Conversation& object, std::string_view interfaceId);
Reply sendCommand(Conversation& object, std::string_view command);

// The server's end: what it does with a topic and with each request.
struct Handlers {
    // Accepts (true) or refuses a conversation on the topic; absent accepts every topic.
    std::function<bool(const std::string& topic)> topic;
    // The reply to a request; nothing ends the conversation without a reply.
    std::function<std::optional<Reply>(const std::string& topic, Op op, const std::string& bytes)> request;
};

class Server {
public:
    enum class Served { Conversation, Refused, Timeout, Error };

    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Serves the service in the folder: null (error set) when the folder is not private, or
    // another server of the service is listening.
    static std::unique_ptr<Server> listen(const std::filesystem::path& folder, std::string_view service,
                                          std::string* error = nullptr);

    int fd() const { return fd_; }
    // Makes the running serveOne (or else the next one) return at once, ending its
    // conversation; callable from any thread.
    void interrupt();
    // Waits up to acceptTimeout (negative: no limit) for one client and serves its conversation
    // until it closes, the handler ends it, nothing comes for idleTimeout (negative: no limit) or
    // interrupt() is called. A peer of another
    // user is refused unread; a refused topic ends the conversation (Refused).
    Served serveOne(const Handlers& handlers, std::chrono::milliseconds acceptTimeout = std::chrono::milliseconds(0),
                    std::chrono::milliseconds idleTimeout = std::chrono::seconds(10));

private:
    Server(int fd, int stopFd, std::filesystem::path path, uint64_t dev, uint64_t ino)
        : fd_(fd), stopFd_(stopFd), path_(std::move(path)), dev_(dev), ino_(ino) {}
    bool waitForRequest(int conn, std::chrono::milliseconds idleTimeout) const;
    int fd_ = -1;
    int stopFd_ = -1;
    std::filesystem::path path_;
    uint64_t dev_ = 0, ino_ = 0;
};

}  // namespace meru::dde
