// The ADS link between AutoCAD and an ADS program that runs as a process of its own: the calls
// of AdsHost travel over a connected socket, each one answered before the caller goes on. While
// a side waits for its answer it serves the calls of the other side, so that AutoCAD can run a
// function the program registered (in ads_link) and that function can call back into AutoCAD.
//
// The program side is RemoteAdsHost, an AdsHost that forwards every call; the AutoCAD side is
// RunAdsProgram, which starts the program and serves its calls against the real AdsHost.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meru/acad13/ads.h"
#include "meru/process.h"

namespace meru::acad13 {

// The program's command-line option that names the link's socket descriptor.
constexpr const char* kAdsLinkOption = "-adslink";

// One end of the link: messages framed by their length; calls nest.
class AdsChannel {
public:
    using Handler = std::function<std::string(std::string_view call)>;
    explicit AdsChannel(int fd) : fd_(fd) {}
    ~AdsChannel();
    AdsChannel(const AdsChannel&) = delete;
    AdsChannel& operator=(const AdsChannel&) = delete;

    // Sends a call and serves the other side's calls (through handler) until the answer comes;
    // nothing once the link is broken.
    std::optional<std::string> call(std::string_view request, const Handler& handler);
    // Serves calls until the other side closes the link.
    void serve(const Handler& handler);
    bool broken() const { return fd_ < 0; }

private:
    bool send(char kind, std::string_view payload);
    std::optional<std::pair<char, std::string>> receive();
    void breakLink();
    int fd_;
};

// The program's side: every AdsHost call goes to AutoCAD over the link.
class RemoteAdsHost : public AdsHost {
public:
    explicit RemoteAdsHost(int fd) : channel_(fd) {}
    // The host named by "-adslink FD" among the program's arguments; nothing without it.
    static std::unique_ptr<RemoteAdsHost> FromArguments(int argc, char** argv);

    int ads_init(int argc, char** argv) override;
    int ads_link(int cbc) override;
    int ads_defun(std::string_view name, int16_t funcno) override;
    int ads_regfunc(std::function<int()> handler, int16_t funcno) override;
    int ads_retvoid() override;
    int ads_initget(int val, std::string_view keywords) override;
    int ads_getkword(std::string_view prompt, std::string& result) override;
    int ads_getpoint(const AdsPoint* base, std::string_view prompt, AdsPoint& result) override;
    int ads_alert(std::string_view text) override;
    int ads_getvar(std::string_view name, ResBuf& result) override;
    int ads_setvar(std::string_view name, const ResBuf& value) override;
    int ads_entmake(const ResBufList& entity) override;
    int ads_entlast(AdsName& result) override;
    std::optional<ResBufList> ads_entget(const AdsName& entity) override;
    int ads_entnext(const AdsName& entity, AdsName& result) override;
    int ads_entmod(const ResBufList& entity) override;
    int ads_command(const ResBufList& args) override;
    std::optional<ResBufList> ads_tblnext(std::string_view table, int rewind) override;
    std::optional<ResBufList> ads_tblsearch(std::string_view table, std::string_view name, int setnext) override;
    int ads_wcmatch(std::string_view string, std::string_view pattern) override;
    int ads_invoke(const ResBufList& args, std::optional<ResBufList>& result) override;
    void BringMainWindowToFront() override;

private:
    std::optional<std::string> call(const std::string& request);
    std::string serveCall(std::string_view call);
    AdsChannel channel_;
    std::map<int16_t, std::function<int()>> functions_;
};

// AutoCAD's side: starts the ADS program with the link's descriptor among its arguments and
// serves its calls against host until it ends. Its exit code; nothing when it could not start
// (error says why).
std::optional<int> RunAdsProgram(const std::filesystem::path& program, AdsHost& host,
                                 const process::SpawnOptions& options = {}, std::string* error = nullptr);

}  // namespace meru::acad13
