// Fuzz target: an icon file (block 2 of a catalog entry) through the icon list, the view
// options, and every record's item data through the icon grid's line drawings and word wrap.
#include <cstddef>
#include <cstdint>
#include <span>

#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/icon_grid.h"
#include "meru/viewer/icon_list.h"
#include "meru/viewer/viewer_ui.h"

using namespace meru::viewer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HeadlessUi ui(false);
    ScopedViewerUi scoped(ui);
    CappIconList icons;
    if (!icons.LoadIconData("FUZZ", std::span<const uint8_t>(data, size))) return 0;
    icons.SelectIcons("MAINPART");
    IconViewOptions options;
    for (int n = 0; icons.GetIconViewOptions(n, options) && n < 64; ++n) {
    }
    TextWidth width = [](std::string_view s) { return static_cast<int>(s.size()) * 7; };
    for (int type = 0; type < kIconTypes; ++type) {
        for (const auto& r : icons.records(type)) {
            std::string text;
            if (ClassifyItem(r.data, r.name, text) == ItemKind::LineDrawing)
                LineDrawingPieces(r.data, {3, 3, 63, 63});
            else
                WrapText(text, 50, width);
            FindIconForText(icons, r.name);
        }
    }
    return 0;
}
