// IVDMGH3KT: the root's dispatch and the lid's view routines.
#include "ivdmgh3kt.h"

#include "dm_motor_root.h"
#include "dm_word_mark.h"
#include "draw2d.h"
#include "ivdmgh1kt.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// C2 = (xc, 0), C7 = (-xc, 0), C3 = (xc, D/2 - H), C4 = (H - D/2, 0).
void ribbedLidHousingPrepare(MotorRequest& r) {
    const double xc = r.V(22) + r.V(19) / 2, top = r.V(16) - r.V(15) / 2;
    r.points[0] = at(r.origin, xc, 0);
    r.points[1] = at(r.origin, -xc, 0);
    r.points[2] = at(r.origin, xc, -top);
    r.points[3] = at(r.origin, top, 0);
}

bool ribbedLidHousingDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, a = r.origin;
    int32_t c2 = r.points[0], c7 = r.points[1], c3 = r.points[2], c4 = r.points[3];
    Values& v = r.v;
    auto housing2 = [&] {
        IVDMGH1KT_VIEW2(&a, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(17), v.at(18), v.at(19),
                        v.at(21), v.at(22));
    };
    auto lidTop = [&](int32_t& c, int32_t view) {
        IVDMGH3KT_VIEW27(&w, &f, &c, v.at(23), v.at(24), v.at(30), v.at(26), v.at(25), v.at(29), v.at(32), v.at(33),
                         &view);
    };
    if (r.view == 1 || r.view == 4)
        CheckHousingBox(r.view == 1 ? "IVDMGH3KT_VIEW11" : "IVDMGH1KT_VIEW4", v, 19, r.view == 1, 14);
    if (r.view == 1) RequireAbove("IVDMGH3KT_VIEW11", "the core's diameter d = V14", v(14), kKernelTolerance);
    // Views 2 and 7 draw the lid from above.
    if (r.view == 2 || r.view == 7) CheckSteppedBlock("IVDMGH3KT_VIEW27", ConsecutiveBlockSizes(v, 23), false);
    // Every other code draws the same housing and lid: it refuses the sizes the model and the views from
    // above refuse.
    CheckRibbedHousingInView(("IVDMGH1KT_VIEW" + std::to_string(r.view)).c_str(), v, r.view);
    if (r.view != 1 && r.view != 2 && r.view != 7) CheckSteppedBlock("IVDMGH3KT", ConsecutiveBlockSizes(v, 23), false);
    // Every view refuses a lid top not above its base part, as the model does (the views drew the top
    // part below the base's top).
    if (r.view != 1) CheckSteppedBlockTop("IVDMGH3KT", ConsecutiveBlockSizes(v, 23));
    switch (r.view) {
    case 1: {
        // The lid's stepped block; the simplified model's blocks have no rounded corners.
        SteppedBlockSizes lid = ConsecutiveBlockSizes(v, 23);
        // Its blocks are refused as the other codes refuse them, by the corner radii they have there
        // (the simplified model drew lids the others refused).
        if (r.mode == 3) CheckSteppedBlock("IVDMGH3KT_SOLID13", lid, false);
        if (r.mode == 3) lid.r1.value = lid.r2.value = 0;
        CheckSteppedBlock(r.mode == 3 ? "IVDMGH3KT_SOLID13" : "IVDMGH3KT_VIEW11", lid);
        if (r.mode == 3) {
            Origin3d();
            IVDMGH3KT_SOLID13(v.at(11), v.at(15), v.at(16), v.at(19), v.at(22), v.at(23), v.at(24), v.at(28), v.at(25),
                              v.at(26), v.at(27), v.at(12), v.at(13), v.at(14), v.at(17), v.at(18));
        } else {
            int32_t o = Origin3d(), mode = r.mode;
            IVDMGH3KT_VIEW11(&o, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                             v.at(19), v.at(21), v.at(22), v.at(23), v.at(24), v.at(25), v.at(26), v.at(27), v.at(28),
                             v.at(29), v.at(30), v.at(32), v.at(33), &mode);
        }
        return true;
    }
    case 2: HousingAndLidTop(r, false, housing2, [&] { lidTop(c2, 2); }); return true;
    case 3:
        IVDMGH1KT_VIEW3(&a, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                        v.at(19), v.at(21), v.at(22));
        TurnSystem(0, 180, 0);
        IVDMGH3KT_VIEW3(&w, &f, &c3, v.at(23), v.at(28), v.at(26), v.at(27));
        TurnSystem(0, -180, 0);
        return true;
    case 4: {
        // The end view's circle is the housing's outer one; the box top stays V16 - V15/2.
        double outer = HousingOuter(v(14), v(15));
        IVDMGH1KT_VIEW4(&a, &w, &f, &outer, v.at(16), v.at(19), v.at(15));
        IVDMGH3KT_VIEW4(&w, &f, &c4, v.at(24), v.at(28), v.at(27), v.at(31));
        return true;
    }
    case 7:
        if (r.mode == 1) {
            lidTop(c7, 7);
            r.nextViewValue();
            IVDMGH1KT_VIEW7(&a, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(17), v.at(18), v.at(21));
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

void HousingAndLidTop(MotorRequest& r, bool turned, const std::function<void()>& housing,
                      const std::function<void()>& lid) {
    if (turned) TurnSystem(180, 0, 0);
    housing();
    if (turned) TurnSystem(-180, 0, 0);
    r.nextViewValue();
    lid();
}

void IVDMGH3KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* s1, double* h0, double* s2, double* h1) {
    setDefaults(*font, *width);
    const int32_t c = *point;
    int32_t p1 = at(c, -*s1 / 2, 0), p2 = at(c, -*s1 / 2, *h0), p3 = at(c, -*s2 / 2, *h1), p4 = at(c, *s2 / 2, *h1);
    int32_t p5 = at(c, *s1 / 2, *h0), p6 = at(c, *s1 / 2, 0), p7 = at(c, 0, *h1 / 2);
    int32_t g1 = openGroup();
    closedLines({p1, p2, p3, p4, p5, p6});
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    line(p2, p5);
    closeGroup(g2);
    fixAll({g1, g2});
    centreLine(p7, 0.0, *h1 / 2 + 3.0, 3);
}

void IVDMGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* s1, double* h0, double* h1, double* s2) {
    setDefaults(*font, *width);
    const int32_t c = *point;
    int32_t q1 = at(c, 0, *s1 / 2), q2 = at(c, *h0, *s1 / 2), q3 = at(c, *h1, *s2 / 2), q4 = at(c, *h1, -*s2 / 2);
    int32_t q5 = at(c, *h0, -*s1 / 2), q6 = at(c, 0, -*s1 / 2), q7 = at(c, -3, 0), q8 = at(c, *h1 + 3, 0);
    int32_t g1 = openGroup();
    closedLines({q1, q2, q3, q4, q5, q6});
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    line(q2, q5);
    setDefaults(kCentreFont, kCentreWidth);
    line(q7, q8);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVDMGH3KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* ol, double* ow, double* ro, double* il,
                      double* iw, double* ri, double* e, double* hm, int32_t* view) {
    setDefaults(*font, *width);
    const int32_t c = *point;
    const double ox = *ol / 2, oy = *ow / 2, ix = *il / 2, iy = *iw / 2;
    const std::vector<int32_t> outer{at(c, -ox, oy), at(c, ox, oy), at(c, ox, -oy), at(c, -ox, -oy)};
    const std::vector<int32_t> inner{at(c, -ix, iy), at(c, ix, iy), at(c, ix, -iy), at(c, -ix, -iy)};
    int32_t m = at(c, 0, *e);
    int32_t g1 = openGroup();
    filletCorners(closedLines(outer), {*ro, *ro, *ro, *ro});
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    filletCorners(closedLines(inner), {*ri, *ri, *ri, *ri});
    closeGroup(g2);
    centreLine(c, ox + 3.0, oy + 3.0, 2);
    if (*view == 2) {
        fixAll({g1, g2});
        // The models go without a word mark reaching past the top part's edge; so does the view.
        if (WordMarkOnFace(0, *e, *hm, *il, *iw, *ri)) IVDMKLKKT_VIEW27(&m, width, font, hm);
    } else {
        fix(g1);
    }
}

}  // namespace tivrend::dm

void IVDMGH3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMGH3KT", control, values, texts, status, tivrend::dm::ribbedLidHousingPrepare,
                              tivrend::dm::ribbedLidHousingDispatch);
}
