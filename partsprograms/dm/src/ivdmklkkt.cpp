// IVDMKLKKT: the root's dispatch, the 2D views, the 3D driver and the simplified model.
#include "ivdmklkkt.h"

#include "dm_motor3d.h"
#include "dm_motor_root.h"
#include "dm_word_mark.h"
#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// The corners run from lower left up and round to lower right, so a lies along x and b along y.
// The lines and fillets are made while the group is open, so the caller gets the whole outline
// under one handle.
int32_t filletedRectangle(int32_t c, double a, double b, double r) {
    const std::vector<int32_t> corners{at(c, -a / 2, -b / 2), at(c, -a / 2, b / 2), at(c, a / 2, b / 2),
                                       at(c, a / 2, -b / 2)};
    int32_t g = openGroup();
    filletCorners(closedLines(corners), {r, r, r, r});
    closeGroup(g);
    return g;
}

// The foot and the lid as stepped blocks, named by the values they come from.
SteppedBlockSizes footBlock(double L, double B, double F, double H, double Hl, double Hf, double Rt, double Rb) {
    // Heights count from the joint between body and lid, downwards, because the foot is built
    // upright there and then turned over. With H = 100, Hl = 30 and Hf = 10 they are 70 to the
    // bottom face and 60 to where the foot starts to narrow. F stands twice because the foot is
    // square.
    return {{"V11", L},  {"V12", B}, {"V23", F}, {"V23", F}, {"V13 - V16", H - Hl}, {"V13 - V16 - V24", H - Hl - Hf},
            {"V22", Rt}, {"V21", Rb}};
}
// Heights count upwards from the joint: Hl is the lid's top and Hl - Ht the start of its taper, so
// Hl = 30 and Ht = 5 give 30 and 25.
SteppedBlockSizes lidBlock(double L, double B, double Bt, double Lt, double Hl, double Ht, double Rt, double Rb) {
    return {{"V11", L},  {"V12", B}, {"V15", Bt}, {"V14", Lt}, {"V16", Hl}, {"V16 - V17", Hl - Ht},
            {"V22", Rt}, {"V21", Rb}};
}

// Checks the sizes first, then draws the one view asked for. It returns false for a view and mode
// it does not draw, such as view 7 in mode 3.
bool liddedBoxDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, a = r.origin;
    Values& v = r.v;
    auto topView = [&] {
        IVDMKLKKT_VIEW27_B(&w, &f, &a, v.at(11), v.at(12), v.at(21), v.at(14), v.at(15), v.at(22));
        int32_t p = at(a, 0, r.V(19));
        IVDMKLKKT_VIEW27(&p, &w, &f, v.at(20));
    };
    // The end views reuse the side view's routine with the widths V12 and V15 in place of the
    // lengths V11 and V14. The second turn undoes the first, so that whatever is drawn next is not
    // turned as well.
    auto endView = [&](double turn) {
        TurnSystem(turn, 0, 0);
        IVDMKLKKT_VIEW3456(&w, &f, &a, v.at(23), v.at(12), v.at(24), v.at(13), v.at(17), v.at(15), v.at(16));
        TurnSystem(-turn, 0, 0);
    };
    // The top views draw the lid's outline (view 2, view 7 in mode 2) or the foot's (view 7).
    if (r.view == 2 || (r.view == 7 && r.mode == 2))
        CheckSteppedBlock("IVDMKLKKT_VIEW27_B", lidBlock(v(11), v(12), v(15), v(14), v(16), v(17), v(22), v(21)),
                          false);
    if (r.view == 7 && r.mode == 1)
        CheckSteppedBlock("IVDMKLKKT_VIEW27_B", footBlock(v(11), v(12), v(23), v(13), v(16), v(24), v(22), v(21)),
                          false);
    // The model builds both blocks: every code refuses the lid or foot the model refuses.
    if (r.view != 1 || r.mode == 3) {
        // View 1 in modes 1 and 2 skips this because IVDMKLKKT_VIEW11 checks both blocks itself.
        // Mode 3 is checked for the foot too, although its model takes neither V23 nor V24, so
        // that one set of values gets the same answer in each mode.
        CheckSteppedBlockOrder("IVDMKLKKT", lidBlock(v(11), v(12), v(15), v(14), v(16), v(17), v(22), v(21)));
        CheckSteppedBlockOrder("IVDMKLKKT", footBlock(v(11), v(12), v(23), v(13), v(16), v(24), v(22), v(21)));
    }
    switch (r.view) {
    case 1:
        if (r.mode == 3) {
            IVDMKLKKT_SOLID13(v.at(11), v.at(12), v.at(15), v.at(14), v.at(13), v.at(17));
        } else {
            int32_t o = Origin3d(), mode = r.mode;
            IVDMKLKKT_VIEW11(&o, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(19),
                             v.at(20), v.at(21), v.at(22), v.at(23), v.at(24), &mode);
        }
        return true;
    case 2: topView(); return true;
    case 3:
    case 6:
        IVDMKLKKT_VIEW3456(&w, &f, &a, v.at(23), v.at(11), v.at(24), v.at(13), v.at(17), v.at(14), v.at(16));
        return true;
    case 4: endView(270); return true;
    case 5: endView(90); return true;
    case 7:
        // Mode 1 shows the box from the foot's side: the square V23 by V23 inside the outline,
        // without the word mark. Mode 2 repeats view 2.
        if (r.mode == 1) {
            IVDMKLKKT_VIEW27_B(&w, &f, &a, v.at(11), v.at(12), v.at(21), v.at(23), v.at(23), v.at(22));
            return true;
        }
        if (r.mode == 2) {
            topView();
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace

void IVDMKLKKT_VIEW27_B(int32_t* width, int32_t* font, int32_t* centre, double* a, double* b, double* r1, double* c,
                        double* d, double* r2) {
    setDefaults(*font, *width);
    const int32_t p = *centre;
    int32_t outer = filletedRectangle(p, *a, *b, *r1);
    contourSilhouette(outer);
    int32_t inner = filletedRectangle(p, *c, *d, *r2);
    fixAll({outer, inner});
}

// The points q1 to q8 go up the left side and down the right, starting at the foot. With H = 100,
// T = 5 and S = 30 the walls end at 95 and the joint lies at 70. The three cross lines form a
// group of their own, so the silhouette is made from the outline alone.
void IVDMKLKKT_VIEW3456(int32_t* width, int32_t* font, int32_t* base, double* f, double* a, double* hf, double* h,
                        double* t, double* c, double* s) {
    setDefaults(*font, *width);
    const int32_t p = *base;
    const double F = *f, A = *a, Hf = *hf, H = *h, T = *t, C = *c, S = *s;
    int32_t q1 = at(p, -F / 2, 0), q2 = at(p, -A / 2, Hf), q3 = at(p, -A / 2, H - T), q4 = at(p, -C / 2, H);
    int32_t q5 = at(p, C / 2, H), q6 = at(p, A / 2, H - T), q7 = at(p, A / 2, Hf), q8 = at(p, F / 2, 0);
    int32_t q9 = at(p, -A / 2, H - S), q10 = at(p, A / 2, H - S);
    int32_t outline = openGroup();
    closedLines({q1, q2, q3, q4, q5, q6, q7, q8});
    closeGroup(outline);
    contourSilhouette(outline);
    int32_t edges = openGroup();
    line(q2, q7);
    line(q3, q6);
    line(q9, q10);
    closeGroup(edges);
    fixAll({outline, edges});
}

void IVDMKLKKT_VIEW11(int32_t* origin, double* L, double* B, double* H, double* Lt, double* Bt, double* Hl, double* Ht,
                      double* Yw, double* Hw, double* Rb, double* Rt, double* F, double* Hf, int32_t* mode) {
    namespace b3 = tivrend::build3d;
    // The foot and the lid, each a stepped block.
    CheckSteppedBlock("IVDMKLKKT_VIEW11", footBlock(*L, *B, *F, *H, *Hl, *Hf, *Rt, *Rb));
    // Both blocks are checked before OpenSet, so sizes are refused before any set is opened.
    CheckSteppedBlock("IVDMKLKKT_VIEW11", lidBlock(*L, *B, *Bt, *Lt, *Hl, *Ht, *Rt, *Rb));
    OpenSet("IVDMKLKKT");
    const int32_t o = *origin;
    int32_t joint = b3::at(o, {0, 0, *H - *Hl});
    int32_t w1 = b3::at(o, {0, *Yw, *H}), w2 = b3::at(o, {0, -*Yw, *H});
    const std::string body = StyleText("solid_surface_DeepSkyBlue4", 40);
    const std::string mark = StyleText("solid_surface_DeepSkyBlue3", 40);
    double h1 = *H - *Hl, h0 = *H - *Hl - *Hf;
    const SteppedBlockSizes foot = footBlock(*L, *B, *F, *H, *Hl, *Hf, *Rt, *Rb),
                            lidSizes = lidBlock(*L, *B, *Bt, *Lt, *Hl, *Ht, *Rt, *Rb);
    // The lower block is built upwards from the joint with the foot as its top, and the half turn
    // about the joint brings it underneath. With H = 100, Hl = 30 and Hf = 10 the joint is at z =
    // 70, the foot's face lands on 0 and its taper ends at 10. Without the turn the block would
    // stand in the lid's place.
    int32_t lower = IVDMKLKKT_SOLID1_PART1(&joint, L, B, F, F, &h1, &h0, Rt, Rb, body.c_str(), &foot);
    Rotate(lower, joint, 0, 180, 0);
    double lidTop = *Hl, lidBase = *Hl - *Ht;
    int32_t lid = IVDMKLKKT_SOLID1_PART1(&joint, L, B, Bt, Lt, &lidTop, &lidBase, Rt, Rb, body.c_str(), &lidSizes);
    int32_t word = 0;
    // Mode 2 sets the mark at -Yw instead of Yw and turns it half round about its own point, so it
    // stays on the lid's top face at z = H.
    if (*mode == 2) {
        word = IVDMKLKKT_SOLID11(&w2, Hw, mark.c_str());
        Rotate(word, w2, 180, 0, 0);
    } else {
        word = IVDMKLKKT_SOLID11(&w1, Hw, mark.c_str());
    }
    FixAndClose({lower, lid, word});
}

// Two plain prisms stand in for the box, with no foot, joint line or word mark. The taper becomes
// a step: with H = 100 and Ht = 5 the body fills 0 to 95 and the smaller top 95 to 100.
void IVDMKLKKT_SOLID13(double* L, double* B, double* Bt, double* Lt, double* H, double* Ht) {
    // The body up to the lid's taper and the lid's top face on it: a stepped block with sharp
    // corners and no shoulder.
    const SteppedBlockSize sharp{"in the simplified model", 0};
    CheckSteppedBlock(
        "IVDMKLKKT_SOLID13",
        {{"V11", *L}, {"V12", *B}, {"V15", *Bt}, {"V14", *Lt}, {"V13", *H}, {"V13 - V17", *H - *Ht}, sharp, sharp});
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 35);
    // The points are listed row by row, not round the rectangle, so the edges visit them as 0, 1,
    // 3, 2. Taking them in the order 0, 1, 2, 3 would cross the outline over itself. Both prisms
    // share these pairs, so their point lists must keep the same order.
    const std::vector<std::pair<int, int>> edges{{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    Placement body({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const double l = *L / 2, b = *B / 2;
    int32_t s1 = 0;
    {
        auto points = std::vector<Vec>{{-l, -b, 0}, {l, -b, 0}, {-l, b, 0}, {l, b, 0}};
        build3d::surfaceStyle(style);
        s1 = Prism(body, points, edges, {0, 0, 1}, *H - *Ht);
    }
    FixOne(s1);
    Placement top({1, 0, 0}, {0, 0, 1}, {0, 0, *H - *Ht});
    const double lt = *Lt / 2, bt = *Bt / 2;
    build3d::surfaceStyle(style);
    int32_t s2 = Prism(top, {{-lt, -bt, 0}, {lt, -bt, 0}, {-lt, bt, 0}, {lt, bt, 0}}, edges, {0, 0, 1}, *Ht);
    FixOne(s2);
    CLEAR_TDB();
}

}  // namespace tivrend::dm

// The null argument is the place for a prepare step; this family needs none, as its dispatch works
// straight from the request's values.
void IVDMKLKKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMKLKKT", control, values, texts, status, nullptr, tivrend::dm::liddedBoxDispatch);
}
