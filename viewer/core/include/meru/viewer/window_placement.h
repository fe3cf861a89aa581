// The main window's placement as the preferences keep it, and the first showing of the frame:
// a stored placement is clamped to the screen, the start's show command may override the stored
// one, and a q start keeps the window hidden beyond the screen's corner.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace meru::viewer {

// Show commands of a window.
enum ShowCommand : int32_t {
    kShowHide = 0,
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3,
};
inline constexpr int32_t kPlacementRestoreToMaximized = 2;

struct WindowPlacement {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // the normal position
    int32_t showCmd = kShowNormal;
    int32_t flags = 0;

    bool operator==(const WindowPlacement&) const = default;
    // The six-value record of the preferences; nullopt unless it holds exactly six values.
    static std::optional<WindowPlacement> FromRecord(const std::vector<int32_t>& record);
    std::vector<int32_t> ToRecord() const;
};

// What the first showing does: the placement to set (none: the window keeps the size it was
// created with) and the show command.
struct InitialShow {
    std::optional<WindowPlacement> placement;
    int32_t showCmd = kShowNormal;
};

// Without a stored placement: the given show command (also for a q start). With one: right and
// bottom clamped to the screen, then left and top to right and bottom; the stored show command
// unless the given one is other than normal; a q start moves the window to (screen width,
// screen height) - (+200, +100) and hides it.
InitialShow InitialShowWindow(const std::optional<WindowPlacement>& stored, int32_t givenShowCmd, int screenWidth,
                              int screenHeight, bool quiet);

}  // namespace meru::viewer
