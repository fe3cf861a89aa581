// A CADBAS command line cut into its fields: field 0 is the name (the text before the first "("),
// fields 1, 2 ... are the pieces of the argument text (up to the first ")" behind it) between
// commas; every piece is cut of blanks at both ends.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "MRISOExport.h"

namespace mriso {

MRISO_API std::vector<std::string> SplitCadbasLine(std::string_view line);

}  // namespace mriso
