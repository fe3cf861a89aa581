// The 2D view's fit and zoom, without a window: the view's members, its scroll state and the
// three steps that fit the drawing into the view area, zoom it in seven steps of 1.2 and set the
// document's own drawing transform. The window (GUI) feeds in its client size and scroll
// position and applies the scroll sizes and position that come out.
#pragma once
#include "tessaron/drawing_document.h"

namespace meru::viewer {

struct DrawViewScroll {
    int width = 0, height = 0;  // scroll sizes; (0, 0) without scroll bars
    int x = 0, y = 0;           // scroll position
};

class DrawViewCore {
public:
    static constexpr int kMaxZoomLevel = 7;

    explicit DrawViewCore(DrawingDocument* document = nullptr) : document_(document) {}
    void setDocument(DrawingDocument* document) { document_ = document; }
    DrawingDocument* document() const { return document_; }

    // The window's client size (the view area at level 0).
    void setClientSize(double width, double height) { clientWidth_ = width, clientHeight_ = height; }

    // step 0 Zoom All, +1 in, -1 out; a level outside 0..7 leaves everything as it is.
    void SetZoom(int step);
    void FitDrawing();
    void UpdateTransform();

    // Command updates: "&Zoom All" and "Zoom &out" above level 0, "Zoom &in" below 7.
    bool canZoomAll() const { return m_ZoomLevel > 0; }
    bool canZoomIn() const { return m_ZoomLevel < kMaxZoomLevel; }
    bool canZoomOut() const { return m_ZoomLevel > 0; }

    bool m_Printing = false;
    double m_ZoomFactor = 1.0;
    double m_Scale = 1.0;
    int m_ZoomLevel = 0;
    double m_ViewWidth = 0, m_ViewHeight = 0;
    double m_OffsetX = 0, m_OffsetY = 0;
    DrawViewScroll scroll;

private:
    DrawingDocument* document_;
    double clientWidth_ = 0, clientHeight_ = 0;
};

}  // namespace meru::viewer
