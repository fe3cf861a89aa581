// CappIconButton: the owner-drawn button that shows a CappIconGrid (the characteristic dialogs'
// icons and the part view dialog's view icons) in the icon colours of the preferences, and
// reports clicks by cell.
#pragma once
#include <functional>
#include <string>

#include <wx/control.h>

#include "meru/viewer/icon_grid.h"
#include "meru/viewer/rgb.h"

#include "meru/viewer/routines.h"

class wxScrollBar;

namespace meru::viewer {
class CappPrefs;
}

namespace meru::viewer::gui {

// The colours of a grid: drawing, cell background, selected cell's background.
struct IconColours {
    Rgb drawing{0, 0, 128}, background{166, 202, 240}, selected{0, 128, 0};
    static IconColours Of(const CappPrefs& prefs);
};

class CappIconButton : public wxControl {
public:
    CappIconButton(wxWindow* parent, int id, int rows, int columns, const wxSize& size, const IconColours& colours,
                   int screenWidth);

    CappIconGrid& grid() { return grid_; }
    // Gives a cell its item; the grid is drawn again.
    void SetItem(int cell, const std::string& data, const std::string& text);
    void SetSelectedCell(int cell);
    int selectedCell() const { return selected_; }
    // Marks every cell for redraw and paints again.
    void RedrawAll();

    // A click or double-click into a cell (not into a margin).
    std::function<void(int cell)> onClick;
    std::function<void(int cell)> onDoubleClick;

    wxSize DoGetBestSize() const override { return size_; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void layout();

    CappIconGrid grid_;
    IconColours colours_;
    wxSize size_;
    int screenWidth_;
    int selected_ = -1;
};

// Reports every scroll event of the bar as the core's scroll code and the thumb position.
void BindScrollCodes(wxScrollBar* bar, std::function<void(ScrollCode code, int thumb)> handler);

}  // namespace meru::viewer::gui
