// tsrnkiv: with a display (and the windows built in) the viewer opens its main window and runs
// until it is closed. A q run, and any run without a display: the viewer's shell and document
// with the headless user interface. It runs what the command line asks (a direct-access command
// file with /x, a q run with /q /x cmd.txt /f out.dxf, imports with /c or /w) at once, without the
// generation timer that lets a window come up first, and ends when the generation step is done.
// Nothing is drawn without windows, so no rendering context is made: the kernel computes its
// transforms without one.
//
// A q run works alone; other runs hand their records to a running viewer and end once it has
// taken them, or do the work themselves when it did not. The exit code is 0 only when the run
// did what it was asked: a q run wrote its output file, an import read its file.
//
// Environment: MERU_VIEWER_SCRIPT names a file of dialog answers (see HeadlessUi::loadScript),
// MERU_VIEWER_JOURNAL a file that receives the journal of every message and dialog. A dialog
// that nobody answers is an error: the run ends with status 1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/program.h"
#include "meru/viewer/batch_ui.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_shell.h"
#include "meru/viewer/viewer_ui.h"
#ifdef MERU_VIEWER_GUI
#include "meru/viewer/gui/gui_main.h"
#endif

namespace {

using namespace meru::viewer;

constexpr const char* kUsage =
    "usage: tsrnkiv [options] [command-file]\n"
    "The catalog viewer. Options start with - or /.\n"
    "\n"
    "The windows (where a display is):\n"
    "  tsrnkiv -x FILE -kFOLDER\n"
    "               open the viewer on the part that the direct-access command file FILE asks\n"
    "               for from the catalogs in FOLDER (its *.WDB databases and parts libraries);\n"
    "               while a viewer runs, a second tsrnkiv hands its part over to it and ends\n"
    "\n"
    "Batch (no windows, also where a display is):\n"
    "  tsrnkiv -q -x FILE -fOUT [-kFOLDER]\n"
    "               generate the part of FILE and write it to OUT (.dxf for a drawing; .stp,\n"
    "               .step, .sat, .wrl, .vrml or .vef (exchange text) for a model), then end;\n"
    "               FILE is removed once OUT is written\n"
    "  tsrnkiv -q -cFILE -fOUT, tsrnkiv -q -wFILE -fOUT\n"
    "               import the exchange text or the DXF file FILE and write it to OUT\n"
    "Without a display every run works without windows and ends after its part.\n"
    "\n"
    "More options:\n"
    "  -cFILE       import the exchange text FILE; -wFILE import the DXF file FILE\n"
    "  -b           BOM mode; -n keep the imported part's own entities; -a no selection\n"
    "Exit codes: 0 done, 1 failed, 2 bad command line.\n";

class BatchHost : public DocumentHost {
public:
    explicit BatchHost(EventLoop& loop) : loop_(loop) {}
    void closeMainWindow() override { loop_.quit(); }

private:
    EventLoop& loop_;
};

bool loadScript(HeadlessUi& ui) {
    const char* script = std::getenv("MERU_VIEWER_SCRIPT");
    if (!script || !*script) return true;
    auto text = meru::fs::readFile(script);
    if (!text || !ui.loadScript(*text)) {
        std::fprintf(stderr, "tsrnkiv: cannot read the answer script '%s'\n", script);
        return false;
    }
    return true;
}

std::string machineValue(const char* name) {
    auto v = meru::config::store(meru::config::Scope::Machine).getString("Software\\Meru\\Tessaron-KIV", name);
    return v ? *v : std::string();
}

bool isHelp(const std::string& a) { return a == "--help" || a == "-h" || a == "-?" || a == "/?"; }

// What the command line asks that the run could not do at all; empty when it may start.
std::string commandLineProblem(const std::vector<std::string>& args) {
    CappCmdLineInfo cmd = ParseCmdLine(args, [](const std::string&) { return true; });
    std::error_code ec;
    if (!cmd.m_strCatalogPath.empty() && !std::filesystem::is_directory(cmd.m_strCatalogPath, ec))
        return "the catalog folder '" + cmd.m_strCatalogPath + "' does not exist";
    if (cmd.m_bQuiet && cmd.m_strFileName.empty() && cmd.m_strImportFile.empty())
        return "a q run needs a command file or a file to import (-q -x FILE -fOUT, -q -cFILE -fOUT)";
    if (cmd.m_bQuiet && cmd.m_strOutFile.empty()) return "a q run needs an output file (-fOUT)";
    return {};
}

int run(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (isHelp(a)) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    if (std::string problem = commandLineProblem(args); !problem.empty()) {
        std::fprintf(stderr, "tsrnkiv: %s\n", problem.c_str());
        return 2;
    }
#ifdef MERU_VIEWER_GUI
    // A q run is a batch job and runs without windows even where a display is.
    if (!ParseCmdLine(args, pathExists).m_bQuiet && gui::DisplayAvailable())
        if (std::optional<int> code = gui::RunGui(args)) return *code;
#endif
    // Progress only where someone watches it: on a terminal, not in a log.
    BatchUi ui(true, isatty(STDERR_FILENO) ? stderr : nullptr);
    if (const char* journal = std::getenv("MERU_VIEWER_JOURNAL"); journal && *journal) ui.setJournalFile(journal);
    if (!loadScript(ui)) return 2;
    ScopedViewerUi scopedUi(ui);

    CappDoc* doc = nullptr;
    ViewerShell* shellPtr = nullptr;
    ShellHooks hooks;
    hooks.resetDocument = [&] { doc->OnClearNormOrCL(true); };
    hooks.documentCommand = [&](int id) { return doc->OnCommand(id); };
    hooks.generationStep = [&](DocumentInput&) {
        doc->setCatalogFolder(shellPtr->catalogPath());
        doc->GenerateStep();
        // Without a display nothing stays to be shown: the run ends after its generation,
        // whether or not it wrote anything.
        shellPtr->loop().quit();
    };
    ViewerShell shell(hooks);
    shellPtr = &shell;
    BatchHost host(shell.loop());
    CappDoc document(shell.document(), shell.prefs(), host);
    doc = &document;
    document.setInstallDir(machineValue("InstDir"));

    ShellOptions options;
    options.serve = false;  // this program ends after its own part: it never serves others
    options.generationDelay = std::chrono::milliseconds(0);  // no window to wait for
    auto start = shell.InitInstance(args, options);
    auto sayShown = [&ui] {
        for (const auto& line : ui.shown()) std::fprintf(stderr, "tsrnkiv: %s\n", line.c_str());
    };
    if (start == ViewerShell::Start::HandedOver) return 0;
    if (start == ViewerShell::Start::Failed) {
        sayShown();
        return 1;
    }
    shell.loop().run();
    shell.ExitInstance();

    sayShown();
    bool failed = document.m_bBatchFailed || shell.commandFileFailed() || ui.unanswered() > 0;
    const DocumentInput& in = shell.document();
    if (in.m_bQuiet && !document.m_bBatchWritten) {
        std::fprintf(stderr, "tsrnkiv: no output was written to '%s'\n", in.m_strOutFile.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("tsrnkiv", argc, argv, run); }
