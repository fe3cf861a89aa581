// CappDrawView: the window of the document's 2D drawing. The fit, the zoom in seven steps of 1.2
// and the drawing transform are the drawing core's (DrawViewCore); the window feeds it the client
// size and scroll position, applies the scroll sizes it answers, and paints the document's
// drawing through a surface over its device context. Printing fits the drawing to one page.
#pragma once
#include <wx/print.h>
#include <wx/scrolwin.h>

#include "meru/viewer/draw_view.h"
#include "meru/viewer/gui/main_frame.h"

namespace meru::viewer {
class CappDoc;
}

namespace meru::viewer::gui {

class CappDrawView : public wxScrolledCanvas, public FrameView {
public:
    CappDrawView(wxWindow* parent, CappDoc& doc);

    // FrameView
    ViewKind kind() const override { return ViewKind::Drawing; }
    wxWindow* window() override { return this; }
    ViewCommandState updateCommand(int id) override;
    bool onCommand(int id) override;
    void onUpdate(int hint) override;

    // Zoom: step 0 fits the whole drawing (level 0), +1 zooms in, -1 out; levels 0 to 7.
    void SetZoom(int step);
    int zoomLevel() const { return core_.m_ZoomLevel; }
    const DrawViewCore& core() const { return core_; }

    // Prints the drawing fitted to one page through the toolkit's printing (with its dialog when
    // prompt is set). Without prompt, print data in file mode writes the page as the PDF file it
    // names. False when nothing was printed (an empty drawing, a failure, a cancelled dialog).
    bool Print(const wxPrintData& data, bool prompt);

private:
    friend class DrawPrintout;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    bool hasDrawing() const;

    CappDoc& doc_;
    DrawViewCore core_;
};

}  // namespace meru::viewer::gui
