#include "partrun/part_runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "ModelVerdict.h"
#include "meru/atomic_file.h"
#include "meru/dynlib.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/ui.h"
#include "model_facts.h"
#include "model_picture.h"
#include "report.h"
#include "tessaron/entrypoints.h"
#include "tessaron/part_call.h"

namespace partrun {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kHatching = 0x20;
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};

// A fresh drawing document as a host sets it up for one part.
struct Document {
    Document() {
        doc.partCos = doc.logicalCos = 1.0;
        for (auto& c : doc.colourTable) c = 6;
        for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
        for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
        doc.defaultLayerName = "0";
        doc.decimals = 6;
        doc.extMin = doc.logicalMin = {1e308, 1e308, 0};
        doc.extMax = doc.logicalMax = {-1e308, -1e308, 0};
    }
    ~Document() { DxfClearFile(&doc); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    DrawingDocument doc{};
};

// Counts the kernel's message boxes, answering each with its default; keeps the first error.
class CountingSink : public meru::ui::Sink {
public:
    meru::ui::Answer show(const meru::ui::Message& m) override {
        ++count;
        texts += m.text + "\n";
        if (m.kind == meru::ui::Kind::Error && firstError.empty()) firstError = m.text;
        return meru::ui::defaultAnswer(m.buttons);
    }
    int count = 0;
    std::string texts;
    std::string firstError;
};

std::optional<PartRequest> loadRequest(const RunRequest& run, std::string* error) {
    if (run.values.empty()) return PartRequest{};
    std::string why;
    auto text = meru::fs::readFile(run.values, &why);
    if (!text) {
        *error = "cannot read value file " + run.values.string() + ": " + why;
        return std::nullopt;
    }
    if (!hasValueLine(*text)) {
        *error = run.values.string() + ": no values in the file (empty or cut short); nothing drawn";
        return std::nullopt;
    }
    auto request = parseValues(*text, error);
    if (!request) *error = run.values.string() + ": " + *error;
    return request;
}

// The messages and 2D sets of the part call just made.
void readPartReport(RunFacts& facts) {
    auto message = [](void* context, int32_t level, int32_t number, const char* text) {
        static_cast<RunFacts*>(context)->messages.push_back({level, number, text ? text : ""});
    };
    auto set = [](void* context, const char* name) { static_cast<RunFacts*>(context)->sets.emplace_back(name); };
    Tessaron_partReport(message, set, &facts);
}

// The first error the 2D interface reported during the part, as "error <number> in <routine>";
// "" for none. The interface ignores every call after its first error, so a part that had one
// is not the part its program meant, whatever status the program returned.
std::string interfaceError(const RunFacts& facts) {
    for (const MessageFacts& m : facts.messages) {
        if (m.level < 2) continue;
        std::string routine = m.text;
        if (size_t at = routine.find(" in "); at != std::string::npos) routine.erase(0, at + 4);
        while (!routine.empty() && routine.front() == ' ') routine.erase(0, 1);
        return "the 2D interface reported error " + std::to_string(m.number) + " in " + routine;
    }
    return {};
}

// Renders the DXF with ezdxf's drawing add-on into a file beside the picture, which replaces the
// picture only when the renderer wrote it whole; false when the renderer or the write failed.
bool renderPng(const fs::path& dxf, const fs::path& png) {
    meru::fs::AtomicFile out(png);
    if (!out.ok()) return false;
    auto r = meru::process::run("/usr/bin/python3", {PARTRUN_RENDER_SCRIPT, dxf.string(), out.path().string()}, {},
                                std::chrono::minutes(2));
    return r.status.exitedWith(0) && out.commit();
}

// Removes the outputs of a run of that name: an earlier run's before a run, what a failed run
// wrote after it.
bool removeOutputs(const RunRequest& run, std::string* error) {
    std::error_code ec;
    for (const char* ext : {".dxf", ".stp", ".png", ".json"}) {
        fs::path file = run.out / (outputName(run) + ext);
        if (!fs::remove(file, ec) && ec) {
            if (error) *error = "cannot remove the earlier output " + file.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

std::string outputName(const RunRequest& run) { return run.family + "-" + std::to_string(run.code); }

bool isPlainName(std::string_view family) {
    if (family.empty() || family.size() > 79 || family[0] == '.' || family[0] == '-') return false;
    for (char c : family) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string_view statusMeaning(int status) {
    static const std::pair<int, std::string_view> kMeanings[] = {
        {0, "drawn"},
        {1, "part name too long, no library, or a text the family requires is missing"},
        {2, "a text the family requires is missing"},
        {3, "view or mode not provided by the family"},
        {9, "part name not in the library's table"},
        {11, "the parts library or its entry D99999 cannot be loaded"},
    };
    for (const auto& [code, text] : kMeanings)
        if (code == status) return text;
    return "refused by the part";
}

std::optional<std::string> runHere(const RunRequest& run, std::string* error, RunSummary* summary) {
    std::string ignored;
    if (!error) error = &ignored;
    RunSummary unused;
    if (!summary) summary = &unused;
    *summary = {};
    if (!isPlainName(run.family)) {
        *error = "the family name '" + run.family + "' is not a plain name";
        return std::nullopt;
    }
    auto request = loadRequest(run, error);
    if (!request) return std::nullopt;
    std::error_code ec;
    fs::create_directories(run.out, ec);
    if (!fs::is_directory(run.out, ec)) {
        *error = "cannot make output folder " + run.out.string();
        return std::nullopt;
    }
    if (!removeOutputs(run, error)) return std::nullopt;
    request->control[1] = run.code;
    // The session's flags as the viewer sets them: hatchings come out as their lines.
    request->control[3] = kHatching;

    CountingSink boxes;
    meru::ui::Sink* previous = mriso::SetMessageSink(&boxes);
    auto engine = std::make_unique<CMRISO13584>();
    Document document;
    Tessaron_resetState();
    RunFacts facts;
    facts.family = run.family;
    facts.code = run.code;
    // A library that is missing, cut short or built for another machine is not handed to the
    // part call: it answers 11, as the part call does for a library it cannot load.
    if (meru::dynlib::checkSharedObject(run.library))
        facts.status = 11;
    else
        facts.status = Tessaron_getPart(run.family.c_str(), run.library.c_str(), nullptr, request->control.data(),
                                        request->values.data(), request->texts.data(), nullptr, &document.doc);
    readPartReport(facts);
    facts.doc = &document.doc;
    // The part call leaves nothing of a refused part in the document; what the part had drawn
    // before it refused is reported on its own.
    Document refused;
    if (facts.status != 0 && Tessaron_outputRefusedPart(&refused.doc) == 0) facts.refused = &refused.doc;

    const std::string name = outputName(run);
    const fs::path png = run.out / (name + ".png");
    ModelFacts model;
    if (run.code / 10 == 1) {
        model = readModel(*engine);
        facts.model = &model;
    }
    // A part that drew nothing, or that failed, gets no output files, only its report.
    summary->status = facts.status;
    const bool modelRun = run.code / 10 == 1;
    if (facts.status == 0) {
        summary->drewNothing = modelRun ? model.solids.empty() && model.bomPoints.empty() && model.otherEntities == 0
                                        : document.doc.entities == nullptr;
        summary->failure = interfaceError(facts);
        // The kernel refuses a contour it cannot take (one whose size overflows its normal is
        // "not planar") with an error box and goes on without it: the solids on it are missing,
        // whatever status the program returned.
        if (summary->failure.empty() && !boxes.firstError.empty())
            summary->failure = "the kernel reported an error: " + boxes.firstError;
    }
    const bool drawn = facts.status == 0 && !summary->drewNothing && summary->failure.empty();
    if (drawn && modelRun && model.solids.empty()) {
        // A model of no solid has no STEP file: delivered only where the family's model is its BOM
        // point alone.
        const mriso::ModelVerdict verdict = mriso::JudgeModel(*engine, {});
        summary->failure = verdict.failure;
        if (verdict.failure.empty())
            summary->note = "no solids (" + std::to_string(model.bomPoints.size()) + " BOM point" +
                            (model.bomPoints.size() == 1 ? "" : "s") + "): no STEP file written";
    } else if (drawn && modelRun) {
        const fs::path step = run.out / (name + ".stp");
        engine->ExportSTEP(step.c_str(), true, false);
        facts.stepEmptySolids = engine->LastExportEmptySolids();
        facts.stepFlatSolids = engine->LastExportFlatSolids();
        facts.stepSolids = engine->LastExportSolidsWritten();
        facts.stepLeftOutSolids = engine->LastExportSolidsLeftOut();
        facts.stepInsideOutSolids = engine->LastExportReport().insideOutSolids;
        const mriso::ModelVerdict verdict = mriso::JudgeModel(*engine, engine->LastExportReport());
        // A file the kernel refused to write (it would not hold the model) names why, unless the
        // model itself is refused.
        const std::string& refusal = engine->LastExportRefusal();
        if (!engine->LastExportWritten() && (refusal.empty() || verdict.failure.empty())) {
            summary->outputError = "cannot write " + step.string() + (refusal.empty() ? "" : ": " + refusal);
        } else if (!verdict.failure.empty()) {
            // A model with a solid that is not sound, or that the program meant and did not get,
            // is not the model: the file is taken back.
            fs::remove(step, ec);
            summary->failure = verdict.failure;
        } else {
            facts.step = step.filename().string();
            summary->note = verdict.note;
        }
        if (run.png && !facts.step.empty()) {
            if (drawModelPng(*engine, run.surfaceModel, png, &facts.pngError))
                facts.png = png.filename().string();
            else
                summary->outputError = "cannot write " + png.string() + ": " + facts.pngError;
        }
    } else if (drawn) {
        fs::path dxf = run.out / (name + ".dxf");
        if (DxfWriteFile(&document.doc, dxf.c_str()) == 0) {
            facts.dxf = dxf.filename().string();
            if (run.png) {
                if (renderPng(dxf, png)) {
                    facts.png = png.filename().string();
                } else {
                    facts.pngError = "the DXF renderer failed";
                    summary->outputError = "cannot write " + png.string() + ": " + facts.pngError;
                }
            }
        } else {
            summary->outputError = "cannot write " + dxf.string();
        }
    }
    engine.reset();
    mriso::SetMessageSink(previous);
    facts.kernelMessageBoxes = boxes.count;
    facts.kernelMessages = boxes.texts;
    facts.failure = summary->failure;
    facts.note = summary->note;
    std::string report = reportJson(facts);
    Tessaron_resetState();
    // A run that could not write all its outputs leaves none: no drawing or model without its
    // picture or report.
    if (!summary->outputError.empty()) {
        removeOutputs(run, nullptr);
        return report;
    }
    if (!meru::fs::writeFileAtomic(run.out / (name + ".json"), report, error)) {
        *error = "cannot write the report: " + *error;
        removeOutputs(run, nullptr);
        return std::nullopt;
    }
    return report;
}

RunOutcome runPart(const RunRequest& run, const fs::path& program, std::chrono::milliseconds timeout) {
    fs::path exe = program.empty() ? meru::fs::installDir() / "meru-partrun" : program;
    std::vector<std::string> args;
    if (run.png) args.push_back("--png");
    if (run.surfaceModel != 1) args.insert(args.end(), {"--surface-model", std::to_string(run.surfaceModel)});
    args.insert(args.end(),
                {run.library.string(), run.family, std::to_string(run.code), run.values.string(), run.out.string()});
    if (run.values.empty()) args[args.size() - 2] = "-";
    auto r = meru::process::run(exe, args, {}, timeout);
    RunOutcome outcome;
    outcome.err = r.err;
    if (r.status.exitedWith(kExitDrawn) || r.status.exitedWith(kExitNotDrawn)) {
        auto report = meru::fs::readFile(run.out / (outputName(run) + ".json"));
        if (report) {
            outcome.completed = true;
            outcome.report = *report;
            return outcome;
        }
        outcome.failure = "no report written";
    } else if (r.status.state == meru::process::State::Signaled) {
        outcome.failure = "ended by signal " + std::to_string(r.status.code);
    } else if (r.status.state == meru::process::State::TimedOut) {
        outcome.failure = "timed out";
    } else {
        outcome.failure = "exit code " + std::to_string(r.status.code);
    }
    outcome.failure += "\n" + r.err;
    return outcome;
}

bool preload(const fs::path& library, std::string* error) {
    static std::vector<std::unique_ptr<meru::dynlib::Library>> loaded;
    auto lib = meru::dynlib::Library::open(library, error);
    if (!lib) return false;
    loaded.push_back(std::move(lib));
    return true;
}

namespace {

// The child of runForked: its error output into the file, the run, and _exit (no exit handlers
// of the parent's, no leak scan of what the parent holds).
[[noreturn]] void runChild(const RunRequest& run, const fs::path& errFile, std::chrono::milliseconds timeout) {
    int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) ::dup2(fd, STDERR_FILENO);
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(timeout).count();
    ::alarm(static_cast<unsigned>(std::max<long long>(seconds, 1)));
    std::string error;
    RunSummary summary;
    auto report = runHere(run, &error, &summary);
    int code = kExitDrawn;
    if (!report) {
        std::fprintf(stderr, "%s\n", error.c_str());
        code = kExitFailed;
    } else if (!summary.outputError.empty()) {
        std::fprintf(stderr, "%s\n", summary.outputError.c_str());
        code = kExitFailed;
    } else if (summary.status != 0 || summary.drewNothing || !summary.failure.empty()) {
        code = kExitNotDrawn;
    }
    std::fflush(stderr);
    ::_exit(code);
}

// The child of runForkedInTurn: each run with its own error output and time-out, then _exit.
[[noreturn]] void runChildInTurn(const std::vector<RunRequest>& runs, std::chrono::milliseconds timeout) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(timeout).count();
    for (const RunRequest& run : runs) {
        int fd = ::open((run.out / (outputName(run) + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) ::dup2(fd, STDERR_FILENO);
        if (fd >= 0) ::close(fd);
        ::alarm(static_cast<unsigned>(std::max<long long>(seconds, 1)));
        std::string error;
        if (!runHere(run, &error)) std::fprintf(stderr, "%s\n", error.c_str());
        std::fflush(stderr);
    }
    ::_exit(kExitDrawn);
}

}  // namespace

std::vector<RunOutcome> runForkedInTurn(const std::vector<RunRequest>& runs, std::chrono::milliseconds timeout) {
    std::vector<RunOutcome> outcomes(runs.size());
    std::error_code ec;
    for (const RunRequest& run : runs) {
        fs::create_directories(run.out, ec);
        fs::remove(run.out / (outputName(run) + ".json"), ec);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        for (RunOutcome& o : outcomes) o.failure = "cannot fork";
        return outcomes;
    }
    if (pid == 0) runChildInTurn(runs, timeout);
    int status = 0;
    struct rusage usage {};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    std::string how = "no report written";
    if (WIFSIGNALED(status))
        how += WTERMSIG(status) == SIGALRM
                   ? " (the runs' child timed out)"
                   : " (the runs' child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != kExitDrawn)
        how += " (the runs' child ended with exit code " + std::to_string(WEXITSTATUS(status)) + ")";
    for (size_t i = 0; i < runs.size(); ++i) {
        RunOutcome& o = outcomes[i];
        o.cpuSeconds = cpu / static_cast<double>(runs.size());
        o.err = meru::fs::readFile(runs[i].out / (outputName(runs[i]) + ".err")).value_or("");
        if (auto report = meru::fs::readFile(runs[i].out / (outputName(runs[i]) + ".json"))) {
            o.completed = true;
            o.report = *report;
        } else {
            o.failure = how + "\n" + o.err;
        }
    }
    return outcomes;
}

RunOutcome runForked(const RunRequest& run, std::chrono::milliseconds timeout) {
    RunOutcome outcome;
    std::error_code ec;
    fs::create_directories(run.out, ec);
    const fs::path errFile = run.out / (outputName(run) + ".err");
    const fs::path reportFile = run.out / (outputName(run) + ".json");
    fs::remove(reportFile, ec);  // a report left by an earlier run is never taken for this one's
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        outcome.failure = "cannot fork";
        return outcome;
    }
    if (pid == 0) runChild(run, errFile, timeout);
    int status = 0;
    struct rusage usage {};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    outcome.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    outcome.err = meru::fs::readFile(errFile).value_or("");
    if (WIFEXITED(status) && (WEXITSTATUS(status) == kExitDrawn || WEXITSTATUS(status) == kExitNotDrawn)) {
        if (auto report = meru::fs::readFile(reportFile)) {
            outcome.completed = true;
            outcome.report = *report;
            return outcome;
        }
        outcome.failure = "no report written";
    } else if (WIFSIGNALED(status)) {
        outcome.failure =
            WTERMSIG(status) == SIGALRM ? "timed out" : "ended by signal " + std::to_string(WTERMSIG(status));
    } else {
        outcome.failure = "exit code " + std::to_string(WEXITSTATUS(status));
    }
    outcome.failure += "\n" + outcome.err;
    return outcome;
}

}  // namespace partrun
