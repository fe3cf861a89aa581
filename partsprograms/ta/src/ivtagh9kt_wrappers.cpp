// The 3D wrappers of IVTAGH9KT: each calls its model with its own arguments, fixes the group the
// model returns and clears the construction entities; it opens no set.
#include <string>

#include "mriso13584w/entrypoints.h"
#include "ta_models.h"
#include "tivrend/checked.h"

namespace tivrend::ta {

namespace {

// Common ending of the four wrappers. By the time this body runs the model has returned, so both
// its group and its text are final. `missing` has to stay a reference: the callers pass the very
// string the model fills in the same call expression, and a by-value parameter could be copied
// before the model has run.
void finish(int32_t group, const std::string& missing) {
    // FIX_ENT takes its arguments by address, so the constant 1 needs a variable of its own.
    int32_t one = 1;
    // A group of 0 means there is nothing to fix. Any other group is fixed before CLEAR_TDB, which
    // would otherwise discard it with the construction entities.
    if (group != 0) FIX_ENT(&one, &group);
    // Runs for group 0 as well, and ahead of the throw below, so a reported fault leaves no
    // construction entities behind.
    CLEAR_TDB();
    // A text from the model becomes a fault only after the geometry is dealt with: with a nonzero
    // group and a non-empty text, the group stays fixed and the caller still gets the PartFault.
    // With an empty text the wrapper returns normally.
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace

// Hands 83 doubles and a text with its length to IVTAGH9KT_SOLID11, by position. The doubles all
// have one type, so two of them swapped here or in the call would still compile. The pointers go
// on as they came, with no check or copy.
void IVTAGH9KT_VIEW11(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                      double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                      double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22,
                      double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                      double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
                      double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43,
                      double* a44, double* a45, double* a46, double* a47, double* a48, double* a49, double* a50,
                      double* a51, double* a52, double* a53, double* a54, double* a55, double* a56, double* a57,
                      double* a58, double* a59, double* a60, double* a61, double* a62, double* a63, double* a64,
                      double* a65, double* a66, double* a67, double* a68, double* a69, double* a70, double* a71,
                      double* a72, double* a73, double* a74, double* a75, double* a76, double* a77, double* a78,
                      double* a79, double* a80, double* a81, double* a82, double* a83, const char* a84,
                      int32_t a84Length) {
    // Local to the call, so it starts empty and no text from an earlier run can raise a fault.
    std::string missing;
    // The model call is an argument of finish, so it completes before finish reads `missing`,
    // whichever of the two arguments is evaluated first.
    finish(IVTAGH9KT_SOLID11(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                             a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38,
                             a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56,
                             a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69, a70, a71, a72, a73, a74,
                             a75, a76, a77, a78, a79, a80, a81, a82, a83, a84, a84Length, &missing),
           missing);
}

// Has the same parameter list as IVTAGH9KT_VIEW11, so the compiler can't tell a caller that picked
// the wrong one of the two; the difference lies in the model called.
void IVTAGH9KT_VIEW11_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                         double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                         double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22,
                         double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                         double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
                         double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43,
                         double* a44, double* a45, double* a46, double* a47, double* a48, double* a49, double* a50,
                         double* a51, double* a52, double* a53, double* a54, double* a55, double* a56, double* a57,
                         double* a58, double* a59, double* a60, double* a61, double* a62, double* a63, double* a64,
                         double* a65, double* a66, double* a67, double* a68, double* a69, double* a70, double* a71,
                         double* a72, double* a73, double* a74, double* a75, double* a76, double* a77, double* a78,
                         double* a79, double* a80, double* a81, double* a82, double* a83, const char* a84,
                         int32_t a84Length) {
    std::string missing;
    // The address of `missing` goes last, after the text's length; finish then reads the same
    // string through its reference.
    finish(IVTAGH9KT_SOLID11_63(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                                a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36,
                                a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53,
                                a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69, a70,
                                a71, a72, a73, a74, a75, a76, a77, a78, a79, a80, a81, a82, a83, a84, a84Length,
                                &missing),
           missing);
}

// Takes 50 doubles, so the text is argument 51. A further value would have to go in before the
// text, in this signature, in the call and in the model's declaration alike.
void IVTAGH9KT_VIEW13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                      double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                      double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22,
                      double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                      double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
                      double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43,
                      double* a44, double* a45, double* a46, double* a47, double* a48, double* a49, double* a50,
                      const char* a51, int32_t a51Length) {
    std::string missing;
    // The model's return value goes straight to finish as the group; the wrapper keeps no copy and
    // returns nothing to its caller but a possible PartFault.
    finish(IVTAGH9KT_SOLID13(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                             a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38,
                             a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a51Length, &missing),
           missing);
}

// Takes 43 doubles against the 50 of IVTAGH9KT_VIEW13, with the text as argument 44. The two are
// therefore not interchangeable, and an argument number need not mean the same value in both.
void IVTAGH9KT_VIEW13_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                         double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                         double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22,
                         double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                         double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
                         double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43,
                         const char* a44, int32_t a44Length) {
    std::string missing;
    // Here too the length travels beside the text, and the wrapper itself reads neither.
    finish(IVTAGH9KT_SOLID13_63(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                                a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36,
                                a37, a38, a39, a40, a41, a42, a43, a44, a44Length, &missing),
           missing);
}

}  // namespace tivrend::ta
