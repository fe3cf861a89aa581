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

// While one lives, FormatReal in this thread writes a value that five decimals would move by more
// than the rounding of single precision with as many more decimals as keep it (up to ten): the
// geometry of a solid read from a file keeps the details its file held apart (a slit a
// thousandth of a micrometre wide between two edges), and a value five decimals hold is written
// as before. Scopes nest.
class KeepStoredDigits {
public:
    MRISO_API KeepStoredDigits();
    MRISO_API ~KeepStoredDigits();
    KeepStoredDigits(const KeepStoredDigits&) = delete;
    KeepStoredDigits& operator=(const KeepStoredDigits&) = delete;
};

// Every STEP record written by the NURBS classes ends its lines with this.
constexpr const char* kStepLineEnd = "\r\n";
