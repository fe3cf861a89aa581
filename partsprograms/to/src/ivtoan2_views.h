// The 2D view routines of the two IVTOAN2 families. The roots compose each view of several of
// them, each drawn at an anchor point; a routine receives its arguments by position, as the
// roots' argument lists give them: the width w (1), the font f (2), the anchor Q (3) and the
// doubles a(4), a(5), ... (the request's values or the roots' constants 8, 10, 31 and 130).
// Each sets the defaults to w and f at its start and again at its end, and fixes what it draws.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::to {

// One argument of a root's list: the request's value V(element), or a constant when element is 0.
struct An2Arg {
    int32_t element;
    double constant;
};
constexpr An2Arg V(int32_t k) { return {k, 0.0}; }
constexpr An2Arg C(double c) { return {0, c}; }

class An2Args {
public:
    // The list's arguments, then the further ones.
    An2Args(int32_t anchor, const Values& v, std::span<const An2Arg> list, std::initializer_list<An2Arg> more = {});
    // The double argument at position k (4 on); another position is a programming error.
    double operator()(int32_t k) const;

    int32_t w = 1, f = 1, Q = 0;

private:
    std::vector<double> a_;
};

// The lines from each point to the next (a construction chain, not closed).
std::vector<int32_t> LinesThrough(const std::vector<int32_t>& points);

// The bulge of the side face in view 4, as whole numbers truncated toward zero: its centre lies N
// = trunc(rise) inside the face and its ends M = trunc(sqrt(radius^2 - N^2)) either side of its
// axis. A radius below |N| leaves no bulge, one that makes M = 0 a bulge without width (its ends
// one point, which the 2D interface cannot fillet): both refused (rise = V67 - V81 + V78, radius
// V83).
struct SideBulge {
    long N, M;
};
SideBulge SideFaceBulge(double rise, double radius);

// The body in views 3 and 6 (view 3 with the socket head on top).
void IVTOAN2KT1_VIEW36(const An2Args& a, int32_t view);
// The body turned for views 4 and 5 (view 4 with the bulge of the side face and the circle).
void IVTOAN2KT1_VIEW4(const An2Args& a);
// Refuses (naming the values) what views 4 and 5 cannot draw of the body across (the top block's
// and the pads' steps, view 4's bulge), with the arguments of view 4 (or 5, the same up to the
// bulge's): the check every code of both families makes.
void CheckAn2BodyAcross(const An2Args& a, bool four);
// Refuses (naming the value) a shaft V(108) whose notches in IVTOAN2KT1's view 5, arcs of radius
// (E - V(108))/4 about its edge (E the fixed 130), do not cross its circle.
void CheckKt1Notches(double D, double E);
void IVTOAN2KT1_VIEW5(const An2Args& a);
// The side outline with the arm of views 3 and 6.
void IVTOAN2KT1_VIEW3(const An2Args& a);
void IVTOAN2KT1_VIEW6(const An2Args& a);
// The stepped outline with its tongue of views 7 and 2.
void IVTOAN2KT1_VIEW7_B(const An2Args& a);
void IVTOAN2KT1_VIEW2_B(const An2Args& a);
// The end faces of views 2 and 7.
void IVTOAN2KT1_VIEW2(const An2Args& a);
void IVTOAN2KT1_VIEW7(const An2Args& a);
// The hub and arm seen along the axis, views 4 and 5.
void IVTOAN2KT1_VIEW45(const An2Args& a);
// The small side views of the output shaft: IVTOAN2KT1's in views 3 and 6 and in 2 and 7,
// IVTOAN2KT2's likewise.
void IVTOAN2KT1_VIEW36_B(const An2Args& a);
void IVTOAN2KT1_VIEW27(const An2Args& a);
void IVTOAN2KT2_VIEW36(const An2Args& a);
void IVTOAN2KT2_VIEW27(const An2Args& a);
// The shaft end-on: a disc with four circular notches (IVTOAN2KT1) or four tapered slots
// (IVTOAN2KT2) on its diagonals.
void IVTOAN2KT1_VIEW5_B(const An2Args& a);
void IVTOAN2KT2_VIEW45(const An2Args& a);

}  // namespace tivrend::to
