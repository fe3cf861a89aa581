// The roots of the six ribbed GH families of the second TA part (IVTAGH7KT1, IVTAGH8KT1,
// IVTAGH1KT2, IVTAGH7KT2, IVTAGH6KT2, IVTAGH8KT2): one procedure on the TA root frame, whose
// dispatch of each family is a table of the routines a view calls with the numbers of the values
// they take, and whose 3D drivers are rows of the ribbed housing's drivers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ivtagh1kt1_calls.h"
#include "ivtagh_kt_views.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// A view routine called with the root's width, font and origin and the values by address.
using Run = void (*)(RootRequest& r, const std::vector<double*>& values);

template <class... D>
void invoke(void (*f)(int32_t*, int32_t*, int32_t*, D...), RootRequest& r, const std::vector<double*>& a) {
    if (a.size() != sizeof...(D)) throw PartFault("a view routine is handed " + std::to_string(a.size()) + " values");
    [&]<size_t... I>(std::index_sequence<I...>) { f(&r.width, &r.font, &r.origin, a[I]...); }
    (std::index_sequence_for<D...>{});
}
template <auto F>
void run(RootRequest& r, const std::vector<double*>& a) {
    invoke(F, r, a);
}

// End view 4's body, without the first socket head where the detailed model goes without it.
template <auto F>
void body4(RootRequest& r, const std::vector<double*>& a) {
    const EndView4WithoutHead head(!gh1::FirstHeadAboveHousing(r).empty());
    invoke(F, r, a);
}

// Side view 6's body, without the second plug's head where the models go without the plug.
template <auto F>
void body6(RootRequest& r, const std::vector<double*>& a) {
    const gh1::SideView6WithoutPlug plug(!gh1::SecondPlugApart(r).empty());
    invoke(F, r, a);
}

// One step of a view: a routine and its value numbers ("14 64 86-88"); no routine raises the view
// value of what follows by one.
struct Step {
    Run routine;
    const char* values;
};
constexpr Step kRaise{nullptr, ""};

std::vector<double*> valuesOf(RootRequest& r, std::string_view list) {
    std::vector<double*> out;
    const char* s = list.data();
    const char* end = s + list.size();
    while (s < end) {
        char* next = nullptr;
        const long first = std::strtol(s, &next, 10);
        if (next == s) break;
        long last = first;
        s = next;
        if (*s == '-') {
            last = std::strtol(s + 1, &next, 10);
            s = next;
        }
        for (long k = first; k <= last; ++k) out.push_back(r.v.at(static_cast<int32_t>(k)));
    }
    return out;
}

// The family's 3D drivers: the detailed model's wiring, and the simplified model's hub and
// housing.
struct Models {
    gh1::DetailedWiring detailed;
    gh1::Hub13 hub13, housing13;
    int32_t blindHolesFrom = 0;  // the housing's blind-hole values V(first) on (0: no blind holes)
};

using Driver = void (*)(int32_t* origin, RootRequest& r);

struct Family {
    const char* code;
    Models models;
    Driver drivers[2];           // views 11 and 13
    std::vector<Step> views[7];  // by view 2 .. 6
};

using gh1::FlangeHub13;
using gh1::PlainHub13;

// The housing with blind holes; its hole values from V(first) on in the model's order.
template <int First>
int32_t blindHoles(RootRequest& r, std::string* missing) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    constexpr int f = First;
    // The holes are thicker than the file's thinnest solid, and those from the upper and the lower
    // rib faces (V(15) apart) end short of each other: otherwise the cut sections were not built,
    // or cut open where the holes met.
    const char* model = "IVTAGH7KT1_SOLID13";
    const std::string length = "length V(14) + V(58)", diameter = "V(" + std::to_string(f + 3) + ")",
                      depth = "V(" + std::to_string(f + 4) + ")";
    RequireThickness(model, "the blind holes' diameter " + diameter, r.V(f + 3), length, r.V(14) + r.V(58));
    RequireThickness(model, "the wall between the blind holes V(15) - 2 " + depth, r.V(15) - 2 * r.V(f + 4), length,
                     r.V(14) + r.V(58));
    return IVTAGH7KT1_SOLID13(v(15), v(36), v(27), v(44), v(89), v(17), v(18), v(19), v(28), v(47), v(61), v(62), v(63),
                              v(82), v(64), v(60), v(14), v(39), v(32), v(34), v(20), v(67), v(11), v(13), v(21), v(12),
                              v(58), v(22), v(23), v(24), v(25), v(26), v(f), v(f + 1), v(f + 4), v(f + 2), v(f + 5),
                              v(f + 3), missing);
}

// View 4's hub end: the values of the arc across the plates checked before anything is drawn,
// the arc's width being V(A11).
template <int A11>
void hubEndArc(RootRequest& r, const std::vector<double*>&) {
    CheckHubEndArc(A11 == 93 || A11 == 100 ? "IVTAGH1KT2_VIEW4" : "IVTAGH6KT2_VIEW4", A11, r.v(17), r.v(46), r.v(90),
                   r.v(A11));
}

// The value lists the families share.
constexpr const char* kView236 = "14 64 75 74 72 33 30 73";
constexpr const char* kView3 = "33 72 14 64 29 16 15 22 58 81 83 24 36 37 60 59 27 70 69 67 20 66";
constexpr const char* kView3Flange = "33 72 14 64 29 97 15 22 58 81 83 24 36 37 60 59 27 70 69 67 20 66";
constexpr const char* kView3Sil = "14 58 12 66 20 70 69 67";
constexpr const char* kView4Sil = "20 18 19 66 33 81 67 12 70 69";
constexpr const char* kView6 = "33 72 14 64 29 16 15 22 58 81 83 24 65 76 45 44 78 85 84 88";
constexpr const char* kView6Flange = "33 72 14 64 29 97 15 22 58 81 83 24 65 76 45 44 78 85 84 88";
constexpr const char* kView5 = "89 18 19 27 36 62 15 63 61 45 17 47 44 37 46 83 35 53 54 52 55 56 24 26 22 23 25";
#define BODY4                                                                                                      \
    "18 19 27 36 62 15 63 61 45 17 47 44 37 46 83 35 53 54 52 55 34 39 32 20 31 79 49 91 43 48 90 41 38 42 40 33 " \
    "86-88"
#define VIEW2_HEAD "33 14 12 18 19 58 23 26 17 47 64 65 29 "
#define VIEW2_BODY "70 69 67 60 62 59 68 57 79 25 81 31 32 35 34 56 54 71 55 38 80 41 43 63 61 52 46 13 11 21 72"
#define VIEW2_KT1 VIEW2_HEAD "16 " VIEW2_BODY
#define VIEW2_FLANGE VIEW2_HEAD VIEW2_BODY

const Step gh6View236{run<IVTAGH6KT1_VIEW236>, "16 97"};
const Step gh1View236{run<IVTAGH1KT1_VIEW236>, kView236};
const Step gh1View3Sil{run<IVTAGH1KT1_VIEW3_SIL>, kView3Sil};
const Step gh1View4Sil{run<IVTAGH1KT1_VIEW4_SIL>, kView4Sil};

const Family kFamilies[] = {
    {"IVTAGH7KT1",
     {{6, 1, false, {0, 0, 0, 0, 0, 92, 0, 93, 94, 95, 96, 97, 98}}, PlainHub13, blindHoles<93>, 93},
     {IVTAGH7KT1_VIEW11, IVTAGH7KT1_VIEW13},
     {{},
      {},
      {{run<IVTAGH7KT1_VIEW2>, VIEW2_KT1 " 93-96 98"}, gh1View236},
      {{run<IVTAGH1KT1_VIEW3>, kView3}, gh1View236, kRaise, gh1View3Sil},
      {{body4<IVTAGH7KT1_VIEW4>, "92 " BODY4 " 93 94 96 97"},
       {run<IVTAGH1KT1_VIEW4_B>, "33 29 30 16"},
       kRaise,
       gh1View4Sil},
      {{run<IVTAGH7KT1_VIEW5>,
        "89 18 19 27 36 62 15 63 61 45 17 47 44 37 46 83 35 53 54 52 55 56 24 26 22 23 25 "
        "93 94 96 97"}},
      {{body6<IVTAGH1KT1_VIEW6>, kView6}, gh1View236}}},
    {"IVTAGH8KT1",
     {{8, 1, true, {0, 0, 0, 0, 0, 92, 97, 98, 99, 100, 101, 102, 103}}, FlangeHub13, blindHoles<98>, 98},
     {IVTAGH8KT1_VIEW11, IVTAGH8KT1_VIEW13},
     {{},
      {},
      {{run<IVTAGH8KT1_VIEW2>, VIEW2_FLANGE " 97-101 103"}, gh6View236, gh1View236},
      {{run<IVTAGH6KT1_VIEW3>, kView3Flange}, gh6View236, gh1View236, kRaise, gh1View3Sil},
      {{body4<IVTAGH7KT1_VIEW4>, "92 " BODY4 " 98 99 101 102"},
       {run<IVTAGH6KT1_VIEW4>, "33 29 30 16 93-96"},
       kRaise,
       gh1View4Sil},
      {{run<IVTAGH7KT1_VIEW5>,
        "89 18 19 27 36 62 15 63 61 45 17 47 44 37 46 83 35 53 54 52 55 56 24 26 22 23 25 "
        "98 99 101 102"}},
      {{body6<IVTAGH6KT1_VIEW6>, kView6Flange}, gh6View236, gh1View236}}},
    {"IVTAGH1KT2",
     {{1, 2, false, {0, 0, 0, 0, 0, 95}}, PlainHub13, nullptr},
     {IVTAGH1KT2_VIEW11, IVTAGH1KT2_VIEW13},
     {{},
      {},
      {{run<IVTAGH1KT2_VIEW2>, VIEW2_KT1 " 76 78 40 42 95"},
       {run<IVTAGH1KT2_VIEW2_B>, "14 64 75 74 72 33 30 73 92 41 43 81 95"}},
      {{run<IVTAGH1KT1_VIEW3>, kView3},
       {run<IVTAGH1KT2_VIEW3>, "14 64 75 74 72 33 30 73 92 41 43 81 95"},
       kRaise,
       gh1View3Sil},
      {{hubEndArc<93>, ""},
       {body4<IVTAGH1KT1_VIEW4>, "95 " BODY4},
       {run<IVTAGH1KT2_VIEW4>, "33 29 30 16 17 46 90 93"},
       kRaise,
       gh1View4Sil,
       {run<IVTAGH1KT2_VIEW4_B>, "48 17 46 90 41 94 49 91 43 79"}},
      {{run<IVTAGH1KT1_VIEW5>, kView5}},
      {{body6<IVTAGH1KT1_VIEW6>, kView6}, {run<IVTAGH1KT2_VIEW6>, "14 64 75 74 72 33 30 73 92 41 43 81"}}}},
    {"IVTAGH7KT2",
     {{6, 2, false, {0, 0, 0, 0, 0, 92, 0, 93, 94, 95, 96, 97, 98}}, PlainHub13, blindHoles<93>, 93},
     {IVTAGH7KT2_VIEW11, IVTAGH7KT2_VIEW13},
     {{},
      {},
      {{run<IVTAGH7KT2_VIEW2>, VIEW2_KT1 " 76 78 40 42 92-96 98"},
       {run<IVTAGH1KT2_VIEW2_B>, "14 64 75 74 72 33 30 73 99 41 43 81 92"}},
      {{run<IVTAGH1KT1_VIEW3>, kView3},
       {run<IVTAGH1KT2_VIEW3>, "14 64 75 74 72 33 30 73 99 41 43 81 92"},
       kRaise,
       gh1View3Sil},
      {{hubEndArc<100>, ""},
       {body4<IVTAGH7KT1_VIEW4>, "92 " BODY4 " 93 94 96 97"},
       {run<IVTAGH1KT2_VIEW4>, "33 29 30 16 17 46 90 100"},
       kRaise,
       gh1View4Sil,
       {run<IVTAGH1KT2_VIEW4_B>, "48 17 46 90 41 101 49 91 43 79"}},
      {{run<IVTAGH7KT1_VIEW5>,
        "89 18 19 27 36 62 15 63 61 45 17 47 44 37 46 83 35 53 54 52 55 56 24 26 22 23 25 "
        "93 94 96 97"}},
      {{body6<IVTAGH1KT1_VIEW6>, kView6}, {run<IVTAGH1KT2_VIEW6>, "14 64 75 74 72 33 30 73 99 41 43 81"}}}},
    {"IVTAGH6KT2",
     {{7, 2, true, {0, 0, 0, 0, 0, 92, 97}}, FlangeHub13, nullptr},
     {IVTAGH6KT2_VIEW11, IVTAGH6KT2_VIEW13},
     {{},
      {},
      {{run<IVTAGH6KT2_VIEW2>, VIEW2_FLANGE " 97 40 42"},
       gh6View236,
       {run<IVTAGH6KT2_VIEW23>, "14 64 75 74 72 33 30 73 98 41 43 81 92 97"}},
      {{run<IVTAGH6KT1_VIEW3>, kView3Flange},
       gh6View236,
       {run<IVTAGH6KT2_VIEW23>, "14 64 75 74 72 33 30 73 98 41 43 81 92 97"},
       kRaise,
       gh1View3Sil},
      {{hubEndArc<99>, ""},
       {body4<IVTAGH1KT1_VIEW4>, "92 " BODY4},
       {run<IVTAGH6KT2_VIEW4>, "33 29 30 16 17 46 90 99 93-96"},
       kRaise,
       gh1View4Sil,
       {run<IVTAGH1KT2_VIEW4_B>, "48 17 46 90 41 100 49 91 43 79"}},
      {{run<IVTAGH1KT1_VIEW5>, kView5}},
      {{body6<IVTAGH6KT1_VIEW6>, kView6Flange},
       gh6View236,
       {run<IVTAGH6KT2_VIEW6>, "14 64 75 74 72 33 30 73 98 41 43 81 97"}}}},
    {"IVTAGH8KT2",
     {{8, 2, true, {104, 105, 0, 0, 0, 92, 97, 98, 99, 100, 101, 102, 103}}, FlangeHub13, blindHoles<98>, 98},
     {IVTAGH8KT2_VIEW11, IVTAGH8KT2_VIEW13},
     {{},
      {},
      {{run<IVTAGH8KT2_VIEW2>, VIEW2_FLANGE " 97-101 103 40 42"},
       gh6View236,
       {run<IVTAGH6KT2_VIEW23>, "14 64 75 74 72 33 30 73 104 41 43 81 92 97"}},
      {{run<IVTAGH6KT1_VIEW3>, kView3Flange},
       gh6View236,
       {run<IVTAGH6KT2_VIEW23>, "14 64 75 74 72 33 30 73 104 41 43 81 92 97"},
       kRaise,
       gh1View3Sil},
      {{hubEndArc<105>, ""},
       {body4<IVTAGH7KT1_VIEW4>, "92 " BODY4 " 98 99 101 102"},
       {run<IVTAGH6KT2_VIEW4>, "33 29 30 16 17 46 90 105 93-96"},
       kRaise,
       gh1View4Sil,
       {run<IVTAGH1KT2_VIEW4_B>, "48 17 46 90 41 106 49 91 43 79"}},
      {{run<IVTAGH7KT1_VIEW5>,
        "89 18 19 27 36 62 15 63 61 45 17 47 44 37 46 83 35 53 54 52 55 56 24 26 22 23 25 "
        "98 99 101 102"}},
      {{body6<IVTAGH6KT1_VIEW6>, kView6Flange},
       gh6View236,
       {run<IVTAGH6KT2_VIEW6>, "14 64 75 74 72 33 30 73 104 41 43 81 97"}}}},
};

const Family& familyNamed(std::string_view code) {
    for (const Family& f : kFamilies)
        if (code == f.code) return f;
    throw PartFault(std::string("no dispatch table for ") + std::string(code));
}

void detailed(const char* code, int32_t* origin, RootRequest& r) {
    gh1::DetailedModel(origin, r, familyNamed(code).models.detailed);
}
// The blind holes are V(first + 3) across: a hole of no diameter is no cylinder, and the housing
// sections it should cut come out without a solid; view 2 draws them end-on as threads of that
// diameter. Refused on behalf of `routine` before anything is built or drawn.
void checkBlindHoles(const char* routine, RootRequest& r, int32_t first) {
    if (first == 0) return;
    const int32_t k = first + 3;
    if (!(r.V(k) > 0))
        Refuse(routine,
               "the blind holes' diameter V(" + std::to_string(k) + ") = " + Num(r.V(k)) + " must be greater than 0");
}

void simplified(const char* code, int32_t* origin, RootRequest& r) {
    const Models& m = familyNamed(code).models;
    checkBlindHoles("IVTAGH7KT1_SOLID13", r, m.blindHolesFrom);
    gh1::Model13(origin, r, m.hub13, m.housing13);
}

}  // namespace

void IVTAGH7KT1_VIEW11(int32_t* origin, RootRequest& r) { detailed("IVTAGH7KT1", origin, r); }
void IVTAGH7KT1_VIEW13(int32_t* origin, RootRequest& r) { simplified("IVTAGH7KT1", origin, r); }
void IVTAGH8KT1_VIEW11(int32_t* origin, RootRequest& r) { detailed("IVTAGH8KT1", origin, r); }
void IVTAGH8KT1_VIEW13(int32_t* origin, RootRequest& r) { simplified("IVTAGH8KT1", origin, r); }
void IVTAGH1KT2_VIEW11(int32_t* origin, RootRequest& r) { detailed("IVTAGH1KT2", origin, r); }
void IVTAGH1KT2_VIEW13(int32_t* origin, RootRequest& r) { simplified("IVTAGH1KT2", origin, r); }
void IVTAGH7KT2_VIEW11(int32_t* origin, RootRequest& r) { detailed("IVTAGH7KT2", origin, r); }
void IVTAGH7KT2_VIEW13(int32_t* origin, RootRequest& r) { simplified("IVTAGH7KT2", origin, r); }
void IVTAGH6KT2_VIEW11(int32_t* origin, RootRequest& r) { detailed("IVTAGH6KT2", origin, r); }
void IVTAGH6KT2_VIEW13(int32_t* origin, RootRequest& r) { simplified("IVTAGH6KT2", origin, r); }
void IVTAGH8KT2_VIEW11(int32_t* origin, RootRequest& r) { detailed("IVTAGH8KT2", origin, r); }
void IVTAGH8KT2_VIEW13(int32_t* origin, RootRequest& r) { simplified("IVTAGH8KT2", origin, r); }

namespace {

bool ribbedFamilyDispatch(RootRequest& r) {
    const Family& f = familyNamed(r.row->root);
    if (r.view < 1 || r.view > 6) return false;
    gh1::RequireViewValues(r);
    // The views of a hub without its rib plates leave them out, as the models do.
    const gh1::ViewsWithoutRibPlates noPlates(r);
    if (r.view != 1 || r.mode != 1) {
        const std::string routine = std::string(f.code) + (r.view == 1 ? "_SOLID13" : "_VIEW" + std::to_string(r.view));
        gh1::RequireFootHolePlaces(routine.c_str(), r, f.models.detailed);
    }
    if (r.view == 1) {
        int32_t origin = Origin3d();
        f.drivers[r.mode == 1 ? 0 : 1](&origin, r);
        return true;
    }
    if (r.view == 2) checkBlindHoles((std::string(f.code) + "_VIEW2").c_str(), r, f.models.blindHolesFrom);
    for (const Step& s : f.views[r.view]) {
        if (s.routine)
            s.routine(r, valuesOf(r, s.values));
        else
            r.nextViewValue();
    }
    return true;
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH7KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH7KT1", control, values, texts, status, nullptr, tivrend::ta::ribbedFamilyDispatch);
}
void IVTAGH8KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH8KT1", control, values, texts, status, nullptr, tivrend::ta::ribbedFamilyDispatch);
}
void IVTAGH1KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH1KT2", control, values, texts, status, nullptr, tivrend::ta::ribbedFamilyDispatch);
}
void IVTAGH7KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH7KT2", control, values, texts, status, nullptr, tivrend::ta::ribbedFamilyDispatch);
}
void IVTAGH6KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH6KT2", control, values, texts, status, nullptr, tivrend::ta::ribbedFamilyDispatch);
}
void IVTAGH8KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH8KT2", control, values, texts, status, nullptr, tivrend::ta::ribbedFamilyDispatch);
}
