// The AN1 hand-over: anchor points, the order of the family's routine, the arm and the stubs in
// each view, and the 3D drivers.
#include "ivtoan1_root.h"

#include "draw2d.h"
#include "ivtoan1_details.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/text.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

using draw2d::at;

// A half turn of the active system about its z axis; a second one turns it back.
void halfTurn() {
    int32_t none = 0;
    double turn[6] = {0, 0, 0, 0, 0, 180};
    REFPOS(&none, &none, &none, turn);
}

// How far below the axis the flange reaches: to its flat V(96), or to its circle where the flat
// lies at its radius or beyond it (a full disc).
double flangeLow(const te::Request& r) {
    return FlangeFace{r.V(13) * 0.5, r.V(96)}.flattened() ? r.V(96) : r.V(13) * 0.5;
}

struct Anchors {
    int32_t P[16]{};
};

Anchors makeAnchors(const An1Family& f, const te::Request& r) {
    const double V17 = r.V(17), V14 = r.V(14), V40 = r.V(40), V93 = r.V(93), V92 = r.V(92);
    const int32_t O = r.point2d;
    Anchors a;
    a.P[0] = O;
    a.P[1] = at(O, -V40, f.anchorY);
    a.P[2] = at(O, V17 * 0.5, 0);
    a.P[3] = at(O, V17 - V14, 0);
    a.P[4] = at(O, 0, V17 * 0.5);
    a.P[5] = at(O, 0, V17 - V14);
    a.P[6] = at(O, -V40, V17 * 0.5 - V93);
    a.P[7] = at(O, 0, -V17 * 0.5);
    a.P[8] = at(O, 0, -V17 + V14);
    a.P[9] = at(O, -V40, V93 - V17 * 0.5);
    a.P[10] = at(O, V93 - V17 * 0.5, f.p10AtV92 ? V92 : 0);
    a.P[11] = at(O, V17 * 0.5 - V93, f.p11AtV92 ? V92 : 0);
    a.P[12] = at(O, V40, f.anchorY);
    a.P[13] = at(O, -V17 * 0.5, 0);
    a.P[14] = at(O, -V17 + V14, 0);
    if (f.stubBesideAxis) a.P[15] = at(O, 0, (r.V(13) * 0.5 - flangeLow(r)) * 0.5);
    return a;
}

// The details every view of the three families draws, with the values the roots pass.
class Details {
public:
    Details(const te::Request& r, const char* code) : c_(r) {
        d1_ = IsVariant(code, {"8  ", "7V ", "7VH"}) ? c_.V(70) : c_.V(13);
        d2_ = IsVariant(code, {"8  ", "7H ", "7VH"}) ? c_.V(70) : c_.V(13);
    }
    double firstDiameter() const { return d1_; }
    double secondDiameter() const { return d2_; }

    // The stub at P, D across and L long, turned about P by the angle (0: not turned), fixed.
    void stub(int32_t P, double D, double L, double angle = 0) {
        int32_t g = IVTOAN1KT1_VIEW3456_PART1(&w_, &f_, &P, &D, &L);
        if (angle != 0) TurnEntity(g, P, angle);
        draw2d::fix(g);
    }
    void stubs(int32_t first, int32_t second, double L, double angle = 0) {
        stub(first, d1_, L, angle);
        stub(second, d2_, L, angle);
    }
    void armSide(int32_t P, int32_t view) {
        auto fn = view == 3 ? IVTOAN1KT1_VIEW3_PART1 : IVTOAN1KT1_VIEW6_PART1;
        fn(&w_, &f_, &P, V(84), V(82), V(88), V(78), V(59), V(40), V(58), V(79), V(62), V(81));
    }
    void armFace(int32_t P, int32_t view) {
        RequireArmOutsideBoss(view == 4 ? "IVTOAN1KT1_VIEW4_PART1" : "IVTOAN1KT1_VIEW5_PART1", *V(78), *V(86), *V(91));
        auto fn = view == 4 ? IVTOAN1KT1_VIEW4_PART1 : IVTOAN1KT1_VIEW5_PART1;
        fn(&w_, &f_, &P, V(78), V(79), V(86), V(91), V(84), V(81), V(88), V(82));
    }
    void armEdge(int32_t P, int32_t view) {
        auto fn = view == 2 ? IVTOAN1KT1_VIEW2_PART1 : IVTOAN1KT1_VIEW7_PART1;
        fn(&w_, &f_, &P, V(78), V(59), V(40), V(58), V(79), V(62), V(81), V(88), V(82));
    }

private:
    double* V(int32_t k) { return c_.v.at(k); }
    te::Request c_;  // the routines take their values by address
    int32_t w_ = 1, f_ = 1;
    double d1_ = 0, d2_ = 0;
};

}  // namespace

bool IsVariant(const char* code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (TextEqual(code, 3, c, 3)) return true;
    return false;
}

void TurnEntity(int32_t entity, int32_t P, double angle) {
    double zero = 0;
    ROTENT(&entity, &P, &angle, &zero, &zero);
}

int32_t TurnedCopy(int32_t entity, int32_t P, double angle) {
    double zero = 0;
    int32_t constr = draw2d::kConstruction;
    return DUPROT(&entity, &P, &angle, &zero, &zero, &constr);
}

void An1VariantCode(char* texts, char code[3]) {
    char field[kTextLength];
    TextMove(field, kTextLength, PartTextAt(texts, 100), kTextLength);
    TextAdjustLeft(field, kTextLength);
    TextMove(code, 3, field, 3);
}

namespace {

// The component's and the bracket's circles the end views draw (the models check them apart).
const ValueRule kAn1ComponentRules[] = {
    {78, "the component's hub", '>', "0", InViews({4, 5})},
    {79, "the component's hub bore", '>', "0", InViews({4, 5})},
    {83, "the bracket's cylinder in the bore", '>', "0", InViews({4})},
    {89, "the bracket's bore", '>', "0", InViews({4})},
};

// The rules of the part's solids hold in every code, the views drawing the same housing, flanges,
// foot holes and component as the models build: a size either model cannot build is refused by
// every code alike. Each model's own rules come first, so that it names the rule its own solids
// break.
void checkAn1Solids(const An1Family& f, const te::Request& r, const char code[3]) {
    const auto detailed = [&] {
        CheckValueRules(f.setName, r.v, 1, f.modelRules);
        f.detailedSizes(r.v, code, 3);
    };
    const auto simplified = [&] {
        CheckValueRules(f.setName, r.v, 1, f.simplifiedRules);
        f.simplifiedSizes(r.v, code, 3);
    };
    CheckValueRules(f.setName, r.v, 1, f.solidRules);
    if (r.view == 1 && r.mode != 1) {
        simplified();
        detailed();
    } else {
        detailed();
        simplified();
    }
    if (r.view != 1) RequireAn1ComponentShape("IVTOAN1KT1_SOLID1_PART1", r.v);
}

}  // namespace

bool An1HandOver(const An1Family& f, const te::Request& r) {
    CheckValueRules(f.setName, r.v, r.view, f.rules);
    CheckValueRules(f.setName, r.v, r.view, kAn1ComponentRules);
    if (f.everyCode) f.everyCode(r.v);
    char code[3];
    An1VariantCode(r.texts, code);
    checkAn1Solids(f, r, code);
    if (r.view == 1) {
        int32_t ref = Origin3d();
        (r.mode == 1 ? f.view11 : f.view13)(&ref, r.v, code, 3);
        return true;
    }
    if (r.view < 2 || r.view > 7) return false;
    Anchors a = makeAnchors(f, r);
    Details d(r, code);
    auto own = [&](An1Routine routine, int32_t P) {
        int32_t anchor = P;
        routine(An1View{r, &anchor, code, r.view});
    };
    const double V14 = r.V(14);
    const bool component = !f.componentApart || f.componentApart(r.v).empty();
    const int32_t firstStubAt = f.stubBesideAxis && !IsVariant(code, {"8  ", "7V ", "7VH"}) ? a.P[15] : a.P[0];
    const double firstStubD = firstStubAt == a.P[0] ? d.firstDiameter() : r.V(13) * 0.5 + flangeLow(r);
    switch (r.view) {
    case 2:
        own(f.view27, a.P[0]);
        if (component) d.armEdge(a.P[1], 2);
        break;
    case 3:
        own(f.view3, a.P[4]);
        if (component) d.armSide(a.P[6], 3);
        d.stubs(a.P[0], a.P[5], V14, 90);
        break;
    case 4:
        own(f.view4, a.P[13]);
        d.stub(firstStubAt, firstStubD, -V14);
        d.stub(a.P[14], d.secondDiameter(), -V14);
        RaiseViewValue(r);
        if (component) d.armFace(a.P[10], 4);
        break;
    case 5:
        if (component) d.armFace(a.P[11], 5);
        RaiseViewValue(r);
        if (f.turnView5) halfTurn();
        own(f.view5, a.P[2]);
        if (f.turnView5) halfTurn();
        d.stub(firstStubAt, firstStubD, V14);
        d.stub(a.P[3], d.secondDiameter(), V14);
        break;
    case 6:
        own(f.view6, a.P[7]);
        if (component) d.armSide(a.P[9], 6);
        d.stubs(a.P[0], a.P[8], V14, -90);
        break;
    case 7:
        halfTurn();
        own(f.view27, a.P[0]);
        halfTurn();
        if (component) d.armEdge(a.P[12], 7);
        break;
    }
    return true;
}

te::Family An1RootFamily(const char* setName, bool (*handOver)(const te::Request&)) {
    return te::Family{setName,
                      101,
                      {98, 99, 100, 101},
                      [](const te::Request& r) { return r.V(38); },
                      [](const te::Request&) { return 0.0; },
                      [](const te::Request& r) {
                          return te::Offset3d{0, -r.V(38), -(r.V(17) - r.V(18)) * 0.5};
                      },
                      handOver,
                      te::HiddenLineSetUp::afterReferencePoint};
}

}  // namespace tivrend::to
