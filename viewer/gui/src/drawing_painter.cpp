// The drawing view's painting until the drawing core paints through its surface interface:
// lines, circles, arcs, polyline segments, traces and faces in the colours of the colour table.
#include "meru/viewer/gui/drawing_painter.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

namespace meru::viewer::gui {
namespace {

const wxColour kBackground(71, 128, 190);

// Colour numbers count from 1 and repeat after eight: 1 is red, and 9 gives (9 - 1) % 8 = 0, red
// again. 0 is taken as 8, the last entry, black. The printer gets black whatever the number.
wxColour tableColour(int colour, bool printer) {
    static const unsigned char rgb[8][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
                                            {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {0, 0, 0}};
    if (printer) return *wxBLACK;
    if (colour == 0) colour = 8;
    const unsigned char* c = rgb[(colour - 1) % 8];
    return wxColour(c[0], c[1], c[2]);
}

// Turns drawing coordinates into device pixels. Drawing y grows upwards and device y downwards, so
// y is measured from max. With min (0, 0), max (10, 5), s = 2, ox = 3 and oy = 4, the point (10,
// 0) lands on (3 + 20, 4 + 10) = (23, 14).
struct Mapping {
    DxfPoint min, max;
    double s;
    long ox, oy;
    wxPoint operator()(const DxfPoint& p) const {
        return wxPoint(int(ox + std::lround((p.x - min.x) * s)), int(oy + std::lround((max.y - p.y) * s)));
    }
};

void arc(wxDC& dc, const Mapping& m, const DxfPoint& c, double r, double a0, double a1) {
    // Angles are in radians and run anticlockwise. An arc from 5.5 to 1.0 crosses zero, so its end
    // becomes about 7.28 and the sweep about 1.78.
    if (a1 < a0) a1 += 2 * M_PI;
    // About 16 chords per radian: a full circle gets int(100.5) = 100. The lower limit keeps n
    // above zero for the division below, the upper one bounds the work.
    int n = std::clamp(int((a1 - a0) * 16), 2, 200);
    wxPoint prev = m({c.x + r * std::cos(a0), c.y + r * std::sin(a0), 0});
    for (int i = 1; i <= n; ++i) {
        double a = a0 + (a1 - a0) * i / n;
        wxPoint p = m({c.x + r * std::cos(a), c.y + r * std::sin(a), 0});
        dc.DrawLine(prev, p);
        prev = p;
    }
}

void node(wxDC& dc, const Mapping& m, const DrawingNode* n) {
    switch (n->kind) {
    case dk::Line: {
        auto* l = static_cast<const DxfLineNode*>(n);
        dc.DrawLine(m(l->start), m(l->end));
        break;
    }
    case dk::Circle: {
        auto* c = static_cast<const DxfCircleNode*>(n);
        arc(dc, m, c->centre, c->radius, 0, 2 * M_PI);
        break;
    }
    case dk::Arc: {
        auto* a = static_cast<const DxfArcNode*>(n);
        arc(dc, m, a->centre, a->radius, a->startAngle, a->endAngle);
        break;
    }
    case dk::Vertex: {
        auto* v = static_cast<const DxfVertexNode*>(n);
        // Each vertex draws the segment to its successor; the last one has none and draws nothing.
        if (v->nextVertex) dc.DrawLine(m(v->point), m(v->nextVertex->point));
        break;
    }
    case dk::Trace:
    case dk::Face3d: {
        auto* t = static_cast<const DxfTraceNode*>(n);
        wxPoint pts[4] = {m(t->corner[0]), m(t->corner[1]), m(t->corner[2]), m(t->corner[3])};
        // PaintDrawing has set a transparent brush, so only the outline appears.
        dc.DrawPolygon(4, pts);
        break;
    }
    default: break;
    }
}

}  // namespace

// Fits the extents into 95 % of the view and centres them. A view of 800 x 600 and a drawing of
// 400 x 100 give sx = 2 and sy = 6, so the scale is 1.9 and the offsets are (800 - 760) / 2 = 20
// and (600 - 190) / 2 = 205.
void FitDrawing(ViewGeometry& g, const DxfPoint& min, const DxfPoint& max) {
    const double dx = max.x - min.x, dy = max.y - min.y;
    const double sx = dx > 0 ? g.viewWidth / dx : 1e-10;
    const double sy = dy > 0 ? g.viewHeight / dy : 1e-10;
    g.scale = 0.95 * std::min(sx, sy);
    g.offsetX = (g.viewWidth - dx * g.scale) / 2;
    g.offsetY = (g.viewHeight - dy * g.scale) / 2;
}

void PaintDrawing(wxDC& dc, const DrawingDocument& doc, const DxfPoint& min, const DxfPoint& max,
                  const ViewGeometry& g, bool printer) {
    if (!printer) {
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The zoom factor multiplies the offsets as well as the scale, so the picture grows from the
    // view's top left corner.
    Mapping m{min, max, g.scale * g.zoomFactor, std::lround(g.offsetX * g.zoomFactor),
              std::lround(g.offsetY * g.zoomFactor)};
    if (!printer) {
        // The drawing's origin.
        dc.SetPen(wxPen(*wxWHITE, 1));
        wxPoint o = m({0, 0, 0});
        // The arms towards positive x and y are twice as long as the others, which shows the
        // direction of the axes.
        dc.DrawLine(o.x - 6, o.y, o.x + 12, o.y);
        dc.DrawLine(o.x, o.y + 6, o.x, o.y - 12);
    }
    int current = -1;
    for (const DrawingNode* n = doc.entities; n; n = n->next) {
        int colour = n->colour;
        // A run of entities in one colour shares its pen; a new one is made only when the colour
        // changes.
        if (colour != current) {
            dc.SetPen(wxPen(tableColour(colour, printer), printer ? 1 : 1));
            current = colour;
        }
        node(dc, m, n);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

}  // namespace meru::viewer::gui
