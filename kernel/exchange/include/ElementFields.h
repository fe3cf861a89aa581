// The field splitter of the mould-parts element file, shared by the kernel's import and the
// launcher's check so that both read a file the same way: a line is split at every ";" when it
// holds one, else at every ","; each field is cut of blanks at both ends.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "MRISOExport.h"

namespace mriso {

MRISO_API std::vector<std::string> SplitElementFields(std::string_view line);

// Whether a part-file name of an element file names a file in the element file's own folder: not
// empty, no "/" or "\" separator, no drive letter, not "." or "..", and no ".." inside.
MRISO_API bool IsPlainElementFileName(std::string_view name);

}  // namespace mriso
