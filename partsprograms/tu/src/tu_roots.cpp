// The roots of the TU gear units IVTUGH1KT to IVTUGH5KT1 on the root procedure of the TE series:
// the set, the values and BOM texts, the BOM point at the foot face (0, -V(13), 0), the
// information entity V(13) below the base point in the views 2, 4, 5 and 7, and the hand-over.
// View 1 builds the model through the family's 3D driver: mode 1 the detailed model, mode 3 the
// simplified one. The 2D views are placed by the roots from the housing, input-side and end
// outline pieces: the front view (and the view from behind of IVTUGH5KT1) of the families without
// the flange adapter is drawn; the other views end the part through the failure path until their
// pieces are drawn, rather than hand over a drawing without its housing.
#include <cstdint>
#include <string>
#include <string_view>

#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "te_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using te::Family;
using te::Request;

int32_t origin3d() {
    int32_t cad = 0;
    double zero = 0;
    return PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
}

double footFace(const Request& r) { return r.V(13); }
double none(const Request&) { return 0.0; }
te::Offset3d bomAtFootFace(const Request& r) { return {0, -r.V(13), 0}; }

using Detailed = void (*)(int32_t*, const Values&);

// The 2D views a family serves: 2 to 6, and 7 for the families with the view from behind.
bool serves2d(int32_t view, bool withRearView) { return view >= 2 && view <= (withRearView ? 7 : 6); }

[[noreturn]] void housingNotDrawn(const char* routine) {
    Refuse(routine, "the housing views of the TU gear units are not drawn yet");
}

// The pieces of the group's front view, the arguments of the view routines taken by address from
// a copy of the request.
struct FrontView {
    Request r;
    Values v;
    int32_t W, F, R;
    explicit FrontView(const Request& request)
        : r(request), v(request.v), W(request.width), F(request.font), R(request.point2d) {}
    // The housing: its twin with plain holes in both faces, or the holes by V(50).
    void housing(bool plainTwin) {
        if (plainTwin)
            IVTUGH5KT_VIEW27(&W, &F, &R, HousingFrontOf(v));
        else
            IVTUGH2KT_VIEW2(&W, &F, &R, HousingFrontOf(v), v.at(50));
    }
    void inputSide() {
        int32_t q = draw2d::at(R, v(16), v(15));
        IVTUGH2KT_VIEW2_C(&W, &F, &q, InputSideOf(v));
    }
    void endOutline() { IVTUGH2KT_VIEW2_B(&W, &F, &R, v.at(24), v.at(23), v.at(25)); }
    // The centre lines of the four feet holes, 3 beyond both ends of the holes.
    void holeCrosses() {
        const double x = -v(14) + v(18) / 2, y = v(19) - v(13), h = v(18) / 2 + 3, zero = 0;
        cross(draw2d::at(R, -v(20) / 2, v(18) / 2 - v(13)), zero, h, 3);
        cross(draw2d::at(R, v(20) / 2, v(18) / 2 - v(13)), zero, h, 3);
        cross(draw2d::at(R, x, y + v(20)), h, zero, 1);
        cross(draw2d::at(R, x, y), h, zero, 1);
    }
    static void cross(int32_t p, double hx, double hy, int32_t mode) {
        int32_t font = draw2d::kCentreFont, width = draw2d::kCentreWidth;
        LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &font, &width);
    }
};

void turnY(double angle) {
    double turn[6] = {0, 0, 0, 0, 0, angle};
    int32_t none = 0;
    REFPOS(&none, &none, &none, turn);
}

// View 2 of IVTUGH2KT, IVTUGH3KT and IVTUGH4KT1 (without the hole crosses), and of IVTUGH5KT1 with
// the housing's twin.
void frontView(const Request& r, bool crosses, bool plainTwin) {
    FrontView f(r);
    f.housing(plainTwin);
    te::RaiseViewValue(r);
    f.inputSide();
    te::RaiseViewValue(r);
    f.endOutline();
    if (crosses) f.holeCrosses();
}

// View 7 of IVTUGH5KT1: view 2 seen from behind, no raise before the end outline.
void rearView(const Request& r) {
    FrontView f(r);
    turnY(180);
    f.housing(true);
    te::RaiseViewValue(r);
    f.inputSide();
    f.endOutline();
    turnY(-180);
}

// What a view of the group draws: the front view of the families without the flange, the others
// not yet.
enum class Front { withCrosses, withoutCrosses, plainTwin, flange };

template <Detailed detailed, bool withRearView, Front front>
bool groupHandOver(const Request& r) {
    if (r.view == 1) {
        if (r.mode == 1) {
            int32_t p = origin3d();
            detailed(&p, r.v);
        } else {
            IVTUGH2KT_VIEW13(r.v);
        }
        return true;
    }
    if (!serves2d(r.view, withRearView)) return false;
    if (r.view == 2 && front != Front::flange) {
        frontView(r, front == Front::withCrosses, front == Front::plainTwin);
        return true;
    }
    if (r.view == 7 && front == Front::plainTwin) {
        rearView(r);
        return true;
    }
    if (r.view == 2 || r.view == 7) Refuse("IVTUGH4KT_VIEW2", "the flange of the front view is not placed yet");
    static const char* const kFirstPiece[] = {
        "", "", "", "IVTUGH2KT_VIEW3", "IVTUGH2KT_VIEW4", "IVTUGH2KT_VIEW5", "IVTUGH2KT_VIEW6_B"};
    housingNotDrawn(kFirstPiece[r.view]);
}

bool gh1HandOver(const Request& r) {
    const std::string_view variant(PartTextAt(r.texts, 79), 2), position(PartTextAt(r.texts, 80), 3);
    if (r.view == 1) {
        if (r.mode == 1) {
            int32_t p = origin3d();
            IVTUGH1KT_VIEW11(&p, r.v, variant, position);
        } else {
            IVTUGH1KT_VIEW13(r.v, position);
        }
        return true;
    }
    if (!serves2d(r.view, true)) return false;
    housingNotDrawn("IVTUGH1KT_VIEW27");
}

// The group's values: V(11) to V(50), and for IVTUGH4KT and IVTUGH5KT the flange's V(51) to V(68)
// without V(56). IVTUGH4KT1 and IVTUGH5KT1 read their BOM texts after the flange's elements,
// which they leave unread.
const std::vector<int> kNoFlange = [] {
    std::vector<int> k;
    for (int i = 51; i <= 68; ++i) k.push_back(i);
    return k;
}();

Family group(const char* setName, int lastValue, std::vector<int> skipped, bool (*handOver)(const Request&)) {
    return {.setName = setName,
            .lastValue = lastValue,
            .skippedValues = std::move(skipped),
            .offsetA = footFace,
            .offsetB = none,
            .bomOffset = bomAtFootFace,
            .handOver = handOver,
            .hiddenLines = te::HiddenLineSetUp::afterReferencePoint};
}

const Family kGH2 = group("IVTUGH2KT ", 50, {}, groupHandOver<IVTUGH2KT_VIEW11, false, Front::withCrosses>);
// IVTUGH3KT draws into the set of IVTUGH2KT; its driver opens the 3D set "IVTUGH3KT".
const Family kGH3 = group("IVTUGH2KT ", 50, {}, groupHandOver<IVTUGH3KT_VIEW11, false, Front::withCrosses>);
const Family kGH4 = group("IVTUGH4KT ", 68, {56}, groupHandOver<IVTUGH4KT_VIEW11, false, Front::flange>);
const Family kGH5 = group("IVTUGH5KT ", 68, {56}, groupHandOver<IVTUGH5KT_VIEW11, true, Front::flange>);
const Family kGH41 = group("IVTUGH4KT1", 68, kNoFlange, groupHandOver<IVTUGH4KT_VIEW11, false, Front::withoutCrosses>);
const Family kGH51 = group("IVTUGH5KT1", 68, kNoFlange, groupHandOver<IVTUGH5KT_VIEW11, true, Front::plainTwin>);
// IVTUGH1KT: V(11) to V(78) and V(81); T(79) is the variant, T(80) the mounting position.
const Family kGH1 = group("IVTUGH1KT ", 81, {79, 80}, gh1HandOver);

}  // namespace

}  // namespace tivrend::tu

using tivrend::te::RunTeRoot;

void IVTUGH1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH1, control, values, texts, status);
}
void IVTUGH2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH2, control, values, texts, status);
}
void IVTUGH3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH3, control, values, texts, status);
}
void IVTUGH4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH4, control, values, texts, status);
}
void IVTUGH5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH5, control, values, texts, status);
}
void IVTUGH4KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH41, control, values, texts, status);
}
void IVTUGH5KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH51, control, values, texts, status);
}
