// The hand-over to MegaCAD: the drawing and its BOM texts as a binary macro file in MegaCAD's
// record layout ("tessaron.mac" in the private per-user temporary folder), which MegaCAD is
// then asked to insert.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "meru/viewer/prefs.h"
#include "tessaron/drawing_document.h"

namespace meru::viewer {

// Writes the macro file for the drawing and its part texts and keeps its path in macroFile (a
// file named there before is deleted first). False after showing text 600 (no temporary
// folder), 603 (the file could not be written) or 602 (any other failure).
bool WriteMegaCadMacro(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                       const CappPrefs& prefs, std::string& macroFile);

// The file's bytes (the part of WriteMegaCadMacro that does not touch the disk).
std::string MegaCadMacroBytes(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                              const CappPrefs& prefs);

// The entity header's attribute word and layer and group bytes of a node.
struct MegaCadAttributes {
    uint16_t attributes = 0;
    uint8_t layer = 0, group = 0;
};
MegaCadAttributes SetMegaCadAttributes(const DrawingNode* node, const CappPrefs& prefs);

}  // namespace meru::viewer
