// Parts and assemblies.
//
// WAITS FOR KERNEL: CMRISO13584::TransformPart(double, double, double, double, double, double).
// TRANSFORM_PART calls it as soon as the facade declares it; until then it traces
// "TRANSFORM_PART: not available".
#include "forward.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forwardVoid;
using isoflat::notAvailable;

void NEW_PART(void) {
    forwardVoid("NEW_PART", [](CMRISO13584& e) { e.AddPart(); });
}

void CREATE_ASM(void) {
    forwardVoid("CREATE_ASM", [](CMRISO13584& e) { e.DataType(2); });
}

void TRANSFORM_PART(double* x, double* y, double* z, double* angleZ, double* angleX, double* angleY) {
    forwardVoid("TRANSFORM_PART", [&](auto& e) {
        if constexpr (requires { e.TransformPart(*x, *y, *z, *angleZ, *angleX, *angleY); })
            e.TransformPart(*x, *y, *z, *angleZ, *angleX, *angleY);
        else
            notAvailable("TRANSFORM_PART");
    });
}
