// Parts and assemblies.
#include "forward.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forwardVoid;

void NEW_PART(void) {
    forwardVoid("NEW_PART", [](CMRISO13584& e) { e.AddPart(); });
}

void CREATE_ASM(void) {
    forwardVoid("CREATE_ASM", [](CMRISO13584& e) { e.DataType(2); });
}

// The angles come in the order Z, X, Y and pass on in that order. All six values are double
// pointers, so a change to X, Y, Z would compile unnoticed.
void TRANSFORM_PART(double* x, double* y, double* z, double* angleZ, double* angleX, double* angleY) {
    forwardVoid("TRANSFORM_PART", [&](CMRISO13584& e) { e.TransformPart(*x, *y, *z, *angleZ, *angleX, *angleY); });
}
