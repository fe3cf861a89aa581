// The frame every SD view routine draws in: the defaults it is given, the global hidden-line mode
// saved and set for the view, then one view value higher for what lies in front (screws, the jaws'
// end face), both put back at the end.
#pragma once
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

class ViewFrame {
public:
    ViewFrame(int32_t W, int32_t F, int32_t hiddenMode);
    void raise();
    void finish();

private:
    int32_t saved_ = 0;
};

// The fronts of the side and plan views that the SD1 and SD2 families share. Their values from
// V(30) on stand `shift` places after IVSYSD1KT's (0 for the SD1 families, 2 for the SD2 ones);
// R is the view's point, the x axis along the body drawn s = +-1 times.

// A row screw's head seen from the side, drawn along +x (side > 0) or -x.
void screw(int32_t S, int32_t W, int32_t F, int side, double length, double diameter);
// Side views 2 and 7: the ring bolt on the boss at B, the outline's silhouette, both groups fixed,
// then one view value higher the four row screws at the face and the fifth from size 60 on, each
// where a head of its row stands on the plate (`heads`, frontHeadsMask of sd.h).
void sideViewFront(const Values& V, int shift, int32_t R, int side, int32_t B, int32_t outline, int32_t edges,
                   bool ring, int32_t W, int32_t F, ViewFrame& frame, int32_t heads);
// Plan views 3 and 6: the boss's thread end-on at B (view 3 without the ring bolt, on a boss of some
// height: bossStands), the centre line through C, the outline's silhouette, the groups fixed, then
// one view value higher the two screws whose heads stand on the plate (`heads`) and, in view 3,
// the ring bolt from above.
void planViewFront(const Values& V, int shift, int32_t R, int view, int32_t B, int32_t C, std::vector<int32_t> groups,
                   bool ring, bool bossStands, int32_t W, int32_t F, ViewFrame& frame, int32_t heads);

}  // namespace tivrend::sy::sd
