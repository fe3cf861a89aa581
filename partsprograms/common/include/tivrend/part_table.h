// The part entry's table of part names and its dispatch of one part request.
#pragma once
#include <cstdint>
#include <span>

namespace tivrend {

using FamilyRoot = void (*)(int32_t* control, double* values, char* texts, int32_t textLength, int32_t* status);

// One table entry: a name matches when its first strlen(key) characters equal the key (the
// family code followed by a blank, or one of the telling forms).
struct PartEntry {
    const char* key;
    const char* rootName;
    FamilyRoot root;  // null while the family's root is not built
};

// The 109 entries in test order.
std::span<const PartEntry> PartTable();

// The first entry that the name matches, or null. Characters beyond nameLength count as blanks.
const PartEntry* FindPartEntry(std::span<const PartEntry> table, const char* name, int32_t nameLength);

// One part request: status 0, counter-clockwise arc sense, then the root of the matching entry
// (with the element length 80); 9 when no entry matches or its root is not built; a fault of
// the root ends the part with its message and kStatusProgramFault.
void DispatchPart(std::span<const PartEntry> table, const char* name, int32_t nameLength, int32_t* control,
                  double* values, char* texts, int32_t* status);

}  // namespace tivrend
