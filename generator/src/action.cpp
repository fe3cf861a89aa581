// Writing Action: the action string read field by field, the parts handed to the generation one
// by one, and the output file written at the end.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "CMRISO13584.h"
#include "WrittenReals.h"
#include "action_lock.h"
#include "gencad_impl.h"
#include "meru/atomic_file.h"
#include "meru/catalog/number_text.h"
#include "meru/parthost/kernel_port.h"
#include "messages.h"
#include "tessaron/entrypoints.h"

namespace mrgendxf {

std::recursive_mutex& actionLock() {
    static std::recursive_mutex lock;
    return lock;
}

namespace {

namespace mp = meru::parthost;
namespace mc = meru::catalog;

constexpr int kMinFields = 4;
constexpr std::size_t kLastPartMargin = 8;  // fewer characters left after an entry: the group's last part

enum class State {
    Kind,
    GroupText,
    BetweenParts,
    Standard,
    Id,
    Placement,
    Skipped,
    AfterPlacement,
    EntryCount,
    Entries
};

// theISOEngine names the object's kernel while its action runs, and what it named before after.
class EngineScope {
public:
    EngineScope() : previous_(theISOEngine) {}
    ~EngineScope() { theISOEngine = previous_; }
    void use(CMRISO13584* kernel, CMRISO13584* replaced) {
        if (previous_ == replaced) previous_ = kernel;
        theISOEngine = kernel;
    }

private:
    CMRISO13584* previous_;
};

// Scans the placement as "%d,%d,%d,%d,%lf..." would (with "%c," in front for group parts):
// conversions in order up to the first that fails; the number converted.
struct Placement {
    int32_t ints[4] = {};
    double reals[6] = {};
};

bool scanInt(std::string_view& f, int32_t& out) {
    size_t i = 0;
    while (i < f.size() && std::isspace(static_cast<unsigned char>(f[i]))) ++i;
    size_t start = i;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
    size_t digits = i;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
    if (i == digits) return false;
    out = mc::leadingIntOr0(f.substr(start, i - start));
    f.remove_prefix(i);
    return true;
}

bool scanReal(std::string_view& f, double& out) {
    auto n = mc::parseLeadingNumber(f);
    if (!n) return false;
    out = n->value;
    f.remove_prefix(n->length);
    return true;
}

bool scanComma(std::string_view& f) {
    if (f.empty() || f.front() != ',') return false;
    f.remove_prefix(1);
    return true;
}

int scanPlacement(std::string_view f, bool groupForm, int realCount, Placement& p) {
    int converted = 0;
    if (groupForm) {
        if (f.empty()) return 0;
        f.remove_prefix(1);  // the leading letter, read and ignored
        ++converted;
        if (!scanComma(f)) return converted;
    }
    for (int i = 0; i < 4 + realCount; ++i) {
        if (i > 0 && !scanComma(f)) return converted;
        bool ok = i < 4 ? scanInt(f, p.ints[i]) : scanReal(f, p.reals[i - 4]);
        if (!ok) return converted;
        ++converted;
    }
    return converted;
}

enum class Written { Done, Failed, NoGeometry };

// Why a model file holds no geometry: the kernel's reason, or a number that is not finite.
struct WriteResult {
    Written written;
    std::string why;
};

// The model as STEP or as exchange text. A file that would hold a number that is not finite, or
// that the kernel refuses (none of the model's solids, or collapsed ones), holds no geometry: it
// is not put in place of the output.
WriteResult writeModel(CMRISO13584& kernel, const std::string& path, bool step) {
    const mriso::NonFiniteWatch nonFinite;
    auto failed = [&]() -> WriteResult {
        if (nonFinite.Met()) return {Written::NoGeometry, "the model holds a number that is not finite"};
        if (std::string why = mp::kernel::lastExportRefusal(kernel); !why.empty()) return {Written::NoGeometry, why};
        if (mp::kernel::holdsSolids(kernel) && kernel.LastExportSolidsWritten() == 0)
            return {Written::NoGeometry, "none of the model's solids reached the file"};
        return {Written::Failed, {}};
    };
    if (!step) return mp::kernel::exportExchangeText(kernel, path) ? WriteResult{Written::Done, {}} : failed();
    // The kernel writes beside the output; the output is replaced once the file proves whole.
    meru::fs::AtomicFile file(path);
    if (!file.ok()) return {Written::Failed, {}};
    if (!mp::kernel::exportSTEP(kernel, file.path().string())) return failed();
    return {file.commit() ? Written::Done : Written::Failed, {}};
}

bool fileOrFolderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

}  // namespace

Status GenCAD::Impl::RunAction(std::string_view text) {
    ResetDrawingDefaults();
    bomTexts.clear();
    std::lock_guard lock(actionLock());
    // An existing output answers only a request that would succeed: without ForceOutput the
    // string and its parts' catalog values are checked, and nothing is generated or written.
    return ReadAction(text, forceOutput == 0 && fileOrFolderExists(dxfFile));
}

Status GenCAD::Impl::ReadAction(std::string_view text, bool checkOnly) {
    const std::string s(text);
    EngineScope engine;
    int field = 0;
    size_t pos = 0;
    State state = State::Kind;
    int32_t flags = 0;
    long expected = 0;
    Status result = 0;
    bool last = false, stop = false;
    std::string f;

    auto syntaxError = [&] { return ReportActionError(msg::SyntaxError, {std::to_string(field), f}); };
    auto generate = [&]() {
        Status st = checkOnly ? EvaluateRequest() : GeneratePart(flags);
        flags &= ~flag::NewDrawing;
        return st;
    };
    // The state "between parts" of a group.
    auto betweenParts = [&] {
        if (f == "#GPART#")
            state = State::Standard;
        else if (f.empty())
            state = State::BetweenParts;
        else
            result = syntaxError();
    };

    while (!last && !stop && result == 0) {
        ++field;
        size_t bar = s.find('|', pos);
        if (bar == std::string::npos) {
            f = s.substr(pos);
            pos = s.size();
            last = true;
        } else {
            f = s.substr(pos, bar - pos);
            pos = bar + 1;
        }
        switch (state) {
        case State::Kind:
            request.group = f == "#GROUP#" || f == "#GROUP_3D#";
            request.threeD = f == "#DRAW_3D#" || f == "#GROUP_3D#";
            if (f == "#DRAW#" || f == "#DRAW_3D#")
                flags = flag::Hatching, state = State::Standard;
            else if (f == "#GROUP#")
                flags = 0x33, state = State::GroupText;
            else if (f == "#GROUP_3D#")
                flags = 0x23, state = State::GroupText;
            else
                result = syntaxError();
            if (result == 0 && request.threeD && !checkOnly) {
                // Each 3D action starts from an empty model.
                CMRISO13584* old = kernel.get();
                RenewKernel();
                engine.use(kernel.get(), old);
            }
            break;
        case State::GroupText:
            request.groupText = f;
            state = State::BetweenParts;
            break;
        case State::BetweenParts: betweenParts(); break;
        case State::Standard: {
            ClearPartTexts();
            request.entries.clear();
            expected = 0;
            // A 3D string builds and writes its model without a rendering context: the kernel
            // computes its transforms itself and nothing is drawn.
            int code = catalog.LoadRecord(f);
            if (code != record::Loaded) {
                result = ReportActionError(msg::StandardNotFound, {f, std::to_string(code)});
                break;
            }
            request.standard = f;
            state = State::Id;
            break;
        }
        case State::Id:
            request.id = mc::leadingIntOr0(f);
            if (!catalog.HasId(request.id))
                result = ReportActionError(msg::IdNotInStandard, {std::to_string(request.id), request.standard});
            state = State::Placement;
            break;
        case State::Placement: {
            Placement p;
            int realCount = request.threeD ? 6 : 3;
            int needed = request.group ? (request.threeD ? 8 : 5) : (request.threeD ? 7 : 4);
            int got = scanPlacement(f, request.group, realCount, p);
            bool finite = true;
            for (double r : p.reals) finite = finite && std::isfinite(r);
            if (got < needed || !finite) {
                result = syntaxError();
                break;
            }
            request.view = p.ints[0], request.variant = p.ints[1], request.state = p.ints[2], request.level = p.ints[3];
            for (int i = 0; i < 6; ++i) request.reals[static_cast<size_t>(i)] = p.reals[i];
            state = request.group ? State::Skipped : State::AfterPlacement;
            break;
        }
        case State::Skipped: state = State::AfterPlacement; break;
        case State::AfterPlacement:
            if (f == "#FM#") {
                state = State::EntryCount;
                break;
            }
            if (request.group && f != "#GPART#") flags |= flag::LastPart;
            result = generate();
            if (result != 0) break;
            if (!request.group)
                stop = true;
            else
                betweenParts();
            break;
        case State::EntryCount: {
            long n = mc::leadingIntOr0(f);
            // A count that never reaches 0 or that the request cannot hold is refused.
            if (n < 1 || static_cast<std::size_t>(n) > kMaxEntries) {
                result = syntaxError();
                break;
            }
            expected = n;
            state = State::Entries;
            break;
        }
        case State::Entries: {
            size_t eq = f.find('=');
            if (eq == std::string::npos || eq > kMaxEntryName || f.size() - eq - 1 > kMaxEntryValue) {
                result = syntaxError();
                break;
            }
            if (request.entries.size() >= kMaxEntries) {
                result = ReportActionError(msg::TooManyCharacteristics, {});
                break;
            }
            request.entries.push_back({f.substr(0, eq), f.substr(eq + 1)});
            if (--expected != 0) break;
            if (request.group && s.size() - pos < kLastPartMargin) flags |= flag::LastPart;
            result = generate();
            if (result != 0) break;
            if (request.group)
                state = State::BetweenParts;
            else
                stop = true;
            break;
        }
        }
    }
    if (result == 0 && (field < kMinFields || expected > 0)) result = syntaxError();

    if (checkOnly) {
        DxfClearFile(&drawing);
    } else if (request.threeD) {
        if (result == 0) {
            if (request.group) kernel->DataType(2);
            mp::kernel::updateBoundingBox(*kernel);
            // The exchange text holds the model's records, in the dialect of the viewer's own.
            const auto [written, why] = writeModel(*kernel, dxfFile, stepOutput);
            if (written == Written::NoGeometry) {
                Publish(FormatMessage(msg::GeometryError, {completePart}) + "\r\n" + why);
                result = kStatusBase | static_cast<Status>(msg::GeometryError);
            } else if (written == Written::Failed) {
                Publish(FormatCatalogMessage(msg::CannotOpenFile, dxfFile));
                result = kStatusBase | msg::CannotOpenFile;
            }
        }
    } else {
        if (result == 0 && DxfWriteFile(&drawing, dxfFile.c_str()) != 0) {
            Publish(FormatCatalogMessage(msg::CannotOpenFile, dxfFile));
            result = kStatusBase | msg::CannotOpenFile;
        }
        DxfClearFile(&drawing);
    }
    char* messages = nullptr;
    if (vdapsCatGetErrorText(&messages) && messages) vdapsCatGetErrorText(nullptr);
    return result;
}

}  // namespace mrgendxf
