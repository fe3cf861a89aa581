// The texts of the offset and rotation dialog: its edit fields (written with "%8.2f", read back
// as decimal numbers) and its labels from the interface-text table.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "launcher/element_check.h"
#include "launcher/settings.h"

namespace meru::launcher {

// The six edit fields in the order offset x, y, z, rotation x, y, z.
using PlacementFields = std::array<std::string, 6>;

// One value as an edit field shows it: width 8, two decimals, right-aligned ("    0.00").
std::string formatPlacementValue(double value);
// An edit field's text as a number: leading blanks skipped, reading stops at the first character
// that does not belong to a decimal number ("12,5" gives 12); no number gives 0. Never fails.
double parsePlacementValue(std::string_view text);

PlacementFields placementToFields(const Placement& p);
Placement placementFromFields(const PlacementFields& fields);

// Caption, OK, Cancel, offset group, rotation group, x, y and z angle labels.
using PlacementLabels = std::array<std::string, 8>;
// The labels from interface texts 9, 2, 8, 10, 19, 23, 24 and 25; a missing text is empty.
// Without an interface-text file (the outside module ships it) the labels are built-in texts.
PlacementLabels placementLabels(const InterfaceTexts& texts);

}  // namespace meru::launcher
