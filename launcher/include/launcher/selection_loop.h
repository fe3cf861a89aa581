// The launcher's loop: the outside selection module runs until the user ends it; after every
// completed selection the settings and texts are read again, the element file is checked into
// the debug log, and the viewer is started with a new "#KVX#" command file.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/element_check.h"
#include "launcher/placement_fields.h"
#include "launcher/settings.h"

namespace meru::launcher {

// The selection module "kavex3dwin": one call per selection, 0 when the user selected a part,
// anything else when the user ended the module.
class SelectionModule {
public:
    virtual ~SelectionModule() = default;
    virtual int select(std::string& selection) = 0;
};

// The module as the shared library "libkavex3dwin.so" with its function "kavex3d"; null and
// error set when the file is missing or lacks the function.
std::unique_ptr<SelectionModule> loadSelectionModule(const stdfs::path& file, std::string* error);
inline constexpr const char* kSelectionModuleFile = "libkavex3dwin.so";

struct LoopSetup {
    SettingsFiles files;
    stdfs::path commandFolder;  // where the command files for the viewer are written
    std::string viewerProgram;  // empty: no viewer is started
    // Notes for the user (missing settings lines, refused records, a data folder that cannot be
    // made). Errors of the settings file and files that cannot be opened show in message boxes.
    std::function<void(const std::string&)> report;
    // The offset and rotation dialog, asked when settings line 3 is non-zero; false when the
    // user cancelled. Without it the values stay 0.
    std::function<bool(const PlacementLabels&, Placement&)> askPlacement;
    // Starts the viewer; startViewer unless set.
    std::function<bool(const stdfs::path& program, const stdfs::path& commandFile)> start;
};

struct LoopResult {
    int passes = 0;
    std::vector<stdfs::path> commandFiles;
    int viewerStarts = 0;
};

LoopResult runSelectionLoop(SelectionModule& module, const LoopSetup& setup);

}  // namespace meru::launcher
