// Blank trimming of exchange texts: only the blank character counts.
#pragma once
#include <string>

#include "MRISOExport.h"

// A copy without leading and trailing blanks; empty when the text holds only blanks.
MRISO_API std::string TrimBlanks(const std::string& text);
