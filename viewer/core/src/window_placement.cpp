/*
 * Converts a window placement to and from a six-number record and works out how the window first
 * appears. Without a stored placement only the given show command is passed on.
 */
#include "meru/viewer/window_placement.h"

#include <algorithm>

namespace meru::viewer {

std::optional<WindowPlacement> WindowPlacement::FromRecord(const std::vector<int32_t>& r) {
    if (r.size() != 6) return std::nullopt;
    return WindowPlacement{r[0], r[1], r[2], r[3], r[4], r[5]};
}

std::vector<int32_t> WindowPlacement::ToRecord() const { return {left, top, right, bottom, showCmd, flags}; }

InitialShow InitialShowWindow(const std::optional<WindowPlacement>& stored, int32_t givenShowCmd, int screenWidth,
                              int screenHeight, bool quiet) {
    if (!stored) return {std::nullopt, givenShowCmd};
    WindowPlacement p = *stored;
    // Right and bottom are cut first because left and top are then held against them: on a 1280
    // wide screen, 1300 to 1600 becomes 1280 to 1280.
    p.right = std::min(p.right, screenWidth);
    p.bottom = std::min(p.bottom, screenHeight);
    p.left = std::min(p.left, p.right);
    p.top = std::min(p.top, p.bottom);
    if (givenShowCmd != kShowNormal) p.showCmd = givenShowCmd;
    // Comes last so that it overrides both the stored position and the given command.
    if (quiet) {
        p.left = screenWidth;
        p.top = screenHeight;
        p.right = screenWidth + 200;
        p.bottom = screenHeight + 100;
        p.showCmd = kShowHide;
    }
    return {p, p.showCmd};
}

}  // namespace meru::viewer
