// tsrnkiv without a display: the viewer's shell and document with the headless user interface
// and an off-screen rendering context for the kernel. It runs what the command line asks (a
// direct-access command file with /x, a q run with /q /x cmd.txt /f out.dxf, imports with /c or
// /w) and ends when the generation step is done.
//
// Environment: MERU_VIEWER_SCRIPT names a file of dialog answers (see HeadlessUi::loadScript),
// MERU_VIEWER_JOURNAL a file that receives the journal of every message and dialog. A dialog
// that nobody answers is an error: the run ends with status 1.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/offscreen_gl.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_shell.h"
#include "meru/viewer/viewer_ui.h"

namespace {

using namespace meru::viewer;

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

}  // namespace

int main(int argc, char** argv) {
    HeadlessUi ui(true);
    if (const char* journal = std::getenv("MERU_VIEWER_JOURNAL"); journal && *journal) ui.setJournalFile(journal);
    if (!loadScript(ui)) return 2;
    ScopedViewerUi scopedUi(ui);
    // The kernel draws and computes its transforms in whatever context is current.
    auto gl = meru::gl::OffscreenGL::create(64, 64);

    CappDoc* doc = nullptr;
    ViewerShell* shellPtr = nullptr;
    ShellHooks hooks;
    hooks.resetDocument = [&] { doc->OnClearNormOrCL(true); };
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

    std::vector<std::string> args(argv + 1, argv + argc);
    auto start = shell.InitInstance(args);
    if (start == ViewerShell::Start::HandedOver) return 0;
    if (start == ViewerShell::Start::Failed) return 1;
    shell.loop().run();
    shell.ExitInstance();

    for (const auto& line : ui.journal()) std::fprintf(stderr, "tsrnkiv: %s\n", line.c_str());
    bool failed = document.m_bBatchFailed || ui.unanswered() > 0;
    const DocumentInput& in = shell.document();
    if (in.m_bQuiet && !in.m_strOutFile.empty() && !std::filesystem::exists(in.m_strOutFile)) {
        std::fprintf(stderr, "tsrnkiv: no output was written to '%s'\n", in.m_strOutFile.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}
