// The 3D models of the TA families that the families' 3D drivers call. Every argument is passed
// by address; texts are followed by their length. Each model builds its solids in the
// construction database of the kernel's current part and returns the group that gathers them,
// which the caller fixes. A solid the kernel could not build is left out of the group and named
// in *missing (when given), for the driver to report; values that cannot make the model are
// refused through the run-time kit's failure path before anything is built.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tivrend {
class RootRequest;
}

namespace tivrend::ta {

// The hollow shaft of IVTAW4KT: a chamfered ring and the keyed core (two solids).
int32_t IVTAW4KT_SOLID1(int32_t* point, double* L, double* B, double* F, double* Db, double* E, double* D, double* X1,
                        double* D1, double* alpha, double* C, double* unused, const char* style, int32_t styleLength,
                        std::string* missing = nullptr);
// The hollow shaft of IVTAW5KT: one revolution of its half-section; b1 = 1.0 exactly selects the
// outline with the shoulder.
int32_t IVTAW5KT_SOLID1(int32_t* point, double* b1, double* b2, double* b3, double* b4, double* b5, double* b6,
                        double* b7, double* b8, double* b9, double* b10, double* b11, double* b12, double* b13,
                        double* b14, double* b15, double* b16, double* b17, double* b18, double* b19, double* b20,
                        double* b21, double* b22, const char* style, int32_t styleLength,
                        std::string* missing = nullptr);

// The simplified housing of IVTAGH2KT and IVTAGH4KT: nine solids in the order of their building.
int32_t IVTAGH2KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, std::string* missing = nullptr);
// The same housing with bolt holes (IVTAGH3KT, IVTAGH5KT): a34 to a37 place the holes, a38 to a41
// are a34 to a37 of the plain housing; the lugs and the flange body cut, nine solids.
int32_t IVTAGH3KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41,
                          std::string* missing = nullptr);

// The simplified hubs of the IVTAGH1KT1 group: a plain hub and two rib plates (three solids), or
// two rib plates, a flange with six bolt holes and a shaft cylinder (four solids).
int32_t IVTAGH1KT1_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                                 std::string* missing = nullptr);
int32_t IVTAGH6KT1_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, std::string* missing = nullptr);
// The simplified end components of IVTAGH2KT to IVTAGH5KT: a revolved hub, or a flange with a
// shaft cylinder, and two rib plates; position 1 cuts the off-axis bore through the hub or flange
// and the first plate (three or four solids). `housingHolds`: the height y from which the housing's
// end face no longer holds the first plate's end beyond the bore (the plan body's notch bottom
// where the plate lies within the notch and the slot); its end wholly above it and outside the
// hub's or flange's circle stands apart, and the plate goes without it, saying so.
constexpr double kHousingHoldsAll = 1e300;
int32_t IVTAGH2KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, int32_t* position, std::string* missing = nullptr,
                                double housingHolds = kHousingHoldsAll);
// The simplified IVTAGH4KT end component's six flange holes of the diameter on the circle (two on
// its y axis, four `angle` degrees from its z axis): whether two of them touch, their centres the
// diameter apart within the kernel's tolerance, neither apart nor running into each other.
bool SixFlangeHolesTouch(double circle, double diameter, double angle);
// Why those holes are refused, naming V(98), V(99) and V(101).
std::string SixFlangeHolesTouchWhy(double circle, double diameter, double angle);
int32_t IVTAGH4KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                int32_t* position, std::string* missing = nullptr,
                                double housingHolds = kHousingHoldsAll);

// The simplified ribbed housing of IVTAGH1KT1, IVTAGH6KT1, IVTAGH1KT2 and IVTAGH6KT2: five
// solids (rear section, side plate, grey cylinder, octagonal boss, front section).
int32_t IVTAGH1KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, std::string* missing = nullptr);
// The same housing with blind holes (IVTAGH7KT1, IVTAGH8KT1, IVTAGH7KT2, IVTAGH8KT2): the rear
// section behind the front one, both cut; five solids.
int32_t IVTAGH7KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                           double* a36, double* a37, double* a38, std::string* missing = nullptr);

// The detailed end component of IVTAGH2KT to IVTAGH5KT at the index 1 (first end, with the notch
// about the second shaft) or 2 (the other end, mirrored in x); the family code 8, or 7 at index 1,
// adds the flange: its bolt holes with red markers (gathered) and its cylinder (fixed at once).
int32_t IVTAGH2KT_SOLID11_PART1(int32_t* point, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                double* a15, double* a16, const char* style, int32_t styleLength, int32_t* familyCode,
                                int32_t* index, std::string* missing = nullptr);

// The detailed housing of IVTAGH2KT to IVTAGH5KT (view 11): 71 entities from the body's end at
// the point; a92 and a94 are the housing and screw styles (40 characters, lengths a93 and a95);
// the family code a96 1 or 8 gives the four pads their tapped holes; a97 and a98 are not read.
int32_t IVTAGH2KT_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                          double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                          double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70,
                          double* a71, double* a72, double* a73, double* a74, double* a75, double* a76, double* a77,
                          double* a78, double* a79, double* a80, double* a81, double* a82, double* a83, double* a84,
                          double* a85, double* a86, double* a87, double* a88, double* a89, double* a90, double* a91,
                          const char* a92, int32_t a93, const char* a94, int32_t a95, int32_t* a96, int32_t* a97,
                          int32_t* a98, std::string* missing = nullptr);

// The detailed housing of IVTAGH1KT1 and its seven sister families (view 11): 61 entries from the
// shell's start at the point; a92 and a94 are the body and accent styles (40 characters, lengths
// a93 and a95); the family code a96 6 or 8 gives the four foot plates their holes and red
// sleeves; a97 (0 from every driver) and a98 are not read. With shellLeftOut (why, naming the
// values) the filleted shell 51 is a piece the model may go without (build3d::optionalPiece);
// withoutShell leaves it out (the driver says why). With headOnShellAlone the first socket head
// stands on the shell and nothing else (the driver says so): where the shell is left out, the head
// goes with it, saying so. With headAbove (why, naming the values) the first socket head stands
// above every piece of the housing at its base, and the model goes without it, saying so; with
// secondHeadApart (why, naming the values) the second socket head 39 stands apart from the
// housing, and the model goes without it, saying so.
int32_t IVTAGH1KT1_SOLID11(
    int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9,
    double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18,
    double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
    double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
    double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43, double* a44, double* a45,
    double* a46, double* a47, double* a48, double* a49, double* a50, double* a51, double* a52, double* a53, double* a54,
    double* a55, double* a56, double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
    double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70, double* a71, double* a72,
    double* a73, double* a74, double* a75, double* a76, double* a77, double* a78, double* a79, double* a80, double* a81,
    double* a82, double* a83, double* a84, double* a85, double* a86, double* a87, double* a88, double* a89, double* a90,
    double* a91, const char* a92, int32_t a93, const char* a94, int32_t a95, int32_t* a96, int32_t* a97, int32_t* a98,
    std::string* missing = nullptr, std::string_view shellLeftOut = {}, bool withoutShell = false,
    bool headOnShellAlone = true, std::string_view headAbove = {}, std::string_view secondHeadApart = {});

// The detailed hub of the same families at the part's reference point: a hub and four tilted ribs
// (five entries); the family code a16 7 or 8 adds the bolt holes with their red sleeves (A6 of
// them, 1 to 11, gathered first) and the shaft cylinder (fixed at once).
int32_t IVTAGH1KT1_SOLID11_PART1(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                                 const char* a14, int32_t a15, int32_t* a16, std::string* missing = nullptr);

// The view-11 drivers of IVTAGH1KT1 and IVTAGH6KT1: the hub and the housing in the family's 3D
// set; a part the models could not build ends the request through the failure path.
void IVTAGH1KT1_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH6KT1_VIEW11(int32_t* origin, RootRequest& r);
// Their view-13 drivers: the simplified hub and housing in the family's 3D set.
void IVTAGH1KT1_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH6KT1_VIEW13(int32_t* origin, RootRequest& r);

// The 3D drivers of the families on IVTAGH2KT's housing: the detailed model (view 11) with the
// end components on both sides, and the simplified one (view 13).
void IVTAGH2KT_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH2KT_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH3KT_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH3KT_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH4KT_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH4KT_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH5KT_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH5KT_VIEW13(int32_t* origin, RootRequest& r);

// The 3D drivers of the six ribbed families of the second part, rows of the ribbed housing's.
void IVTAGH7KT1_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH7KT1_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH8KT1_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH8KT1_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH1KT2_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH1KT2_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH7KT2_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH7KT2_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH6KT2_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH6KT2_VIEW13(int32_t* origin, RootRequest& r);
void IVTAGH8KT2_VIEW11(int32_t* origin, RootRequest& r);
void IVTAGH8KT2_VIEW13(int32_t* origin, RootRequest& r);

// The detailed model of IVTAGH9KT (view 11): a1 to a83 are PartValues(11) to (93), a84 the 7-character
// hole code; the group of the two flanges; the other solids, the sub-component and the screws (and
// for the hole code "7" and six blanks the red rings) are fixed by the model itself.
int32_t IVTAGH9KT_SOLID11(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                          double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                          double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70,
                          double* a71, double* a72, double* a73, double* a74, double* a75, double* a76, double* a77,
                          double* a78, double* a79, double* a80, double* a81, double* a82, double* a83, const char* a84,
                          int32_t a84Length, std::string* missing = nullptr);
// Its "63" twin: no output shaft, end block or ribs, a cylinder at the second flange, the rim at the
// width a41; the group of five solids.
int32_t IVTAGH9KT_SOLID11_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                             double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                             double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                             double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                             double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                             double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                             double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                             double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                             double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                             double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70,
                             double* a71, double* a72, double* a73, double* a74, double* a75, double* a76, double* a77,
                             double* a78, double* a79, double* a80, double* a81, double* a82, double* a83,
                             const char* a84, int32_t a84Length, std::string* missing = nullptr);
// The sub-component of both: the group of its three plates; the ids of its six screws in a84 to a89.
int32_t IVTAGH9KT_SOLID11_SUB1(
    double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9,
    double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18,
    double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
    double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
    double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43, double* a44, double* a45,
    double* a46, double* a47, double* a48, double* a49, double* a50, double* a51, double* a52, double* a53, double* a54,
    double* a55, double* a56, double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
    double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70, double* a71, double* a72,
    double* a73, double* a74, double* a75, double* a76, double* a77, double* a78, double* a79, double* a80, double* a81,
    double* a82, double* a83, int32_t* a84, int32_t* a85, int32_t* a86, int32_t* a87, int32_t* a88, int32_t* a89);
// The simplified model of IVTAGH9KT (view 13) and its "63" twin: the group of eight solids; the
// sub-component block and the two grey cylinders are fixed by the model.
int32_t IVTAGH9KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, const char* a51, int32_t a51Length, std::string* missing = nullptr);
int32_t IVTAGH9KT_SOLID13_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                             double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                             double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                             double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                             double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                             double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                             double* a43, const char* a44, int32_t a44Length, std::string* missing = nullptr);
// The block of the simplified models' sub-component (b4 is not read): a group of the one block.
int32_t IVTAGH9KT_SOLID13_SUB1(double* b1, double* b2, double* b3, double* b4, double* b5);

// The 3D wrappers of IVTAGH9KT: the model with the same arguments, its group fixed, the
// construction entities cleared; then a part the model could not build ends the request through
// the failure path.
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
                      int32_t a84Length);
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
                         int32_t a84Length);
void IVTAGH9KT_VIEW13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                      double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                      double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22,
                      double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                      double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
                      double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43,
                      double* a44, double* a45, double* a46, double* a47, double* a48, double* a49, double* a50,
                      const char* a51, int32_t a51Length);
void IVTAGH9KT_VIEW13_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                         double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                         double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22,
                         double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                         double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
                         double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43,
                         const char* a44, int32_t a44Length);

}  // namespace tivrend::ta
