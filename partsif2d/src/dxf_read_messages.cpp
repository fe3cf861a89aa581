// DXF reader: the refusal of a read and the kinds it left out.
#include <string>

#include "dxf_read.h"
#include "meru/trace.h"
#include "tessaron/export.h"

namespace tsdoc::dxfread {

// The refusal of the last read, empty when there was none.
std::string& lastReadMessage() {
    static std::string message;
    return message;
}

// The kinds of entity the last read left out of the drawing, with their counts.
std::string& lastLeftOut() {
    static std::string text;
    return text;
}

void Reader::refuse(const std::string& why) {
    if (status_ == 0) {
        status_ = kStatusBadNumber;
        lastReadMessage() = objectWhere() + ": " + why;
        meru::trace::printf("DXF: %s", lastReadMessage().c_str());
    }
    d_->ioFlags |= dio::Error;
    d_->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
    freeGroupValue(&d_->groupBuffer);
}

}  // namespace tsdoc::dxfread

extern "C" TESSARON_API const char* DxfReadMessage() { return tsdoc::dxfread::lastReadMessage().c_str(); }

extern "C" TESSARON_API const char* DxfReadLeftOut() { return tsdoc::dxfread::lastLeftOut().c_str(); }
