// The frame that the roots of the table-driven series follow (the motor and motor add-on
// families, the TA gear units): the view code, the part's 2D set, the values and BOM texts of the
// request, the mode check, the information record (a BOM point in 3D, an information entity in
// 2D), the optional hidden-line bracket and the hand-over to the family's dispatch. What differs
// from root to root is one row of its series' table.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend {

// a * V(ka) + b * V(kb): an offset of the records as the tables write it (k = 0: no term).
struct Linear {
    int32_t ka = 0;
    double a = 0;
    int32_t kb = 0;
    double b = 0;
    double operator()(const Values& v) const;
};

constexpr Linear None{};
constexpr Linear Half(int32_t k, double sign = -1) { return {k, 0.5 * sign}; }
constexpr Linear Of(int32_t k, double a, int32_t kb = 0, double b = 0) { return {k, a, kb, b}; }

struct RootRow {
    const char* root;   // the family's code, the name of its root
    const char* set2d;  // the 2D set's name, `setLength` characters (trailing blanks included)
    int32_t setLength;
    const char* set3d;         // the name the 3D drivers open their set under ("" none)
    int32_t lastValue;         // the values are V(11) .. V(lastValue)
    int32_t firstBomText;      // the six BOM texts from PartTexts(firstBomText) on
    bool modeTwo;              // modes 1, 2 and 3 (else 1 and 3)
    Linear bomDx, bomDy;       // the 3D BOM point
    Linear view3, view6;       // dy of the information entity in views 3 and 6
    Linear view2457;           // dy in views 2, 4, 5 and 7
    bool bracket;              // the hidden-line bracket
    bool moveEveryView;        // the information entity is moved by view2457 in every 2D view
    bool bomInModeTwo = true;  // view 1 in mode 2 writes the BOM point (else the information entity)
    Linear bomDz = None;       // the 3D BOM point's offset along z
    // The view code is taken whole (11 and 13 the models, 21 .. 71 the views; no mode check):
    // PartStatus 0 on entry, the BOM point for 11 and 13 only, the information entity for every
    // other code, moved only for the codes 21 .. 71.
    bool wholeCode = false;
};

// One request as the family's dispatch sees it.
class RootRequest {
public:
    const RootRow* row = nullptr;
    Values v;          // V(11) .. V(lastValue)
    int32_t code = 0;  // PartControl(2) whole
    int32_t view = 0, mode = 0;
    int32_t refusal = 0;  // a status the dispatch answers instead of drawing (1, 2 ...)
    int32_t origin = 0;   // the 2D origin point A
    int32_t width = 1, font = 1;
    int32_t points[4]{};    // construction points the family's prepare step makes
    char* texts = nullptr;  // the request's PartTexts
    double V(int32_t k) const { return v(k); }
    // Adds 1 to the view value of what follows (DEFRVL), counted so that the bracket takes it back.
    void nextViewValue();

private:
    friend void RunRoot(const RootRow&, int32_t*, double*, char*, int32_t*, void (*)(RootRequest&),
                        bool (*)(RootRequest&));
    double viewValueTotal_ = 0;
};

// The whole frame for the root of the row. `prepare` (may be null) makes the family's
// construction points after the origin and before the bracket; `dispatch` draws or builds the
// request and answers false for a view or mode the family does not serve (PartStatus 3).
void RunRoot(const RootRow& row, int32_t* control, double* values, char* texts, int32_t* status,
             void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&));

// The 3D origin the dispatch makes before a model: PNT_CARTESIAN_ABSOLUTE(0, 0, 0).
int32_t Origin3d();

// REFPOS with identifiers 0: moves and turns the active system by the six doubles.
void TurnSystem(double a, double b, double c);

}  // namespace tivrend
