// Fuzzes the catalog writer's description. What the writer refuses it refuses with a WriterError
// (any other exception or a crash is a finding); what it accepts must give blocks that the
// viewer's table reader takes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "meru/catalog/characteristic_table.h"
#include "meru/catalogwriter/catalog_writer.h"
#include "meru/catalogwriter/json_description.h"

namespace cw = meru::catalogwriter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const cw::Standard& s : cw::parseDescription(text)) {
            std::vector<uint8_t> block = cw::buildCharacteristicBlock(s);
            if (!meru::catalog::ParseCharacteristicTable(block, s.key)) {
                std::fprintf(stderr, "the viewer rejects the written standard '%s'\n", s.key.c_str());
                std::abort();
            }
        }
    } catch (const cw::WriterError&) {
    }
    return 0;
}
