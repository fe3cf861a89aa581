// The procedure that every root of the TE gear-unit series follows: the set, the values and BOM
// texts of the request, the information record (a BOM point in 3D, an information entity in 2D)
// and the hand-over to the family's view routine or 3D driver.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::te {

// The values of the request that a family's routines read, by element (1-based, V(11) on).
struct Request {
    Values v;  // the family's values: V(11) to V(n) without the skipped ones
    int32_t view = 0;
    int32_t mode = 0;
    int32_t point2d = 0;  // the reference point P
    int32_t width = 1;
    int32_t font = 1;
    // With the hidden-line set-up: what the part has added to the global view value so far, which
    // the close takes back (null for a family without the set-up).
    double* viewValueAdded = nullptr;
    char* texts = nullptr;  // PartTexts of the request, for a family that reads a text value
    double V(int32_t k) const { return v(k); }
};

// Raises the global view value by 1 for what is drawn next (the second routine of a view), counted
// for the close.
void RaiseViewValue(const Request& r);

// The hidden-line set-up of a root: the global hidden-line mode 2 and the view value raised by 1
// while the part is drawn, both put back at the close. It comes before the reference point is made
// or after it.
// modeBeforeReferencePoint sets the mode only: the view routines raise the view value themselves
// (RaiseViewValue), and the close takes back what they added.
enum class HiddenLineSetUp { none, beforeReferencePoint, afterReferencePoint, modeBeforeReferencePoint };

// The BOM point's offset from the origin of the 3D model.
struct Offset3d {
    double dx = 0, dy = 0, dz = 0;
};

struct Family {
    const char* setName;  // setLength characters
    int lastValue;        // n: the values are V(11)..V(n), BOM texts T(n + 1)..T(n + 6)
    std::vector<int> skippedValues;
    double (*offsetA)(const Request&);      // information entity below P: views 2, 4, 5, 7
    double (*offsetB)(const Request&);      // views 3 and 6
    Offset3d (*bomOffset)(const Request&);  // the 3D BOM point
    // Draws or builds the request; false when the family does not serve the view.
    bool (*handOver)(const Request&);
    HiddenLineSetUp hiddenLines = HiddenLineSetUp::none;
    bool modesTwoAndFour = false;  // the family takes the modes 2 and 4 besides 1 and 3
    int32_t setLength = 10;
    bool modeFour = false;  // the family takes mode 4 besides 1 and 3, drawn in line width 3 and type 5
    // Rules the values of a 2D view keep (sizes it draws a line, circle or arc of, which it cannot
    // draw at 0), checked before the hand-over: "<name>_VIEW<view>: <rule>", the name the family's
    // own where it draws into another family's set.
    std::span<const ValueRule> viewRules = {};
    const char* name = nullptr;  // null: the set's name
};

// The whole procedure; writes PartStatus 3 for a request that the family does not serve.
void RunTeRoot(const Family& family, int32_t* control, double* values, char* texts, int32_t* status);

}  // namespace tivrend::te
