// kavex3dV80: the mould-parts launcher. Runs the selection module "libkavex3dwin.so" from the
// installation folder; after every selection it checks the element file into the debug log and
// starts the viewer (machine setting "START") with a "#KVX#" command file. With a display the
// offset and rotation dialog asks when the settings say so, and errors show in message boxes;
// without one the offset and rotations stay 0 and messages go to stderr. Ends when the user ends
// the selection module.
#include <cstdlib>
#include <iostream>
#include <string>

#include "launcher/error_report.h"
#include "launcher/selection_loop.h"
#include "launcher/viewer_start.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/ui.h"
#ifdef MERU_LAUNCHER_GUI
#include "launcher/gui/placement_dialog.h"
#include "launcher/gui/wx_session.h"
#endif

int main(int argc, char** argv) {
    using namespace meru::launcher;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
