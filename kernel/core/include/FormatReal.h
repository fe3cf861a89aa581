// The number format of the STEP and VRML writers: "%.5f" with the trailing "0" characters removed
// and the decimal point kept (1 gives "1.", 0.25 gives "0.25", -0.000001 gives "-0."). A value
// that is not finite is noted (WrittenReals.h): the export that writes it fails.
#pragma once
#include <string>

#include "MRISOExport.h"

// Large enough for "%.5f" of any finite double (and of inf or nan).
constexpr int kFormatRealBufferSize = 328;

// Writes into buffer, which holds at least kFormatRealBufferSize characters; returns buffer.
MRISO_API char* FormatReal(double value, char* buffer);
MRISO_API std::string FormatReal(double value);

// Every STEP record written by the NURBS classes ends its lines with this.
constexpr const char* kStepLineEnd = "\r\n";
