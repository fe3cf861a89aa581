/*
 * Sets and puts back the global drawing state around an SD view, and refuses slot, hub, jaw and
 * boss sizes that do not fit one another.
 */
#include "sd_view_frame.h"

#include <cmath>
#include <string>

#include "sd.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {
void setHidden(int32_t mode) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &mode);
}
}  // namespace

ViewFrame::ViewFrame(int32_t W, int32_t F, int32_t hiddenMode) {
    draw2d::setDefaults(F, W);
    GETHID(&saved_);
    setHidden(hiddenMode);
}
void ViewFrame::raise() { draw2d::raiseLevel(1.0); }
// Must be called explicitly, after exactly one raise: it lowers by one step without checking that
// raise ran.
void ViewFrame::finish() {
    setHidden(saved_);
    draw2d::raiseLevel(-1.0);
}

void checkSlots(const char* routine, double V17, double V18) {
    // The negated test refuses NaN as well; slots of 0 or as wide as the hub pass.
    if (!(V17 >= 0 && V17 <= V18))
        Refuse(routine, "the slots V(17) = " + Num(V17) + " must lie within the hub V(18) = " + Num(V18));
}

void checkEndFace(const char* routine, double V17, double V18, double V19, double V26) {
    checkSlots(routine, V17, V18);
    if (!(V17 <= V19))
        Refuse(routine, "the slots V(17) = " + Num(V17) + " must lie within the jaws V(19) = " + Num(V19));
    // Strict, unlike the slots' limit: with V18 = 40 a boss of 40 is refused.
    if (!(V26 < V18))
        Refuse(routine, "the boss V(26) = " + Num(V26) + " must be narrower than the hub V(18) = " + Num(V18));
}

}  // namespace tivrend::sy::sd
