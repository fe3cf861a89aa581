/*
 * Brackets a view in hidden-line mode at a raised view value, and draws the centre lines and jaw
 * contours the SD8 views share. Drawing defaults set here stay in force for the caller.
 */
#include "sd8_draw.h"

namespace tivrend::sy::sd8 {

using namespace draw2d;

HiddenView::HiddenView() { raise(); }

void HiddenView::raise() {
    raiseLevel(1.0);
    // The running sum lets finish() undo every raise at once: the constructor's and one further
    // call give 2, lowered by 2.
    raised_ += 1.0;
}

void HiddenView::finish() {
    hidden_.restore();
    raiseLevel(-raised_);
    raised_ = 0;
}

void centreLines(std::initializer_list<std::pair<int32_t, int32_t>> ends) {
    setDefaults(kCentreFont, kCentreWidth);
    for (auto [a, b] : ends) line(a, b);
}

JawContours jawContours(int32_t R, double Lf, double X, double S, double RF) {
    // The factors 0.93 and 0.69 as the single-precision values they were.
    const double s = S / 2, s93 = S * 0.9300000071525574 * 0.5, s69 = S * 0.6899999976158142 * 0.5;
    JawContours j{};
    j.face = at(R, Lf, 0);
    j.ends[0] = at(R, Lf, s);
    const int32_t endS = at(R, X, s);
    j.ends[1] = at(R, Lf, s93);
    const int32_t end93 = at(R, X, s93);
    j.ends[2] = at(R, Lf, s69);
    const int32_t end69 = at(R, X, s69);
    const int32_t J1 = line(j.ends[0], endS), J2 = line(j.ends[1], end93);
    // Width 2 holds just for the innermost line and its fillet; K3 between them needs 1, which is
    // also the default left on return.
    setDefaultWidth(2);
    const int32_t J3 = line(j.ends[2], end69);
    setDefaultWidth(1);
    const int32_t K3 = line(j.face, j.ends[2]);
    setDefaultWidth(2);
    const int32_t f3 = fillet(K3, J3, RF);
    setDefaultWidth(1);
    const int32_t K2 = line(j.face, j.ends[1]);
    const int32_t f2 = fillet(K2, J2, RF);
    const int32_t K1 = line(j.face, j.ends[0]);
    const int32_t f1 = fillet(K1, J1, RF);
    // K1 to K3 stay out, so grouping or mirroring the members leaves these construction lines
    // behind.
    j.members = {J1, J2, J3, f3, f2, f1};
    return j;
}

void jawEndLines(const JawContours& j, int32_t F) {
    setDefaults(F, 1);
    // The lines overlap from the axis: S = 10 gives ends at y = 5, 4.65 and 3.45.
    for (int32_t end : j.ends) line(j.face, end);
}

}  // namespace tivrend::sy::sd8
