// The profile value "APPNAME" (key "Software\\Meru\\Tessaron\\TESSARON" of the user's settings):
// the program that the CAD add-ons start. The viewer writes its own path there unless the value
// already names the catalog program or the viewer itself.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "meru/config.h"

namespace meru::viewer {

constexpr std::string_view kProfileKey = "Software\\Meru\\Tessaron\\TESSARON";
constexpr std::string_view kAppNameValue = "APPNAME";

// Whether the viewer at ownPath should write itself over the current value.
bool AppNameNeedsWrite(const std::optional<std::string>& current, std::string_view ownPath);

// Applies the rule to the store and saves it when it changed. False only when saving failed.
bool RegisterAppName(config::Store& store, std::string_view ownPath);

}  // namespace meru::viewer
