// Fuzzes the direct-access command file reader, in and out of BOM mode, and checks that what it
// keeps is consistent with what it read.
#include "meru/viewer/direct_access_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace meru::viewer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool bom : {false, true}) {
        DirectAccessData doc;
        DirectAccessResult r = ReadDirectAccess(text, bom, doc);
        if (!r.ok && doc.m_nMode != ModeNone) std::abort();
        if (r.ok && doc.m_nMode == ModeNone) std::abort();
        for (const auto& l : doc.m_astrPresets) {
            if (l.size() > CommandFileLines::kPiece) std::abort();
            PresetLine p;
            SplitPreset(l, p);
        }
        for (const auto& part : doc.m_aGroupParts) {
            if (part.standard.size() > CommandFileLines::kPiece) std::abort();
        }
    }
    return 0;
}
