// Fuzzes the exchange-text reader: the block table, the records, rebuilding the parts through the
// kernel's operations, and writing what was built back out.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "CVec3.h"
#include "Part.h"
#include "VEFModel.h"
#include "meru/ui.h"

namespace {

// Message boxes of the kernel (a contour that does not close ...) are answered at once.
class QuietSink : public meru::ui::Sink {
public:
    meru::ui::Answer show(const meru::ui::Message& m) override { return meru::ui::defaultAnswer(m.buttons); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietSink sink;
    meru::ui::setSink(&sink);
    const std::string text(reinterpret_cast<const char*>(data), size);
    CMRISO13584 engine;
    engine.ExportBomPoints(true);
    if (mriso::vef::ImportExchangeText(engine, text.c_str())) {
        for (auto& part : engine.m_parts) {
            std::ostringstream out;
            std::vector<std::string> files;
            part->exportCAD(5, out, CVec3(0, 0, 0), false, false, files, -1);
        }
    }
    return 0;
}
