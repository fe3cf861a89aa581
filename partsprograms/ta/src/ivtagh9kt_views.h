// The 2D views of IVTAGH9KT and the helpers they share. A view receives the root's line width,
// font and reference point and its values as the root lists them: a[k] is the view's argument Ak
// (k from 4 on), the hole code the seven raw characters of PartTexts(95).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::ta {

struct Gh9View {
    int32_t width = 1, font = 1, ref = 0;
    std::array<double, 52> a{};  // a[k] = Ak
    std::string hole;            // the hole code, 7 characters
    const Values* pv = nullptr;  // the root's copy of PartValues(11) .. (93), for the views whose
                                 // formulas name the values by their elements
    double PV(int32_t n) const { return (*pv)(n); }
};

// View 21 and its twin, view 31 and its twin, and so on; view 51 has no twin.
void IVTAGH9KT_VIEW2(const Gh9View& v);
void IVTAGH9KT_VIEW2_63(const Gh9View& v);
void IVTAGH9KT_VIEW3(const Gh9View& v);
void IVTAGH9KT_VIEW3_63(const Gh9View& v);
void IVTAGH9KT_VIEW4(const Gh9View& v);
void IVTAGH9KT_VIEW4_63(const Gh9View& v);
void IVTAGH9KT_VIEW5(const Gh9View& v);
void IVTAGH9KT_VIEW6(const Gh9View& v);
void IVTAGH9KT_VIEW6_63(const Gh9View& v);
void IVTAGH9KT_VIEW7(const Gh9View& v);
void IVTAGH9KT_VIEW7_63(const Gh9View& v);

namespace gh9 {

// Construction points made at offsets from one point, by their numbers in the view's tables.
class Points {
public:
    Points(int32_t from, int count) : from_(from), p_(static_cast<size_t>(count) + 1, 0) {}
    int32_t operator[](int k) const { return p_.at(static_cast<size_t>(k)); }
    void set(int k, double x, double y);
    // Points first, first + 1, ... at the offsets of the list.
    void set(int first, const std::vector<std::array<double, 2>>& xy);
    void put(int k, int32_t id) { p_.at(static_cast<size_t>(k)) = id; }

private:
    int32_t from_;
    std::vector<int32_t> p_;
};

// The lines of a closed chain through the points k0, k0 + 1, ..., k1 and back to k0.
std::vector<int32_t> chain(const Points& p, int k0, int k1);
// The lines between the pairs of points, in the width (made one after another).
std::vector<int32_t> lines(const Points& p, std::initializer_list<std::array<int, 2>> pairs);
int32_t ln(const Points& p, int i, int j);

// Hidden-line mode 2 and the view value raised by 1 while a view draws its layers; end() puts
// the mode back, lowers the view value by all it added and sets the defaults again.
class Layers {
public:
    explicit Layers(const Gh9View& v);
    void next();
    void end();

private:
    const Gh9View& v_;
    int32_t saved_ = 0;
    double added_ = 0;
};

// The defaults of the view (its width and font).
void defaults(const Gh9View& v);

// The shaft's conical step at the angle V(76) (degrees), whose tangent its formulas divide by or
// multiply with: refused, naming it, unless it lies strictly between 0 and 180 degrees.
void checkConeAngle(const char* routine, const Gh9View& v);
// Views 3 and 6 draw that step from the shoulder V(14) at V(80) before the shaft's end to the end's
// diameter V(19), along a line at the angle V(76) with fillets V(75) and V(77) at its two corners:
// refused, naming them, where the step has no height, runs back from the shoulder (the angle tells
// which way: above 90 degrees the end is the wider), or is too short for its fillets, or the end
// beyond it too short for the second one (the fillets folded back over each other).
// How far the shaft's conical step from the shoulder to the end runs along the shaft at the angle
// V(76) between its face and the axis: forward, towards the shaft's end, whether the step widens
// to the end or narrows to it (next to nothing at 90 degrees, a square step).
double coneStepRun(double shoulder, double end, double angle);
// The run views 31 and 61 give the step: coneStepRun, or, where that reaches the shaft's end from
// the foot V(80) before it, up to the model's top V(81) before the end.
double coneStepLength(const Gh9View& v);
// The factor (1, or less) by which views 31 and 61 take the step's fillets V(75) at its foot and
// V(77) at its top: both share the step, and the top's takes from the end beyond it.
double coneStepFillets(const Gh9View& v);
// View 3's bore V(81) deep in the shaft's end: its bottom past the housing's face where the
// housing hides the step's foot, its lower corner (V(79) + V(13) - V(40))/2 inside the shaft's
// outline there. Every code checks it, so that a size has one answer.
void checkView3Bore(const char* routine, const Gh9View& v);
// View 3's inner line V(51) + V(52) cos 30 below the axis ends in a fillet on the inner arc, a
// quarter from V(85)/2 down to V(85)/2 + V(86): it must lie above the arc's foot. Every code checks
// it, so that a size has one answer.
void checkView3InnerLine(const char* routine, const Values& v);
// The block that views 41 and 51 tilt against the housing's flank, spanning the half-widths
// V(50) and V(15) with its length V(56), and the block view 71 draws across the half-widths V(50)
// and V(59): refused, naming the values, where it cannot span them. Every code checks both, so
// that a size has one answer.
void checkView45Block(const char* routine, const Values& v);
// The arc over the flange centre that view 4 draws from its top to the upper body's outline
// (v holds view 4's arguments): refused on behalf of the routine where it has none.
void checkView4ArcOverFlange(const char* routine, const Gh9View& v);
void checkView7Block(const char* routine, const Values& v);
// Why the detailed model leaves the sub-component's screw i (0 to 5: the four in the corner
// notches, then the two in the middle ones) out, or nothing; a holds the model's arguments (a[n]
// is V(n + 10)). View 71 draws the heads the model builds.
std::string subComponentScrewLeftOut(const double* a, int i);
// View 61's foot hangs below the housing's lower side -V(59) to its bottom -V(24), its slots
// mirrored about the line between them: refused, naming both, where the bottom is not below that
// side. Every code checks it, so that a size has one answer.
void checkView6Foot(const char* routine, const Values& v);
// Views 2 and 7 draw the shaft beside the housing: above the axis from its shoulder (the top
// edge's end V(30) + V(42) + V(33)) at V(82) to the conical step's foot V(80) before its end V(30) +
// V(34) + V(37), up the step to V(19)/2 and on to the end; below it back from the end along -V(19)/2
// and down the step to -V(83), which runs to the end plate's face V(30) + V(42) + V(44). Refused,
// naming the values, where a run is shorter than the fillets at its ends take of it (V(33) and
// V(22) at the square corners, V(75) and V(77) at the step's): they folded back over each other.
// The shaft of views 21 and 71 (the plain routines) seen from the side, from where it leaves the
// housing to its end: above the axis its shoulder P11 at V(30) + V(42) + V(33), the conical step's
// foot P12 V(80) before the end V(30) + V(34) + V(37) on the main radius V(82) and its top P13 on
// the end's V(19)/2; below it the step's top P16 and foot P17 on V(83) and the end plate's face P18
// at V(30) + V(42) + V(44). A foot the housing (or the end plate) reaches over is hidden in it: the
// shaft leaves the housing on its cone (P12 then halfway up the cone's visible part) or, past its
// top, on its end diameter (P12 and P13 on it). Each fillet is the radius its set gives, or less
// where its two lines are too short for it and the fillet at their other ends. Points x, y from the
// reference point (the shaft axis at y = V(12)); the radii of the fillets at them.
struct ShaftSide {
    std::array<std::array<double, 2>, 3> up, low;  // P11, P12, P13 and P16, P17, P18
    std::array<double, 3> upR, lowR;               // the fillets there
    double lowFoot = 0;                            // the step's foot on V(83), hidden or not
};
// Refused on behalf of `routine`, naming the values: a step that runs back from its foot, a cone
// whose top lies past the shaft's end, a shaft that does not leave the housing before its end.
ShaftSide shaftSide(const char* routine, const Gh9View& v);

// The sweep V(61) of the housing's bottom arc: the flank's end divides by its cosine, so it is
// refused, naming it, unless it lies strictly between -90 and 90 degrees.
void checkSweep(const char* routine, const Gh9View& v);

}  // namespace gh9
}  // namespace tivrend::ta
