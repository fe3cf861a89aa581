// Drawing the document's 2D drawing on a surface: every node by kind through the chain of
// drawing transforms, with the drawing's colour table, pens, brushes and a small font cache.
// The window, the printer page and the clipboard picture all draw through DrawDrawing.
#pragma once
#include <array>

#include "meru/viewer/draw_surface.h"
#include "meru/viewer/drawing_transform.h"

namespace meru::viewer {

// Up to ten fonts keyed by cell height and escapement, newest first (one only for a metafile).
class FontCache {
public:
    static constexpr int kSize = 10;
    // The font for the key, made on the surface when it is not cached (the oldest is deleted).
    int fontFor(DrawSurface& s, const FontKey& key, bool metafile);
    void clear(DrawSurface& s);

private:
    struct Entry {
        int font = 0;
        FontKey key{};
    };
    std::array<Entry, kSize> entries_{};
};

// What one drawing works with besides the transform chain.
struct DrawContext {
    DrawSurface& surface;
    FontCache fonts;
    std::array<Rgb, 8> colours{};  // the table, indexed by colour - 1
    Brush drawingBrush{};          // the brush chosen for the drawing
    bool fill = false;
    bool metafile = false;
    int depth = 0;  // insert nesting

    explicit DrawContext(DrawSurface& s) : surface(s) {}
};

// The screen's background behind the drawing.
inline constexpr Rgb kDrawingBackground{71, 128, 190};

// The table colour of a drawing colour: (colour - 1) modulo 8.
Rgb TableColour(const DrawContext& dc, int colour);

// A frozen layer (flag 1) or one that is off (a negative colour): its entities are not drawn, on
// the screen and in the clipboard's picture, and not exported (the clipboard block, the MegaCAD
// macro); a DXF file keeps them with the layer's state.
bool HiddenLayer(const DrawingNode* layer);

void DrawNode(DrawContext& dc, const DrawingNode* node, DrawingTransform& t);

// Draws the document with its own transform (set by the view's UpdateTransform or by the
// clipboard picture).
void DrawDrawing(DrawingDocument& doc, DrawSurface& surface);

}  // namespace meru::viewer
