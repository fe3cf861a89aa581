/*
 * Writes named debug files into the folder that MERU_DEBUG_DIR names, or into the temporary folder
 * when the variable is unset or empty. A failed write is logged and returned as false.
 */
#include "DebugFiles.h"

#include <cstdlib>
#include <string>

#include "Diagnostics.h"
#include "meru/fs.h"

namespace mriso {

std::filesystem::path DebugFolder() {
    const char* dir = std::getenv("MERU_DEBUG_DIR");
    if (dir && *dir) return dir;
    return meru::fs::tempDir();
}

bool WriteDebugFile(std::string_view name, std::string_view data) {
    const std::filesystem::path file = DebugFolder() / name;
    if (meru::fs::writeFileAtomic(file, data)) return true;
    LogError("debug file %s cannot be written", file.c_str());
    return false;
}

}  // namespace mriso
