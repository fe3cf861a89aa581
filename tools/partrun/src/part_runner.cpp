#include "partrun/part_runner.h"

#include <memory>
#include <system_error>

#include "CMRISO13584.h"
#include "Diagnostics.h"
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

const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC",
                                "TESSARON_CUTTED", "TESSARON_CENTERLINE"};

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

// Counts the kernel's message boxes, answering each with its default.
class CountingSink : public meru::ui::Sink {
public:
    meru::ui::Answer show(const meru::ui::Message& m) override {
        ++count;
        texts += m.text + "\n";
        return meru::ui::defaultAnswer(m.buttons);
    }
    int count = 0;
    std::string texts;
};

std::optional<PartRequest> loadRequest(const RunRequest& run, std::string* error) {
    if (run.values.empty()) return PartRequest{};
    auto text = meru::fs::readFile(run.values);
    if (!text) {
        *error = "cannot read value file " + run.values.string();
        return std::nullopt;
    }
    auto request = parseValues(*text, error);
    if (!request) *error = run.values.string() + ": " + *error;
    return request;
}

std::string messageText() {
    char* text = nullptr;
    vdapsCatGetErrorText(&text);
    return text ? text : "";
}

// Renders the DXF with ezdxf's drawing add-on; false when the renderer failed.
bool renderPng(const fs::path& dxf, const fs::path& png) {
    auto r = meru::process::run("/usr/bin/python3", {PARTRUN_RENDER_SCRIPT, dxf.string(), png.string()}, {},
                                std::chrono::minutes(2));
    return r.status.exitedWith(0);
}

}  // namespace

std::string outputName(const RunRequest& run) { return run.family + "-" + std::to_string(run.code); }

std::optional<std::string> runHere(const RunRequest& run, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    auto request = loadRequest(run, error);
    if (!request) return std::nullopt;
    std::error_code ec;
    fs::create_directories(run.out, ec);
    if (!fs::is_directory(run.out)) {
        *error = "cannot make output folder " + run.out.string();
        return std::nullopt;
    }
    request->control[1] = run.code;

    CountingSink boxes;
    meru::ui::Sink* previous = mriso::SetMessageSink(&boxes);
    auto engine = std::make_unique<CMRISO13584>();
    Document document;
    Tessaron_resetState();
    RunFacts facts;
    facts.family = run.family;
    facts.code = run.code;
    facts.status = Tessaron_getPart(run.family.c_str(), run.library.c_str(), nullptr, request->control.data(),
                                    request->values.data(), request->texts.data(), nullptr, &document.doc);
    facts.messages = messageText();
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
    if (run.code / 10 == 1 && facts.status == 0) {
        const fs::path step = run.out / (name + ".stp");
        engine->ExportSTEP(step.c_str(), true, false);
        if (engine->LastExportWritten()) facts.step = step.filename().string();
        if (run.png) {
            if (drawModelPng(*engine, run.surfaceModel, png, &facts.pngError)) facts.png = png.filename().string();
        }
    } else if (facts.status == 0) {
        fs::path dxf = run.out / (name + ".dxf");
        if (DxfWriteFile(&document.doc, dxf.c_str()) == 0) {
            facts.dxf = dxf.filename().string();
            if (run.png) {
                if (renderPng(dxf, png))
                    facts.png = png.filename().string();
                else
                    facts.pngError = "the DXF renderer failed";
            }
        }
    }
    engine.reset();
    mriso::SetMessageSink(previous);
    facts.kernelMessageBoxes = boxes.count;
    facts.kernelMessages = boxes.texts;
    std::string report = reportJson(facts);
    Tessaron_resetState();
    if (!meru::fs::writeFileAtomic(run.out / (name + ".json"), report)) {
        *error = "cannot write the report into " + run.out.string();
        return std::nullopt;
    }
    return report;
}

RunOutcome runPart(const RunRequest& run, const fs::path& program, std::chrono::milliseconds timeout) {
    fs::path exe = program.empty() ? meru::fs::installDir() / "meru-partrun" : program;
    std::vector<std::string> args;
    if (run.png) args.push_back("--png");
    if (run.surfaceModel != 1) args.insert(args.end(), {"--surface-model", std::to_string(run.surfaceModel)});
    args.insert(args.end(), {run.library.string(), run.family, std::to_string(run.code), run.values.string(),
                             run.out.string()});
    if (run.values.empty()) args[args.size() - 2] = "-";
    auto r = meru::process::run(exe, args, {}, timeout);
    RunOutcome outcome;
    if (r.status.exitedWith(0)) {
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

}  // namespace partrun
