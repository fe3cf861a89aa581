#include "meru/dde.h"

#include "local_socket.h"

#include <cerrno>
#include <cstring>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace meru::dde {

using namespace meru::localsock;
using std::chrono::milliseconds;

namespace {

bool sendFrame(int fd, uint32_t head, std::string_view bytes) {
    if (bytes.size() > kMaxMessageBytes) return false;
    std::string frame(8, '\0');
    putU32(frame.data(), head);
    putU32(frame.data() + 4, static_cast<uint32_t>(bytes.size()));
    frame += bytes;
    return writeFull(fd, frame.data(), frame.size());
}

// One frame; nothing on close, time-out or a frame too large.
std::optional<std::pair<uint32_t, std::string>> readFrame(int fd, Deadline deadline) {
    char header[8];
    if (!readFull(fd, header, sizeof header, deadline)) return std::nullopt;
    uint32_t length = getU32(header + 4);
    if (length > kMaxMessageBytes) return std::nullopt;
    std::string bytes(length, '\0');
    if (!readFull(fd, bytes.data(), length, deadline)) return std::nullopt;
    return std::pair{getU32(header), std::move(bytes)};
}

std::optional<std::filesystem::path> socketPath(const std::filesystem::path& folder, std::string_view service) {
    auto name = socketName(service);
    if (!name) return std::nullopt;
    return folder / (*name + ".sock");
}

bool keptByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '+' || c == '-';
}

}  // namespace

std::optional<std::filesystem::path> defaultFolder() { return runtimeFolder("dde"); }

std::optional<std::string> socketName(std::string_view service) {
    if (service.empty()) return std::nullopt;
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < service.size(); ++i) {
        auto c = static_cast<unsigned char>(service[i]);
        if (keptByte(c) && !(i == 0 && c == '.')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// ---- Conversation

Conversation::~Conversation() { close(); }

void Conversation::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::unique_ptr<Conversation> Conversation::connect(const std::filesystem::path& folder, std::string_view service,
                                                    std::string_view topic, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    auto path = socketPath(folder, service);
    if (!path) return fail("no service name");
    auto addr = socketAddress(*path);
    if (!addr) return fail("socket path too long: '" + path->string() + "'");
    if (!privateFolder(folder)) return fail("not a private folder of this user: '" + folder.string() + "'");
    Fd fd;
    if (probe(*addr, fd) != Probe::Listening) return fail("no server of service '" + std::string(service) + "'");
    std::unique_ptr<Conversation> c(new Conversation(fd.release(), std::string(service), std::string(topic)));
    Reply r = c->request(Op::Topic, topic, kExecuteTimeout);
    if (r.code != kOk) return fail("service '" + std::string(service) + "' refused topic '" + std::string(topic) + "'");
    return c;
}

Reply Conversation::request(Op op, std::string_view bytes, milliseconds timeout) {
    if (fd_ < 0 || !sendFrame(fd_, static_cast<uint32_t>(op), bytes)) {
        close();
        return {kDisconnected, "the server ended the conversation"};
    }
    auto frame = readFrame(fd_, deadlineAfter(timeout));
    if (!frame) {
        bool late = !peerClosed(fd_);  // still there: it did not answer in time
        close();
        if (late) return {kTimedOut, "the server did not answer in time"};
        return {kDisconnected, "the server ended the conversation"};
    }
    return {frame->first, std::move(frame->second)};
}

bool Conversation::execute(std::string_view command, milliseconds timeout) {
    return request(Op::Execute, command, timeout).code == kOk;
}

bool Conversation::alive() const { return fd_ >= 0 && !peerClosed(fd_); }

// ---- Automation

std::unique_ptr<Conversation> getActiveObject(const std::filesystem::path& folder, std::string_view classId,
                                              std::string* error) {
    return Conversation::connect(folder, classId, "", error);
}

bool queryInterface(Conversation& object, std::string_view interfaceId) {
    return object.request(Op::QueryInterface, interfaceId, kExecuteTimeout).code == kOk;
}

Reply sendCommand(Conversation& object, std::string_view command) {
    return object.request(Op::SendCommand, command, kExecuteTimeout);
}

// ---- Server

Server::~Server() {
    if (fd_ >= 0) ::close(fd_);
    if (stopFd_ >= 0) ::close(stopFd_);
    removeIfSame(path_, static_cast<dev_t>(dev_), static_cast<ino_t>(ino_));
}

std::unique_ptr<Server> Server::listen(const std::filesystem::path& folder, std::string_view service,
                                       std::string* error) {
    std::string why;
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return nullptr;
    };
    if (!privateFolder(folder)) return fail("not a private folder of this user: '" + folder.string() + "'");
    auto path = socketPath(folder, service);
    if (!path) return fail("no service name");
    auto addr = socketAddress(*path);
    if (!addr) return fail("socket path too long: '" + path->string() + "'");
    FileLock lock(path->string() + ".lock");
    if (!lock.held()) return fail(errnoText("cannot lock", path->string() + ".lock"));
    Fd other;
    if (probe(*addr, other) != Probe::Absent) return fail("the service '" + std::string(service) + "' is served");
    Fd stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (stop.get() < 0) return fail("cannot make an event: " + std::string(std::strerror(errno)));
    auto bound = bindListening(*path, *addr, why);
    if (!bound) return fail(why);
    return std::unique_ptr<Server>(new Server(bound->fd.release(), stop.release(), *path, bound->dev, bound->ino));
}

void Server::interrupt() {
    uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(stopFd_, &one, sizeof one);
}

// Whether a request (or the client's close) arrived before the idle time-out and interrupt().
bool Server::waitForRequest(int conn, milliseconds idleTimeout) const {
    auto deadline = deadlineAfter(idleTimeout);
    for (;;) {
        pollfd p[2] = {{conn, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        int r = ::poll(p, 2, msLeft(deadline));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0 && !passed(deadline)) continue;
        if (r <= 0) return false;
        if (p[1].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] auto n = ::read(stopFd_, &count, sizeof count);
            return false;
        }
        return true;
    }
}

Server::Served Server::serveOne(const Handlers& handlers, milliseconds acceptTimeout, milliseconds idleTimeout) {
    if (!waitForRequest(fd_, acceptTimeout)) return Served::Timeout;
    Fd conn(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    if (conn.get() < 0) return Served::Error;
    if (!samePeer(conn.get())) return Served::Refused;
    auto opening = readFrame(conn.get(), deadlineAfter(idleTimeout));
    if (!opening || opening->first != static_cast<uint32_t>(Op::Topic)) return Served::Error;
    const std::string topic = opening->second;
    bool accepted = !handlers.topic || handlers.topic(topic);
    if (!sendFrame(conn.get(), accepted ? kOk : kNotProcessed, {}) || !accepted) return Served::Refused;
    for (;;) {
        if (!waitForRequest(conn.get(), idleTimeout)) return Served::Conversation;
        auto frame = readFrame(conn.get(), deadlineAfter(idleTimeout));
        if (!frame) return Served::Conversation;
        std::optional<Reply> reply =
            handlers.request ? handlers.request(topic, static_cast<Op>(frame->first), frame->second) : Reply{};
        if (!reply) return Served::Conversation;
        if (!sendFrame(conn.get(), reply->code, reply->text)) return Served::Conversation;
    }
}

}  // namespace meru::dde
