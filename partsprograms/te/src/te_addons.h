// Add-on components of the TE detailed models: the trapezoid ring, and the shaft with its ribs
// and shoulder that stands on the output side of a gear unit (IVTEAN2KT, IVTEAN3KT, IVTEFU3KT). Each
// component returns the group of its solids; a solid the kernel could not build is left out and
// named in *missing.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::te {

// A ring along +x from the point: outer diameter D1 over the length L, D2 between its 45-degree
// (angle) ends; in the style (40 characters).
int32_t SLD_RING_TRAPEZOID(int32_t* point, double* D1, double* D2, double* L, double* angle, const char* style,
                           int32_t styleLength);

// The arguments of the components, by their roles.
struct AddOn {
    double H;        // diameter the ribs reach at their far end
    double T;        // rib thickness
    double D;        // shoulder diameter
    double U, W, R;  // the shoulder outline's inner corners at z = +-U/2, y = +-W/2, filleted by R
    double X0, X1,
        X2;    // axial positions: housing face, flange face, shoulder (from the flange face)
    double K;  // axial offset of the rib start
    double N, Dh, Ds, Dp,
        F;               // hole pattern: count, hole, shaft and pitch diameters, half-pitch flag
    std::string Sb, Sr;  // body and ring styles, 40 characters
    // Why the component goes without its ribs, where it does ("": it has them).
    std::string noRibs;
};

// Four ribs and a shoulder with filleted corners (6 solids), two ribs (3), four ribs (5); and the
// same with a shoulder carrying N threaded holes with a red ring in each (PART5, PART1, PART3).
int32_t IVTEAN2KT_SOLID11_PART6(int32_t* P, const AddOn& a, std::string* missing);
int32_t IVTEAN2KT_SOLID11_PART2(int32_t* P, const AddOn& a, std::string* missing);
int32_t IVTEAN2KT_SOLID11_PART4(int32_t* P, const AddOn& a, std::string* missing);
int32_t IVTEAN2KT_SOLID11_PART5(int32_t* P, const AddOn& a, std::string* missing);
int32_t IVTEAN2KT_SOLID11_PART1(int32_t* P, const AddOn& a, std::string* missing);
int32_t IVTEAN2KT_SOLID11_PART3(int32_t* P, const AddOn& a, std::string* missing);

// The output components of IVTEFU3KT: those of PART3 (four ribs, the flange with the hole
// pattern) and PART4 (four ribs) under the family's own names.
int32_t IVTEFU3KT_SOLID11_PART1(int32_t* P, const AddOn& a, std::string* missing);
int32_t IVTEFU3KT_SOLID11_PART2(int32_t* P, const AddOn& a, std::string* missing);

// The hole pattern's storage: the first hole takes the second slot of 20.
constexpr int kMaxPatternHoles = 19;

}  // namespace tivrend::te
