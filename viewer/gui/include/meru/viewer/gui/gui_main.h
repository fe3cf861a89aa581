// The viewer with windows. This header is free of wx, so that the program's main can choose
// between the windowed and the headless run.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace meru::viewer::gui {

// Whether a display can be opened (an X or Wayland display is named in the environment).
bool DisplayAvailable();

// Runs the viewer with its main window; the exit code as the headless run gives it, or nullopt
// when the display cannot be opened (nothing has run then).
std::optional<int> RunGui(const std::vector<std::string>& args);

}  // namespace meru::viewer::gui
