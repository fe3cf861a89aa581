// The frame every SD view routine draws in: the defaults it is given, the global hidden-line mode
// saved and set for the view, then one view value higher for what lies in front (screws, the jaws'
// end face), both put back at the end.
#pragma once
#include <cstdint>

#include "draw2d.h"

namespace tivrend::sy::sd {

class ViewFrame {
public:
    ViewFrame(int32_t W, int32_t F, int32_t hiddenMode);
    void raise();
    void finish();

private:
    int32_t saved_ = 0;
};

}  // namespace tivrend::sy::sd
