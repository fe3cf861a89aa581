// What the SD8 view routines share: the views drawn under hidden lines (frame of the front views
// and of IVSYSD8KT4_VIEW6), the centre lines of a view, and the jaws' three contours seen from the
// side, which the front, top and bottom views of IVSYSD8KT4 draw alike.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "draw2d.h"

namespace tivrend::sy::sd8 {

// The global hidden-line mode 2 and the view value raised by 1 while the view is drawn; raise()
// lifts what follows by one more, finish() puts the mode back and takes back what was raised.
class HiddenView {
public:
    HiddenView();
    void raise();
    void finish();

private:
    draw2d::HiddenLines hidden_;
    double raised_ = 0;
};

// Lines in font 5 and width 2 (which stay the defaults) between the pairs of points.
void centreLines(std::initializer_list<std::pair<int32_t, int32_t>> ends);

// The jaws' contours seen from the side, between the face x = Lf and the end x = X: lines at
// y = S/2, 0.93 S/2 (the default width) and 0.69 S/2 (width 2), each turned with a fillet RF into
// a construction line to the axis point at the face. `members` are the lines and fillets to group
// (and mirror), `face` the axis point at the face and `ends` the lines' ends at the face.
struct JawContours {
    std::vector<int32_t> members;
    int32_t face;
    int32_t ends[3];
};
JawContours jawContours(int32_t R, double Lf, double X, double S, double RF);
// The end lines of the contours at the face, upper half, in font F and width 1.
void jawEndLines(const JawContours& j, int32_t F);

}  // namespace tivrend::sy::sd8
