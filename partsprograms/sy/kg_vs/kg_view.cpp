/*
 * Draws what the KG views have in common: outlines, fillets, centre lines, the pads seen from
 * above, the ring and the screw heads. A ViewFrame brackets one view: its constructor sets the
 * drawing defaults and the hidden mode, and its destructor restores that mode and the level, so it
 * must outlive the drawing calls. The view routines draw the body first, then call a fittings
 * function, which raises the level through the frame and leaves out screw heads that miss the
 * housing's front face.
 */
#include "kg_view.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "kg.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::kg {

namespace {
int32_t constr = draw2d::kConstruction;
void hiddenMode(int32_t mode) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &mode);
}
}  // namespace

ViewFrame::ViewFrame(int32_t width, int32_t font) : width_(width), font_(font) {
    draw2d::setDefaults(font_, width_);
    GETHID(&hidden_);
    hiddenMode(2);
}

// Takes back the raises in one relative step: after two calls of raise the shift is -2. Setting
// the constructor's font and width again keeps a width changed during the view from carrying over.
ViewFrame::~ViewFrame() {
    hiddenMode(hidden_);
    double lower = -raised_;
    if (raised_ != 0) DEFRVL(&lower);
    draw2d::setDefaults(font_, width_);
}

void ViewFrame::raise() {
    double one = 1.0;
    DEFRVL(&one);
    raised_ += 1.0;
}

int32_t fillet(int32_t first, int32_t second, double radius) { return draw2d::fillet(first, second, radius); }
int32_t startOf(int32_t entity) { return PNTBEN(&entity, &constr); }
int32_t endOf(int32_t entity) { return PNTEEN(&entity, &constr); }
// An id of 0 means there is no fillet; the sharp corner then takes its place, so a chain through
// these points stays connected.
int32_t startOf(int32_t fillet, int32_t corner) { return fillet != 0 ? startOf(fillet) : corner; }
int32_t endOf(int32_t fillet, int32_t corner) { return fillet != 0 ? endOf(fillet) : corner; }

void outline(int32_t group) {
    int32_t one = 1;
    int32_t contour = CTRGEN(&one, &group, &constr);
    draw2d::silhouette(contour);
}

std::vector<int32_t> chain(const std::vector<int32_t>& points, bool closed) {
    std::vector<int32_t> lines;
    const size_t n = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < n; ++i) lines.push_back(draw2d::line(points[i], points[(i + 1) % points.size()]));
    return lines;
}

void fixAll(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size());
    FIXENT(&n, ids.data());
}

void centreLine(int32_t p, double hx, double hy, int32_t mode) {
    int32_t font = draw2d::kCentreFont, width = draw2d::kCentreWidth;
    LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &font, &width);
}

void topViewPads(const Values& V, int32_t M1, int32_t M2, int32_t rear, int32_t front, int32_t frontMinus,
                 int32_t rearMinus, int32_t end, int32_t endMinus, double r, bool frontFillets) {
    // Without an upper pad the sides end at the lower pad's front, rounded as its corners are.
    const bool upper = hasUpperPad(V), ends = upper || frontFillets;
    const int32_t P1 = draw2d::line(rear, front);
    // With neither an upper pad nor front fillets P2 stays 0, and both fillets against it are
    // skipped.
    const int32_t P2 = !ends ? 0 : upper ? draw2d::line(end, endMinus) : draw2d::line(front, frontMinus);
    if (ends) fillet(P1, P2, r);
    const int32_t P3 = draw2d::line(frontMinus, rearMinus);
    if (ends) fillet(P2, P3, r);
    fillet(M1, P1, r);
    fillet(P3, M2, r);
    const std::vector<int32_t> rect = chain({rear, front, frontMinus, rearMinus});
    // Side i is rounded against side i + 1, with side 3 wrapping to side 0. Starting at 2
    // therefore rounds only the corners at rearMinus and rear; starting at 0 adds front and
    // frontMinus.
    for (size_t i = frontFillets ? 0 : 2; i < 4; ++i) fillet(rect[i], rect[(i + 1) % 4], r);
}

void topViewFittings(ViewFrame& frame, int32_t O, int32_t W, int32_t F, const Values& V) {
    frame.raise();
    if (V(RingFlag) != 0.0) {
        int32_t ring = draw2d::at(O, V(RingPosition), 0), w = W, f = F;
        double D = V(RingValue1), L = V(RingValue3), c = V(RingValue7);
        IVSYVS2KT_VIEW3(&ring, &w, &f, &D, &L, &c);
    }
    const double hl = V(HousingLength), a = V(AxisHeight) - V(OriginHeight);
    std::vector<int32_t> heads;
    // The row height serves only the face test, as the view places heads by hl and z. With the
    // axis 30 above the origin and a row value of 10, the test is at 40.
    for (auto [y, z] : {std::pair{V(ScrewRow2), V(ScrewZ3)},
                        {V(ScrewRow1), V(ScrewZ1)},
                        {V(ScrewRow1), -V(ScrewZ2)},
                        {V(ScrewRow2), -V(ScrewZ4)}})
        if (onHousingFace(V, a + y, z)) heads.push_back(draw2d::at(O, hl, z));
    screwHeads(heads, W, F, V);
}

void bottomViewFittings(ViewFrame& frame, int32_t O, int32_t W, int32_t F, const Values& V) {
    const double tl = V(TotalLength), hl = V(HousingLength);
    centreLine(draw2d::at(O, tl * 0.5, 0), tl * 0.5 + 3.0, 0.0, 1);
    frame.raise();
    const double a = V(AxisHeight) - V(OriginHeight);
    std::vector<int32_t> heads;
    // These rows lie below the axis, so their values are subtracted: 30 and 10 give 20.
    for (auto [y, z] : {std::pair{V(ScrewRow3), V(ScrewZ3)},
                        {V(ScrewRow4), V(ScrewZ5)},
                        {V(ScrewRow4), -V(ScrewZ6)},
                        {V(ScrewRow3), -V(ScrewZ4)}})
        if (onHousingFace(V, a - y, z)) heads.push_back(draw2d::at(O, hl, z));
    screwHeads(heads, W, F, V);
}

void frontViewFittings(ViewFrame& frame, int32_t centre, int32_t ring, const int32_t (&screws)[4], int32_t W, int32_t F,
                       const Values& V) {
    centreLine(centre, V(TotalLength) * 0.5 + 3.0, 0.0, 1);
    if (V(RingFlag) != 0.0) {
        int32_t at = ring, w = W, f = F;
        double b = V(RingValue1), d = V(RingValue2), D = V(RingValue3), h = V(RingValue4), c = V(RingValue5),
               H = V(RingValue6);
        IVSYVS2KT_VIEW27(&at, &w, &f, &b, &d, &D, &h, &c, &H);
    }
    // The ring is drawn before the raise here, whereas topViewFittings raises first and so lifts
    // its ring too.
    frame.raise();
    for (int row = 1; row <= 4; ++row) {
        // A row none of whose heads stands on the housing's front face is not drawn.
        if (!rowOnHousingFace(V, row)) continue;
        int32_t p = screws[row - 1], w = W, f = F;
        double length = V(ScrewHeadHeight), diameter = V(ScrewHeadDiameter);
        CYL_SIDE_VIEW(&p, &w, &f, &length, &diameter);
    }
}

}  // namespace tivrend::sy::kg
