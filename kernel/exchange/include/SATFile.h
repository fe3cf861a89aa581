// The frame of an ACIS SAT file around its records.
#pragma once
#include <ctime>
#include <iosfwd>

#include "BasisPrimitiv.h"
#include "MRISOExport.h"

namespace mriso::sat {

// Numbers the bodies from 0 and the other records after them, then writes the three header
// lines, every record and "End-of-ACIS-data". The date line is the local time as asctime gives it.
MRISO_API void WriteFile(std::ostream& out, const SATRecords& bodies, const SATRecords& records, const std::tm& local);

// Deletes every record of the list and empties it.
MRISO_API void DeleteRecords(SATRecords& records);

}  // namespace mriso::sat
