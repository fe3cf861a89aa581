#include "launcher/selection_loop.h"

#include "launcher/debug_log.h"
#include "launcher/error_report.h"
#include "launcher/viewer_start.h"
#include "meru/dynlib.h"

namespace meru::launcher {

namespace {

using Kavex3dFunction = int (*)(int, char*, int, int, int, int);
constexpr std::size_t kSelectionSize = 260;

class LibraryModule : public SelectionModule {
public:
    LibraryModule(std::unique_ptr<meru::dynlib::Library> lib, Kavex3dFunction fn) : lib_(std::move(lib)), fn_(fn) {}
    int select(std::string& selection) override {
        std::string buffer(kSelectionSize + 1, '\0');
        selection.copy(buffer.data(), kSelectionSize);
        const int result = fn_(0, buffer.data(), 1, 1, 68, 0);
        buffer.back() = '\0';
        selection = buffer.c_str();
        return result;
    }

private:
    std::unique_ptr<meru::dynlib::Library> lib_;
    Kavex3dFunction fn_;
};

class Pass {
public:
    Pass(const LoopSetup& setup, std::optional<DebugLog>& log) : setup_(setup), log_(log) {}

    // Returns the element file the viewer is to import.
    stdfs::path run() {
        // Without a readable settings file every folder is the data folder.
        Settings settings;
        settings.folders.fill(setup_.files.dataFolder);
        const SettingsResult read = readSettings(setup_.files, settings);
        if (read.result != kOk) showSettingsMessage(read.message);
        for (int line : settings.missingLines)
            say("settings line " + std::to_string(line) + " is missing; its default is used");
        InterfaceTexts texts;
        texts.load(interfaceTextPath(settings));
        if (!log_)
            log_.emplace(setup_.files.dataFolder / ("DebugInfo." + userExtension(setup_.files.userCode)),
                         settings.logOn);
        const stdfs::path elementFile = *dataFilePath(7, "IOUT", "KVX", settings, setup_.files.userCode);
        Placement start;
        if (settings.placementDialog != 0 && setup_.askPlacement && !setup_.askPlacement(placementLabels(texts), start))
            return elementFile;  // cancelled: the element file is not read in this pass
        ElementCheckInput in{elementFile, settings.folders[9], settings.bomLogSwitch, start};
        const ElementCheckReport r = checkElementFile(in, [&](const std::string& l) { log_->write(l); });
        for (const auto& p : r.unopened) reportError(kOpenFailed, p.string(), errorTextPath(settings), texts);
        for (const auto& why : r.refused) say(elementFile.string() + ", " + why);
        return elementFile;
    }

private:
    void say(const std::string& text) const {
        if (setup_.report) setup_.report(text);
    }
    const LoopSetup& setup_;
    std::optional<DebugLog>& log_;
};

}  // namespace

std::unique_ptr<SelectionModule> loadSelectionModule(const stdfs::path& file, std::string* error) {
    auto lib = meru::dynlib::Library::open(file, error);
    if (!lib) return nullptr;
    auto fn = lib->function<Kavex3dFunction>("kavex3d");
    if (!fn) {
        if (error) *error = file.string() + " has no function kavex3d";
        return nullptr;
    }
    return std::make_unique<LibraryModule>(std::move(lib), fn);
}

LoopResult runSelectionLoop(SelectionModule& module, const LoopSetup& setup) {
    LoopResult result;
    std::optional<DebugLog> log;  // one log per run, kept open across the passes
    removeCommandFiles(setup.commandFolder);
    // The module writes the element file into the data folder: it must exist before the first call.
    std::error_code ec;
    stdfs::create_directories(setup.files.dataFolder, ec);
    if (ec && setup.report)
        setup.report("the data folder " + setup.files.dataFolder.string() + " cannot be made: " + ec.message());
    std::string selection;
    while (module.select(selection) == 0) {
        ++result.passes;
        const stdfs::path elementFile = Pass(setup, log).run();
        // Without a command file of this pass the viewer is not started.
        const auto commandFile = writeCommandFile(setup.commandFolder, elementFile);
        if (!commandFile) continue;
        result.commandFiles.push_back(*commandFile);
        if (setup.viewerProgram.empty()) continue;
        const bool started = setup.start ? setup.start(setup.viewerProgram, *commandFile)
                                         : startViewer(setup.viewerProgram, *commandFile);
        if (started) ++result.viewerStarts;
    }
    return result;
}

}  // namespace meru::launcher
