// kavex3dV80: the mould-parts launcher. Runs the selection module "libkavex3dwin.so" from the
// installation folder; after every selection it checks the element file into the debug log and
// starts the viewer (machine setting "START") with a "#KVX#" command file. Without a display
// the offset and rotations stay 0. Ends when the user ends the selection module.
#include <cstdlib>
#include <iostream>
#include <string>

#include "launcher/selection_loop.h"
#include "launcher/viewer_start.h"
#include "meru/config.h"
#include "meru/fs.h"

int main(int argc, char** argv) {
    using namespace meru::launcher;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An embedded or automation start runs no selection.
        if (arg.find("Embedding") != std::string::npos || arg.find("Automation") != std::string::npos)
            return 0;
    }
    const stdfs::path moduleFile = meru::fs::installDir() / kSelectionModuleFile;
    std::string error;
    auto module = loadSelectionModule(moduleFile, &error);
    if (!module) {
        std::cerr << "kavex3dV80: the selection module " << moduleFile.string()
                  << " cannot be loaded: " << error << "\n";
        return 1;
    }
    LoopSetup setup;
    setup.files = {defaultDataFolder(), meru::fs::installDir(), userCodeFrom(std::getenv("KVX_USER"))};
    if (auto folder = meru::fs::privateUserDir("kavex")) setup.commandFolder = *folder;
    setup.viewerProgram = viewerProgram(meru::config::store(meru::config::Scope::Machine));
    setup.report = [](const std::string& text) { std::cerr << "kavex3dV80: " << text << "\n"; };
    runSelectionLoop(*module, setup);
    return 0;
}
