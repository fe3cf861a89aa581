// The forms in which the 2D export hands the document's drawing to a CAD system through the
// clipboard: the "MeruTessaron" block of geometry records for the CAD add-ons (layout in
// viewer/doc/src/clipboard_block.md), the "PicturesByPCVector" command text, the "MeruTessaron-DXF"
// bytes and the drawing's picture as SVG (in place of the metafile). Each builder answers the
// bytes to place on the clipboard, or nothing on failure.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/viewer/prefs.h"
#include "tessaron/drawing_document.h"

namespace meru::viewer {

// Registered clipboard format names.
constexpr const char* kClipboardBlockFormat = "MeruTessaron";
constexpr const char* kPpcVectorFormat = "PicturesByPCVector";
constexpr const char* kDxfClipboardFormat = "MeruTessaron-DXF";
constexpr const char* kSvgClipboardFormat = "image/svg+xml";

// The "MeruTessaron" block for a 2D CAD system 1-10 or 12-14 (nothing for another number).
// partTexts: one text per part of the drawing, the first part's first (each part marker node
// begins the geometry of the next part).
std::optional<std::string> BuildClipboardBlock(const DrawingDocument& drawing,
                                               const std::vector<std::string>& partTexts, int cadSystem,
                                               const CappPrefs& prefs);

// Appends the BOM lines of one part text ("identification 0x01 field 0x01 ...") to out: a line
// "<prefix><field name>=<value>" per non-empty field, separated by line feeds; a text without
// separators gives "<prefix>standard=<text>".
void FormatBomFields(std::string_view partText, std::string_view prefix, std::string& out);

}  // namespace meru::viewer

namespace meru::viewer {

// The machine settings of Pictures by PC.
constexpr const char* kPpcSettingsKey = "Software\\Meru\\Tessaron\\PicturesByPC";

// The Pictures by PC font of the vector text: name, factor and the height and width of each
// character code, from the machine settings "Software\Meru\Tessaron\PicturesByPC" ("FontName",
// "FontFactor", and "FontHeight" and "FontSize" as 256 little-endian 16-bit values written in
// hexadecimal). A missing key shows text 592 and keeps every default; a missing or malformed
// value shows text 593 and keeps the defaults of that value and those after it.
struct PpcFontSettings {
    std::string name = "simple";
    double factor = 0.125;
    std::vector<uint16_t> heights = std::vector<uint16_t>(256, 256);
    std::vector<uint16_t> widths = std::vector<uint16_t>(256, 256);
};
PpcFontSettings ReadPpcFontSettings();

// The "PicturesByPCVector" command text (NUL-terminated), with the font settings read.
std::optional<std::string> BuildPpcVectorText(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                                              const CappPrefs& prefs);
std::string PpcVectorText(const DrawingDocument& drawing, const std::vector<std::string>& partTexts,
                          const CappPrefs& prefs, const PpcFontSettings& font);

}  // namespace meru::viewer

namespace meru::viewer {

// The "MeruTessaron-DXF" bytes: the drawing written as ASCII DXF with 12 decimals to a
// temporary file, read back and deleted. A failed write shows text 544 and goes on; nothing
// when no temporary file can be made or it cannot be read.
std::optional<std::string> BuildDxfClipboardData(DrawingDocument& drawing);

// The drawing's picture as SVG, true to its proportions (in place of the metafile): a frame of
// the view extents scaled by a power of two to at most 327 mm, the drawing drawn into it through
// the document's drawing routine with the metafile flag. The document's transform and flag word
// are restored. Nothing for view extents without a positive size.
std::optional<std::string> CreateDrawingMetafile(DrawingDocument& drawing);

}  // namespace meru::viewer
