// kavex3dV80: the mould-parts launcher. Runs the selection module "libkavex3dwin.so" from the
// installation folder; after every selection it checks the element file into the debug log and
// starts the viewer (machine setting "START") with a "#KVX#" command file. With a display the
// offset and rotation dialog asks when the settings say so, and errors show in message boxes;
// without one the offset and rotations stay 0 and messages go to stderr. Ends when the user ends
// the selection module.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "launcher/error_report.h"
#include "launcher/selection_loop.h"
#include "launcher/viewer_start.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/program.h"
#include "meru/ui.h"
#ifdef MERU_LAUNCHER_GUI
#include "launcher/gui/placement_dialog.h"
#include "launcher/gui/wx_session.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: kavex3dV80\n"
    "The mould-parts launcher: runs the selection module libkavex3dwin.so of the installation folder and,\n"
    "after every selection, starts the viewer (machine setting START) with a #KVX# command file for\n"
    "the element file. Ends when the selection module ends. Exit codes: 0 done, 1 failed.\n";

int run(const std::vector<std::string>& args) {
    using namespace meru::launcher;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // An embedded or automation start runs no selection.
        if (arg.find("Embedding") != std::string::npos || arg.find("Automation") != std::string::npos) return 0;
    }
#ifdef MERU_LAUNCHER_GUI
    const auto session = gui::WxSession::Start();
#endif
    const stdfs::path moduleFile = meru::fs::installDir() / kSelectionModuleFile;
    std::string error;
    auto module = loadSelectionModule(moduleFile, &error);
    if (!module) {
        meru::ui::messageBox("The selection module " + moduleFile.string() + " cannot be loaded: " + error,
                             kProgramName, meru::ui::Kind::Error);
        return 1;
    }
    LoopSetup setup;
    setup.files = {defaultDataFolder(), meru::fs::installDir(), userCodeFrom(std::getenv("KVX_USER"))};
    if (auto folder = meru::fs::privateUserDir("kavex")) setup.commandFolder = *folder;
    setup.viewerProgram = viewerProgram(meru::config::store(meru::config::Scope::Machine));
    setup.report = [](const std::string& text) { std::cerr << "kavex3dV80: " << text << "\n"; };
#ifdef MERU_LAUNCHER_GUI
    if (session) setup.askPlacement = gui::AskPlacement;
#endif
    runSelectionLoop(*module, setup);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram(meru::launcher::kProgramName, argc, argv, run); }
