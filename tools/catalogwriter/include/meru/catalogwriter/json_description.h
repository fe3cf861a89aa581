// Reads a catalog description in JSON (see the command's usage text in catalogwriter_main.cpp).
#pragma once
#include <string_view>
#include <vector>

#include "meru/catalogwriter/catalog_writer.h"

namespace meru::catalogwriter {

// Throws WriterError on a malformed description.
std::vector<Standard> parseDescription(std::string_view json);

}  // namespace meru::catalogwriter
