// Debug files of the kernel (CSG dumps): written into $MERU_DEBUG_DIR when it is set, else into
// the temporary folder, under fixed names. A file is replaced by renaming a new one over it, so
// a link planted under that name is replaced rather than followed.
#pragma once
#include <filesystem>
#include <string_view>

#include "MRISOExport.h"

namespace mriso {

MRISO_API std::filesystem::path DebugFolder();
// Writes the whole file; false (with an error trace) when it cannot be written.
MRISO_API bool WriteDebugFile(std::string_view name, std::string_view data);

}  // namespace mriso
