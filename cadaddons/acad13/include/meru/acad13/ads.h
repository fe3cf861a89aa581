// The AutoCAD R13 ADS interface as TSACAD13 uses it: result codes, the result buffers of entity
// and argument lists, and the host calls. A real link to AutoCAD, or a recording host in the
// tests, implements AdsHost.
//
// Result-buffer lists are vectors: ads_buildlist and ads_relrb become building and dropping a
// ResBufList.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace meru::acad13 {

// ADS value types (argument lists of ads_command, getvar results).
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;

// ADS results.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
// Also the result of entmake for an "ENDBLK" that completes a block definition.
constexpr int RTKWORD = -5005;

// Requests of ads_link.
constexpr int RQXLOAD = 100;

struct AdsPoint {
    double x = 0, y = 0, z = 0;
    bool operator==(const AdsPoint&) const = default;
};
using AdsName = std::array<int64_t, 2>;

// One result buffer: a DXF group code (entity lists) or an ADS type code (argument lists) with
// its value.
struct ResBuf {
    int restype = RTNONE;
    std::variant<std::monostate, int16_t, int32_t, double, AdsPoint, std::string, AdsName> resval;

    static ResBuf Str(int code, std::string_view s) { return {code, std::string(s)}; }
    static ResBuf Short(int code, int16_t v) { return {code, v}; }
    static ResBuf Real(int code, double v) { return {code, v}; }
    static ResBuf Point(int code, AdsPoint p) { return {code, p}; }
    static ResBuf Name(int code, AdsName n) { return {code, n}; }

    const std::string* str() const { return std::get_if<std::string>(&resval); }
    const AdsPoint* point() const { return std::get_if<AdsPoint>(&resval); }
    const double* real() const { return std::get_if<double>(&resval); }
    const int16_t* rshort() const { return std::get_if<int16_t>(&resval); }
    const AdsName* name() const { return std::get_if<AdsName>(&resval); }
    bool operator==(const ResBuf&) const = default;
};
using ResBufList = std::vector<ResBuf>;

// The first buffer of a list with that code, or null.
const ResBuf* FindGroup(const ResBufList& list, int code);
ResBuf* FindGroup(ResBufList& list, int code);

// The calls of the ADS library that TSACAD13 makes.
class AdsHost {
public:
    virtual ~AdsHost() = default;

    virtual int ads_init(int argc, char** argv) = 0;
    // The next request from AutoCAD; functions registered with ads_regfunc are served inside.
    virtual int ads_link(int cbc) = 0;
    virtual int ads_defun(std::string_view name, int16_t funcno) = 0;
    virtual int ads_regfunc(std::function<int()> handler, int16_t funcno) = 0;
    virtual int ads_retvoid() = 0;

    virtual int ads_initget(int val, std::string_view keywords) = 0;
    virtual int ads_getkword(std::string_view prompt, std::string& result) = 0;
    virtual int ads_getpoint(const AdsPoint* base, std::string_view prompt, AdsPoint& result) = 0;
    virtual int ads_alert(std::string_view text) = 0;

    virtual int ads_getvar(std::string_view name, ResBuf& result) = 0;
    virtual int ads_setvar(std::string_view name, const ResBuf& value) = 0;

    virtual int ads_entmake(const ResBufList& entity) = 0;
    virtual int ads_entlast(AdsName& result) = 0;
    virtual std::optional<ResBufList> ads_entget(const AdsName& entity) = 0;
    virtual int ads_entnext(const AdsName& entity, AdsName& result) = 0;
    virtual int ads_entmod(const ResBufList& entity) = 0;

    // Arguments: pairs of type (RTSTR, RTPOINT ...) and value; the list holds no RTNONE end.
    virtual int ads_command(const ResBufList& args) = 0;
    virtual std::optional<ResBufList> ads_tblnext(std::string_view table, int rewind) = 0;
    virtual std::optional<ResBufList> ads_tblsearch(std::string_view table, std::string_view name, int setnext) = 0;
    virtual int ads_wcmatch(std::string_view string, std::string_view pattern) = 0;
    virtual int ads_invoke(const ResBufList& args, std::optional<ResBufList>& result) = 0;

    // SetForegroundWindow of AutoCAD's main window, the one the link reports.
    virtual void BringMainWindowToFront() = 0;
};

}  // namespace meru::acad13
