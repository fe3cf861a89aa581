// IVDMGH4KT: the root's dispatch and the housing's views.
#include "ivdmgh4kt.h"

#include "dm_motor_root.h"
#include "dm_word_mark.h"
#include "draw2d.h"
#include "ivdmgh1kt.h"
#include "ivdmgh3kt.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// The housing rectangle of views 2 and 7 as the outline group's silhouette; the edge group is
// left open for the caller.
std::pair<int32_t, int32_t> housingOutline(int32_t p, double D, double L) {
    const std::vector<int32_t> corners{at(p, 0, -D / 2), at(p, 0, D / 2), at(p, L, D / 2), at(p, L, -D / 2)};
    int32_t g1 = openGroup();
    closedLines(corners);
    closeGroup(g1);
    contourSilhouette(g1);
    return {g1, openGroup()};
}

// The centre line along the housing's axis, in font 5 and width 2, which stay the defaults.
void axisLine(int32_t start, int32_t end) {
    setDefaults(kCentreFont, kCentreWidth);
    line(start, end);
}

// C2 = (xc, 0), C7 = (-xc, 0), C6 = (xc, H - D/2), C4 = (H - D/2, 0).
void plainHousingPrepare(MotorRequest& r) {
    const double xc = r.V(14) + r.V(13) / 2, top = r.V(16) - r.V(15) / 2;
    r.points[0] = at(r.origin, xc, 0);
    r.points[1] = at(r.origin, -xc, 0);
    r.points[2] = at(r.origin, xc, top);
    r.points[3] = at(r.origin, top, 0);
}

bool plainHousingDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, a = r.origin;
    int32_t c2 = r.points[0], c7 = r.points[1], c6 = r.points[2], c4 = r.points[3];
    Values& v = r.v;
    auto housing2 = [&] { IVDMGH4KT_VIEW2(&w, &f, &a, v.at(15), v.at(11), v.at(14), v.at(12), v.at(13)); };
    auto lidTop = [&](int32_t& c, int32_t view) {
        IVDMGH3KT_VIEW27(&w, &f, &c, v.at(17), v.at(18), v.at(24), v.at(20), v.at(19), v.at(23), v.at(26), v.at(27),
                         &view);
    };
    // Views 2 and 7 draw the box from above: a box sunk below where its sides meet the housing is
    // no box there either.
    if (r.view >= 1 && r.view <= 7 && r.view != 3 && r.view != 5)
        CheckHousingBox(r.view == 1                  ? "IVDMGH4KT_VIEW11"
                        : r.view == 4                ? "IVDMGH4KT_VIEW4"
                        : r.view == 2 || r.view == 7 ? "IVDMGH4KT_VIEW27"
                                                     : "IVDMGH4KT_VIEW6",
                        v, 12, r.view == 1);
    if (r.view == 1) {
        RequireAbove("IVDMGH4KT_VIEW11", "the housing length L = V11", v(11), kKernelTolerance);
        RequireAbove("IVDMGH4KT_VIEW11", "the box length w = V13", v(13), kKernelTolerance);
    }
    // Views 2 and 7 draw the lid from above.
    if (r.view == 2 || r.view == 7) CheckSteppedBlock("IVDMGH4KT_VIEW27", ConsecutiveBlockSizes(v, 17), false);
    // The other views draw the same lid from the side: they refuse the block the model refuses.
    if (r.view != 1 && r.view != 2 && r.view != 7) CheckSteppedBlock("IVDMGH4KT", ConsecutiveBlockSizes(v, 17), false);
    // Every view refuses a lid top not above its base part, as the model does (the views drew the top
    // part below the base's top).
    if (r.view != 1) CheckSteppedBlockTop("IVDMGH4KT", ConsecutiveBlockSizes(v, 17));
    switch (r.view) {
    case 1: {
        // The lid's stepped block; the simplified model's blocks have no rounded corners.
        SteppedBlockSizes lid = ConsecutiveBlockSizes(v, 17);
        // Its blocks are refused as the other codes refuse them, by the corner radii they have there
        // (the simplified model drew lids the others refused).
        if (r.mode == 3) CheckSteppedBlock("IVDMGH4KT_SOLID13", lid, false);
        if (r.mode == 3) lid.r1.value = lid.r2.value = 0;
        CheckSteppedBlock(r.mode == 3 ? "IVDMGH4KT_SOLID13" : "IVDMGH4KT_VIEW11", lid);
        if (r.mode == 3) {
            Origin3d();
            IVDMGH4KT_SOLID13(v.at(11), v.at(15), v.at(16), v.at(13), v.at(14), v.at(17), v.at(18), v.at(22), v.at(19),
                              v.at(20), v.at(21));
        } else {
            int32_t o = Origin3d(), mode = r.mode;
            IVDMGH4KT_VIEW11(&o, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                             v.at(19), v.at(20), v.at(21), v.at(22), v.at(23), v.at(24), v.at(26), v.at(27), &mode);
        }
        return true;
    }
    case 2: HousingAndLidTop(r, false, housing2, [&] { lidTop(c2, 2); }); return true;
    case 4:
        TurnSystem(-90, 0, 0);
        IVDMGH4KT_VIEW4(&w, &f, &a, v.at(15), v.at(12), v.at(16));
        TurnSystem(90, 0, 0);
        IVDMGH3KT_VIEW4(&w, &f, &c4, v.at(18), v.at(22), v.at(21), v.at(25));
        return true;
    case 6:
        IVDMGH4KT_VIEW6(&w, &f, &a, v.at(15), v.at(14), v.at(16), v.at(13), v.at(11), v.at(12));
        IVDMGH3KT_VIEW3(&w, &f, &c6, v.at(17), v.at(22), v.at(20), v.at(21));
        return true;
    case 7:
        if (r.mode == 1) {
            TurnSystem(0, 0, 180);
            lidTop(c7, 7);
            r.nextViewValue();
            IVDMGH4KT_VIEW7(&w, &f, &a, v.at(11), v.at(15));
            TurnSystem(0, 0, -180);
            return true;
        }
        if (r.mode == 2) {
            HousingAndLidTop(r, true, housing2, [&] { lidTop(c7, 2); });
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace

void IVDMGH4KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* D, double* L, double* xb, double* b,
                     double* w) {
    setDefaults(*font, *width);
    const int32_t p = *point;
    const std::vector<int32_t> box{at(p, *xb, -*b / 2), at(p, *xb, *b / 2), at(p, *xb + *w, *b / 2),
                                   at(p, *xb + *w, -*b / 2)};
    int32_t start = at(p, -3, 0), end = at(p, *L + 3, 0);
    auto [g1, g2] = housingOutline(p, *D, *L);
    closedLines(box);
    axisLine(start, end);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVDMGH4KT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* L, double* D) {
    setDefaults(*font, *width);
    const int32_t p = *point;
    int32_t start = at(p, -3, 0), end = at(p, *L + 3, 0);
    auto [g1, g2] = housingOutline(p, *D, *L);
    axisLine(start, end);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVDMGH4KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* D, double* b, double* H) {
    setDefaults(*font, *width);
    const int32_t p = *point;
    const double r = *D / 2, top = *H - *D / 2;
    int32_t normal = normalAt(p, -1.0);
    int32_t e1 = at(p, -*b / 2, 0), e2 = at(p, -*b / 2, top), e3 = at(p, *b / 2, top), e4 = at(p, *b / 2, 0);
    int32_t left = at(p, -r - 3, 0), right = at(p, r + 3, 0), bottom = at(p, 0, -r - 3), up = at(p, 0, top + 3);
    int32_t c = circle(r, normal);
    int32_t k1 = crossing(c, line(e1, e2)), k2 = crossing(c, line(e3, e4));
    int32_t g1 = openGroup();
    arc(r, k2, k1, normal);
    line(e2, e3);
    line(e3, k2);
    line(k1, e2);
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    arc(r, k1, k2, normal);
    setDefaults(kCentreFont, kCentreWidth);
    line(left, right);
    line(bottom, up);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVDMGH4KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* D, double* xb, double* H, double* w,
                     double* L, double* b) {
    setDefaults(*font, *width);
    const int32_t p = *point;
    const double r = *D / 2, top = *H - *D / 2;
    int32_t normal = normalAt(p, -1.0);
    int32_t c = circle(r, normal);
    int32_t meet = crossing(c, line(at(p, -*b / 2, 0), at(p, -*b / 2, top)));
    double x = 0, k = 0, z = 0;
    CARPNT(&meet, &x, &k, &z);
    const std::vector<int32_t> q{at(p, 0, -r),       at(p, 0, r),  at(p, *xb, r), at(p, *xb, top), at(p, *xb + *w, top),
                                 at(p, *xb + *w, r), at(p, *L, r), at(p, *L, -r), at(p, *xb, k),   at(p, *xb + *w, k)};
    int32_t start = at(p, -3, 0), end = at(p, *L + 3, 0);
    int32_t g1 = openGroup();
    closedLines({q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]});
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    line(q[2], q[8]);
    axisLine(start, end);
    setDefaults(*font, 1);
    line(q[8], q[9]);
    line(q[9], q[5]);
    closeGroup(g2);
    fixAll({g1, g2});
}

}  // namespace tivrend::dm

void IVDMGH4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMGH4KT", control, values, texts, status, tivrend::dm::plainHousingPrepare,
                              tivrend::dm::plainHousingDispatch);
}
