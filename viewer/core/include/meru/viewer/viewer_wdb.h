// The viewer's catalog databases: one process-wide set that reports through the viewer's message
// boxes, and the characteristic table of a standard read from it.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/wdb_files.h"

namespace meru::viewer {

// The viewer's message boxes (557-561, 572, 576, 556, 505).
catalog::WdbReporter& viewerWdbReporter();

catalog::WdbFiles& wdbFiles();
void resetWdbFiles();

// Reads and parses block 1 of the standard. status: 0 loaded, 3 malformed or out of memory
// (also when the block cannot be read: the caller has reported the database failure).
std::unique_ptr<catalog::CharacteristicTable> LoadCharacteristicTable(std::string_view standardName, uint32_t key,
                                                                      int& status);

}  // namespace meru::viewer
