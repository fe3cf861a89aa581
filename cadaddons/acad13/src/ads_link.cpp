/*
 * Carries ADS calls between an add-on program and the process that holds the AdsHost, over a local
 * socket pair. RemoteAdsHost packs a call with Writer, sends it through AdsChannel and waits;
 * HostSide unpacks it with Reader, runs it on the host and answers. While a side waits for an
 * answer it also serves calls from the other, so a function that AutoCAD starts during ads_link
 * can make ADS calls of its own. Calls therefore nest strictly, and answers need no number to be
 * matched.
 */
#include "meru/acad13/ads_link.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "meru/trace.h"

namespace meru::acad13 {
namespace {

constexpr char kCall = 'C', kReply = 'R';
// Checked on receipt, before the body is allocated: 64 << 20 is 67108864 bytes, and a size above
// that, or 0, breaks the link.
constexpr uint32_t kMaxMessage = 64u << 20;

// The calls, by their first byte.
enum class Op : uint8_t {
    // The number travels as one byte and both processes must agree on it. An entry put in after
    // Init would move Link from 2 to 3 and shift the later ones too.
    Init = 1,
    Link,
    Defun,
    Regfunc,
    Retvoid,
    Initget,
    Getkword,
    Getpoint,
    Alert,
    Getvar,
    Setvar,
    Entmake,
    Entlast,
    Entget,
    Entnext,
    Entmod,
    Command,
    Tblnext,
    Tblsearch,
    Wcmatch,
    Invoke,
    BringToFront,
    RunFunction,  // AutoCAD to the program: run a registered function
};

// Thrown for a message that cannot be decoded. It spoils one call or one answer, while the link
// itself stays open.
struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Appends values without type tags or padding, so Reader must take them in the same order and
// widths. Numbers keep the machine's own byte order, which is enough because both ends of the
// socket pair are on one machine.
class Writer {
public:
    explicit Writer(Op op) { bytes_.push_back(static_cast<char>(op)); }
    Writer() = default;
    template <class T>
    Writer& raw(T v) {
        bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
    Writer& i32(int32_t v) { return raw(v); }
    // Length first, then the bytes without a terminator: "LTYPE" takes 4 + 5 = 9 bytes, an empty
    // text 4.
    Writer& str(std::string_view s) {
        i32(static_cast<int32_t>(s.size()));
        bytes_.append(s);
        return *this;
    }
    Writer& point(const AdsPoint& p) { return raw(p.x).raw(p.y).raw(p.z); }
    Writer& name(const AdsName& n) { return raw(n[0]).raw(n[1]); }
    // An entry is its restype, the index of the value's alternative in the variant, then the
    // value. Reader::resbuf switches on that index, so reordering the alternatives of resval means
    // changing the switch too. An empty value writes nothing after its index.
    Writer& resbuf(const ResBuf& rb) {
        i32(rb.restype);
        raw(static_cast<uint8_t>(rb.resval.index()));
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    str(v);
                else if constexpr (std::is_same_v<T, AdsPoint>)
                    point(v);
                else if constexpr (std::is_same_v<T, AdsName>)
                    name(v);
                else if constexpr (!std::is_same_v<T, std::monostate>)
                    raw(v);
            },
            rb.resval);
        return *this;
    }
    Writer& list(const ResBufList& l) {
        i32(static_cast<int32_t>(l.size()));
        for (const ResBuf& rb : l) resbuf(rb);
        return *this;
    }
    // The first byte tells a missing list from an empty one: no list is just the byte 0, an empty
    // list is the byte 1 followed by the length 0.
    Writer& maybeList(const std::optional<ResBufList>& l) {
        raw(static_cast<uint8_t>(l.has_value()));
        return l ? list(*l) : *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Takes values off the front of a message. It only views the bytes, so the message must outlive
// it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    template <class T>
    T raw() {
        if (rest_.size() < sizeof(T)) throw WireError("short ADS message");
        T v;
        std::memcpy(&v, rest_.data(), sizeof v);
        rest_.remove_prefix(sizeof v);
        return v;
    }
    int32_t i32() { return raw<int32_t>(); }
    std::string str() {
        const int32_t n = i32();
        if (n < 0 || static_cast<size_t>(n) > rest_.size()) throw WireError("bad text length in an ADS message");
        std::string s(rest_.substr(0, static_cast<size_t>(n)));
        rest_.remove_prefix(static_cast<size_t>(n));
        return s;
    }
    AdsPoint point() {
        AdsPoint p;
        p.x = raw<double>(), p.y = raw<double>(), p.z = raw<double>();
        return p;
    }
    AdsName name() {
        AdsName n;
        n[0] = raw<int64_t>(), n[1] = raw<int64_t>();
        return n;
    }
    ResBuf resbuf() {
        ResBuf rb;
        rb.restype = i32();
        switch (raw<uint8_t>()) {
        case 0: break;
        case 1: rb.resval = raw<int16_t>(); break;
        case 2: rb.resval = raw<int32_t>(); break;
        case 3: rb.resval = raw<double>(); break;
        case 4: rb.resval = point(); break;
        case 5: rb.resval = str(); break;
        case 6: rb.resval = name(); break;
        default: throw WireError("bad value kind in an ADS message");
        }
        return rb;
    }
    ResBufList list() {
        const int32_t n = i32();
        // An entry takes at least 5 bytes (restype and kind), so a count above the bytes left is
        // surely wrong. Refusing it here keeps the loop from starting on a garbage length.
        if (n < 0 || static_cast<size_t>(n) > rest_.size()) throw WireError("bad list length in an ADS message");
        ResBufList l;
        for (int32_t i = 0; i < n; ++i) l.push_back(resbuf());
        return l;
    }
    std::optional<ResBufList> maybeList() {
        if (!raw<uint8_t>()) return std::nullopt;
        return list();
    }

private:
    std::string_view rest_;
};

// Sends everything or fails: send may take only a part, so the loop goes on with the rest.
// MSG_NOSIGNAL makes a vanished peer an error return, where SIGPIPE would by default end the
// process.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n, size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n, size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// ---- AdsChannel

AdsChannel::~AdsChannel() {
    if (fd_ >= 0) ::close(fd_);
}

// Setting fd_ to -1 makes the break lasting: later sends and receives fail at once, and the
// destructor does not close a number that may by then belong to another file.
void AdsChannel::breakLink() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// The frame is a 4-byte size, the kind byte and the payload; the size counts the kind but not
// itself. Retvoid has a one-byte payload, so its size is 2 and its frame 6 bytes long.
bool AdsChannel::send(char kind, std::string_view payload) {
    if (fd_ < 0) return false;
    std::string frame(sizeof(uint32_t), '\0');
    const uint32_t size = static_cast<uint32_t>(payload.size() + 1);
    std::memcpy(frame.data(), &size, sizeof size);
    frame += kind;
    frame += payload;
    if (writeAll(fd_, frame.data(), frame.size())) return true;
    breakLink();
    return false;
}

// Blocks until a whole frame is in. After a failed read or a size out of range the start of the
// next frame cannot be found, so the link is closed.
std::optional<std::pair<char, std::string>> AdsChannel::receive() {
    if (fd_ < 0) return std::nullopt;
    uint32_t size = 0;
    std::string body;
    bool ok = readAll(fd_, reinterpret_cast<char*>(&size), sizeof size) && size >= 1 && size <= kMaxMessage;
    if (ok) {
        body.resize(size);
        ok = readAll(fd_, body.data(), size);
    }
    if (!ok) {
        breakLink();
        return std::nullopt;
    }
    return std::pair{body[0], body.substr(1)};
}

// Returns the payload of the reply to this request. A call that arrives first is one the peer
// makes while working on ours: the handler runs it, its answer is sent, and the wait goes on. The
// handler may enter call again on the same channel; that inner call takes its own reply before it
// returns, so the next reply read here is ours.
std::optional<std::string> AdsChannel::call(std::string_view request, const Handler& handler) {
    if (!send(kCall, request)) return std::nullopt;
    while (auto message = receive()) {
        if (message->first == kReply) return std::move(message->second);
        if (message->first != kCall || !send(kReply, handler(message->second))) break;
    }
    breakLink();
    return std::nullopt;
}

void AdsChannel::serve(const Handler& handler) {
    while (auto message = receive())
        if (message->first != kCall || !send(kReply, handler(message->second))) break;
    breakLink();
}

// ---- RemoteAdsHost

std::unique_ptr<RemoteAdsHost> RemoteAdsHost::FromArguments(int argc, char** argv) {
    // Looks for the option and the descriptor number after it, as RunAdsProgram passes them. Null
    // means that the option is missing or the number unusable: "7" is taken, "7x" and "-1" are
    // not.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], kAdsLinkOption) != 0) continue;
        char* end = nullptr;
        const long fd = std::strtol(argv[i + 1], &end, 10);
        if (end == argv[i + 1] || *end || fd < 0 || fd > 65535) return nullptr;
        return std::make_unique<RemoteAdsHost>(static_cast<int>(fd));
    }
    return nullptr;
}

// AutoCAD asks the program only to run its registered functions.
std::string RemoteAdsHost::serveCall(std::string_view call) {
    try {
        Reader in(call);
        if (static_cast<Op>(in.raw<uint8_t>()) == Op::RunFunction) {
            auto f = functions_.find(in.raw<int16_t>());
            return Writer().i32(f != functions_.end() && f->second ? f->second() : RTERROR).bytes();
        }
    } catch (const WireError& e) {
        trace::printf("ADS link: %s\n", e.what());
    }
    return Writer().i32(RTERROR).bytes();
}

std::optional<std::string> RemoteAdsHost::call(const std::string& request) {
    return channel_.call(request, [this](std::string_view c) { return serveCall(c); });
}

namespace {

// The first number of an answer, RTERROR when the link is broken or the answer short.
int status(const std::optional<std::string>& answer) {
    if (!answer) return RTERROR;
    try {
        return Reader(*answer).i32();
    } catch (const WireError&) {
        return RTERROR;
    }
}

// An answer's status and what follows it, read by `more`; RTERROR when it cannot be read.
template <class More>
int statusAnd(const std::optional<std::string>& answer, More more) {
    if (!answer) return RTERROR;
    try {
        Reader in(*answer);
        const int s = in.i32();
        // Runs whatever the status, since the host side sends the result fields even for a failed
        // call. If they are missing, as in the bare RTERROR sent for an unreadable call, reading
        // throws and the caller's result keeps its value.
        more(in);
        return s;
    } catch (const WireError&) {
        return RTERROR;
    }
}

// No value stands for three cases the caller cannot tell apart: the host had no list, the link is
// broken, or the answer was unreadable.
std::optional<ResBufList> listAnswer(const std::optional<std::string>& answer) {
    if (!answer) return std::nullopt;
    try {
        return Reader(*answer).maybeList();
    } catch (const WireError&) {
        return std::nullopt;
    }
}

}  // namespace

int RemoteAdsHost::ads_init(int, char**) { return status(call(Writer(Op::Init).bytes())); }
int RemoteAdsHost::ads_link(int cbc) { return status(call(Writer(Op::Link).i32(cbc).bytes())); }
int RemoteAdsHost::ads_defun(std::string_view name, int16_t funcno) {
    return status(call(Writer(Op::Defun).str(name).raw(funcno).bytes()));
}
int RemoteAdsHost::ads_regfunc(std::function<int()> handler, int16_t funcno) {
    // Stored before the call goes out, so the function is already there if AutoCAD runs it before
    // answering. Registering a number again replaces its function.
    functions_[funcno] = std::move(handler);
    return status(call(Writer(Op::Regfunc).raw(funcno).bytes()));
}
int RemoteAdsHost::ads_retvoid() { return status(call(Writer(Op::Retvoid).bytes())); }
int RemoteAdsHost::ads_initget(int val, std::string_view keywords) {
    return status(call(Writer(Op::Initget).i32(val).str(keywords).bytes()));
}
int RemoteAdsHost::ads_getkword(std::string_view prompt, std::string& result) {
    return statusAnd(call(Writer(Op::Getkword).str(prompt).bytes()), [&](Reader& in) { result = in.str(); });
}
int RemoteAdsHost::ads_getpoint(const AdsPoint* base, std::string_view prompt, AdsPoint& result) {
    Writer w(Op::Getpoint);
    w.raw(static_cast<uint8_t>(base != nullptr));
    if (base) w.point(*base);
    return statusAnd(call(w.str(prompt).bytes()), [&](Reader& in) { result = in.point(); });
}
int RemoteAdsHost::ads_alert(std::string_view text) { return status(call(Writer(Op::Alert).str(text).bytes())); }
int RemoteAdsHost::ads_getvar(std::string_view name, ResBuf& result) {
    return statusAnd(call(Writer(Op::Getvar).str(name).bytes()), [&](Reader& in) { result = in.resbuf(); });
}
int RemoteAdsHost::ads_setvar(std::string_view name, const ResBuf& value) {
    return status(call(Writer(Op::Setvar).str(name).resbuf(value).bytes()));
}
int RemoteAdsHost::ads_entmake(const ResBufList& entity) {
    return status(call(Writer(Op::Entmake).list(entity).bytes()));
}
int RemoteAdsHost::ads_entlast(AdsName& result) {
    return statusAnd(call(Writer(Op::Entlast).bytes()), [&](Reader& in) { result = in.name(); });
}
std::optional<ResBufList> RemoteAdsHost::ads_entget(const AdsName& entity) {
    return listAnswer(call(Writer(Op::Entget).name(entity).bytes()));
}
int RemoteAdsHost::ads_entnext(const AdsName& entity, AdsName& result) {
    return statusAnd(call(Writer(Op::Entnext).name(entity).bytes()), [&](Reader& in) { result = in.name(); });
}
int RemoteAdsHost::ads_entmod(const ResBufList& entity) {
    return status(call(Writer(Op::Entmod).list(entity).bytes()));
}
int RemoteAdsHost::ads_command(const ResBufList& args) { return status(call(Writer(Op::Command).list(args).bytes())); }
std::optional<ResBufList> RemoteAdsHost::ads_tblnext(std::string_view table, int rewind) {
    return listAnswer(call(Writer(Op::Tblnext).str(table).i32(rewind).bytes()));
}
std::optional<ResBufList> RemoteAdsHost::ads_tblsearch(std::string_view table, std::string_view name, int setnext) {
    return listAnswer(call(Writer(Op::Tblsearch).str(table).str(name).i32(setnext).bytes()));
}
int RemoteAdsHost::ads_wcmatch(std::string_view string, std::string_view pattern) {
    return status(call(Writer(Op::Wcmatch).str(string).str(pattern).bytes()));
}
int RemoteAdsHost::ads_invoke(const ResBufList& args, std::optional<ResBufList>& result) {
    return statusAnd(call(Writer(Op::Invoke).list(args).bytes()), [&](Reader& in) { result = in.maybeList(); });
}
// Waits for the answer although nothing is done with it: left unread, it would be taken for the
// answer to the next call.
void RemoteAdsHost::BringMainWindowToFront() { call(Writer(Op::BringToFront).bytes()); }

// ---- AutoCAD's side

namespace {

// Runs one call of the program against the host; the answer.
class HostSide {
public:
    HostSide(AdsHost& host, AdsChannel& channel) : host_(host), channel_(channel) {}

    std::string serve(std::string_view call) {
        try {
            Reader in(call);
            return dispatch(static_cast<Op>(in.raw<uint8_t>()), in);
        } catch (const WireError& e) {
            trace::printf("ADS link: %s\n", e.what());
            return Writer().i32(RTERROR).bytes();
        }
    }

private:
    std::string dispatch(Op op, Reader& in) {
        Writer out;
        switch (op) {
        case Op::Init: return out.i32(host_.ads_init(0, nullptr)).bytes();
        case Op::Link: return out.i32(host_.ads_link(in.i32())).bytes();
        case Op::Defun: {
            // Read into a variable first: C++ does not fix the order in which arguments are
            // evaluated, so two reads inside one call could come off the message swapped. Other
            // cases with several values do the same.
            const std::string name = in.str();
            return out.i32(host_.ads_defun(name, in.raw<int16_t>())).bytes();
        }
        case Op::Regfunc: {
            const int16_t funcno = in.raw<int16_t>();
            // AutoCAD may keep the function after the program has ended: it then fails.
            std::weak_ptr<HostSide*> alive = alive_;
            auto run = [alive, funcno] {
                auto side = alive.lock();
                return side ? (*side)->runFunction(funcno) : RTERROR;
            };
            return out.i32(host_.ads_regfunc(run, funcno)).bytes();
        }
        case Op::Retvoid: return out.i32(host_.ads_retvoid()).bytes();
        case Op::Initget: {
            const int val = in.i32();
            return out.i32(host_.ads_initget(val, in.str())).bytes();
        }
        case Op::Getkword: {
            std::string result;
            const int s = host_.ads_getkword(in.str(), result);
            return out.i32(s).str(result).bytes();
        }
        case Op::Getpoint: {
            std::optional<AdsPoint> base;
            if (in.raw<uint8_t>()) base = in.point();
            AdsPoint result;
            const int s = host_.ads_getpoint(base ? &*base : nullptr, in.str(), result);
            return out.i32(s).point(result).bytes();
        }
        case Op::Alert: return out.i32(host_.ads_alert(in.str())).bytes();
        case Op::Getvar: {
            ResBuf result;
            const int s = host_.ads_getvar(in.str(), result);
            return out.i32(s).resbuf(result).bytes();
        }
        case Op::Setvar: {
            const std::string name = in.str();
            return out.i32(host_.ads_setvar(name, in.resbuf())).bytes();
        }
        case Op::Entmake: return out.i32(host_.ads_entmake(in.list())).bytes();
        case Op::Entlast: {
            AdsName result{};
            const int s = host_.ads_entlast(result);
            return out.i32(s).name(result).bytes();
        }
        case Op::Entget: return out.maybeList(host_.ads_entget(in.name())).bytes();
        case Op::Entnext: {
            AdsName result{};
            const int s = host_.ads_entnext(in.name(), result);
            return out.i32(s).name(result).bytes();
        }
        case Op::Entmod: return out.i32(host_.ads_entmod(in.list())).bytes();
        case Op::Command: return out.i32(host_.ads_command(in.list())).bytes();
        case Op::Tblnext: {
            const std::string table = in.str();
            return out.maybeList(host_.ads_tblnext(table, in.i32())).bytes();
        }
        case Op::Tblsearch: {
            const std::string table = in.str(), name = in.str();
            return out.maybeList(host_.ads_tblsearch(table, name, in.i32())).bytes();
        }
        case Op::Wcmatch: {
            const std::string string = in.str();
            return out.i32(host_.ads_wcmatch(string, in.str())).bytes();
        }
        case Op::Invoke: {
            std::optional<ResBufList> result;
            const int s = host_.ads_invoke(in.list(), result);
            return out.i32(s).maybeList(result).bytes();
        }
        case Op::BringToFront: host_.BringMainWindowToFront(); return out.i32(RTNORM).bytes();
        // Goes only from AutoCAD to the program; coming from the program it ends in the throw like
        // an unknown number and is answered with RTERROR.
        case Op::RunFunction: break;
        }
        throw WireError("unknown ADS call " + std::to_string(static_cast<int>(op)));
    }

    // AutoCAD runs a function the program registered: the program runs it, calling back.
    int runFunction(int16_t funcno) {
        // May be reached from inside a host call such as ads_link that the program is still
        // waiting for. The function's own ADS calls come back through serve on this same object
        // until its status arrives.
        auto answer =
            channel_.call(Writer(Op::RunFunction).raw(funcno).bytes(), [this](std::string_view c) { return serve(c); });
        return status(answer);
    }

    AdsHost& host_;
    AdsChannel& channel_;
    // Ends with this object, and from then on the functions handed to ads_regfunc return RTERROR.
    // It holds this object's address, so a HostSide must be neither copied nor moved.
    std::shared_ptr<HostSide*> alive_ = std::make_shared<HostSide*>(this);
};

}  // namespace

// Starts the program with one end of a socket pair, serves its ADS calls until the link closes,
// then waits for it to exit. Gives its exit code, or no value when it could not be started or a
// signal ended it.
std::optional<int> RunAdsProgram(const std::filesystem::path& program, AdsHost& host,
                                 const process::SpawnOptions& options, std::string* error) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        if (error) *error = std::string("no socket pair: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Both ends are marked close-on-exec, so the child's end has to be listed here to reach the
    // program. Working on a copy leaves the caller's options unchanged.
    process::SpawnOptions o = options;
    o.inheritFds.push_back(fds[1]);
    auto child = process::spawn(program, {kAdsLinkOption, std::to_string(fds[1])}, o, error);
    ::close(fds[1]);
    // The parent's copy of the child's end is closed by now; held open, it would keep serve from
    // seeing the end of the stream when the program exits. The channel is made before child is
    // checked, so that its destructor closes fds[0] if the start failed.
    AdsChannel channel(fds[0]);
    if (!child) return std::nullopt;
    HostSide side(host, channel);
    channel.serve([&](std::string_view c) { return side.serve(c); });
    // serve has closed the parent's end, so a program that is still running gets RTERROR from its
    // next ADS call instead of hanging while this waits.
    const process::Status s = child->wait();
    if (s.state == process::State::Exited) return s.code;
    if (error) *error = "the ADS program ended by signal " + std::to_string(s.code);
    return std::nullopt;
}

}  // namespace meru::acad13
