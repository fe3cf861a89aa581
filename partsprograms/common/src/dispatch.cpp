/*
 * Looks up a part's root routine by name in a table and runs it, turning an exception from it into
 * a reported fault and a status. The list of drawn lines is emptied before the lookup, so no part
 * sees the lines of the one before.
 */
#include <exception>
#include <string>

#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/part_table.h"

namespace tivrend {

namespace {

constexpr int32_t kNotInTable = 9;

// Compares over the key's length alone, reading a shorter name as if padded with blanks: the key
// "AB " matches the name "AB", and the key "AB" also matches "ABC".
bool matches(const char* key, const char* name, int32_t nameLength) {
    for (int32_t i = 0; key[i] != '\0'; ++i) {
        char c = i < nameLength ? name[i] : ' ';
        if (c != key[i]) return false;
    }
    return true;
}

// The fault a root's refusal reports, under the root's name; a refusal the root raised itself
// already starts with it.
std::string faultOfRoot(const std::string& root, const std::string& why) {
    const std::string prefix = root + ": ";
    return why.compare(0, prefix.size(), prefix) == 0 ? why : prefix + why;
}

}  // namespace

const PartEntry* FindPartEntry(std::span<const PartEntry> table, const char* name, int32_t nameLength) {
    if (!name) return nullptr;
    // The first match wins, so a key that begins another one must stand after it in the table.
    for (const PartEntry& e : table) {
        if (matches(e.key, name, nameLength)) return &e;
    }
    return nullptr;
}

void DispatchPart(std::span<const PartEntry> table, const char* name, int32_t nameLength, int32_t* control,
                  double* values, char* texts, int32_t* status) {
    if (!status) return;
    *status = 0;
    EVALUATE_SENSE_COUNTERCLOCKWISE();
    draw2d::forgetLines();
    const PartEntry* entry = FindPartEntry(table, name, nameLength);
    if (!entry || !entry->root || !control || !values || !texts) {
        *status = kNotInTable;
        return;
    }
    try {
        // A status the root sets itself stays, unless it throws.
        entry->root(control, values, texts, kTextLength, status);
    } catch (const std::exception& e) {
        ReportFault(faultOfRoot(entry->rootName, e.what()));
        *status = kStatusProgramFault;
    } catch (...) {
        ReportFault(std::string(entry->rootName) + ": unexpected failure");
        *status = kStatusProgramFault;
    }
}

}  // namespace tivrend
