// Styles and the reading of the arc sense.
#include <string>

#include "forward.h"
#include "mriso13584w/entrypoints.h"
#include "text_argument.h"

using isoflat::forwardVoid;
using isoflat::TextArg;

namespace {

// The kernel is told each hidden length; it gets a NUL-terminated copy of that many characters
// (the kernel's parameters are not const).
std::string styleCopy(TextArg arg) {
    return arg.text && arg.length > 0 ? std::string(arg.text, static_cast<size_t>(arg.length)) : std::string();
}

int32_t lengthOf(TextArg arg) { return arg.length > 0 ? arg.length : 0; }

}  // namespace

void SET_SURFACE_STYLE(const char* text1, int32_t text1Len, const char* name, int32_t nameLen) {
    forwardVoid("SET_SURFACE_STYLE", [&](CMRISO13584& e) {
        std::string first = styleCopy({text1, text1Len}), second = styleCopy({name, nameLen});
        e.SET_SURFACE_STYLE(lengthOf({text1, text1Len}), first.data(), lengthOf({name, nameLen}), second.data());
    });
}

void CHG_SURFACE_STYLE(int32_t* entity, const char* text1, int32_t text1Len, const char* name, int32_t nameLen) {
    forwardVoid("CHG_SURFACE_STYLE", [&](CMRISO13584& e) {
        std::string first = styleCopy({text1, text1Len}), second = styleCopy({name, nameLen});
        e.CHG_SURFACE_STYLE(*entity, lengthOf({text1, text1Len}), first.data(), lengthOf({name, nameLen}),
                            second.data());
    });
}

// Curve and fill-area styles are accepted and ignored.
void SET_CURVE_STYLE(const char*, int32_t, const char*, int32_t) {}

void SET_FILL_AREA_STYLE(const char*, int32_t, const char*, int32_t) {}

// The sense evaluation is process-wide in the kernel: set with or without a kernel object.
void EVALUATE_SENSE_CLOCKWISE(void) { CMRISO13584::SET_SENSE_EVALUATION(true); }

void EVALUATE_SENSE_COUNTERCLOCKWISE(void) { CMRISO13584::SET_SENSE_EVALUATION(false); }
