// The icon grid of the characteristic dialogs and the part view dialog, without drawing: cell
// geometry, hit testing, what a cell shows (product item, text, line drawing), the pixel points
// of line drawings and the word wrap of text cells. A front end draws what these compute.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

enum class ItemKind { Empty = 0, LineDrawing = 2, Text = 3, Product = 4 };

// What the item data of an icon shows: 0xFF 0xFF 0xFF 0xFF "TESSARON" the product item;
// 0xFF x4 and a text a text item (text receives it); other non-empty data a line drawing; no data
// the given text (text receives it).
ItemKind ClassifyItem(std::string_view data, std::string_view givenText, std::string& text);

// Line drawing: pairs (x, y) in per cent of the cell (y upwards), 255 and a pair starts a new line;
// ends at a zero byte or the end of the data. Pixel points: left + x*(10*width)/1000,
// bottom - y*(10*height)/1000. Lines of more than 126 points are split into pieces that continue
// from the previous piece's last point.
struct LinePiece {
    std::vector<Point> points;  // drawn as connected lines; the last point is also set as a pixel
};
std::vector<LinePiece> LineDrawingPieces(std::string_view data, const Rect& cell);

// Width of a text in pixels, as the front end's font measures it.
using TextWidth = std::function<int(std::string_view)>;
// Lines of a text cell, joined with "\r\n".
std::string WrapText(std::string_view text, int insetWidth, const TextWidth& width);
// Half the free height when the wrapped text is lower than the inset cell, else 0.
int VerticalTextOffset(int textHeight, int insetHeight);

// The part of the 100 x 100 product bitmap shown in a cell of the given side, and where.
struct ProductBlit {
    Rect source;  // in the bitmap
    Point at;     // top left in the cell
};
ProductBlit ProductItemBlit(int cellSide);

// One cell of the grid: its item (as given) and, once prepared, what it shows.
struct GridCell {
    std::string data;       // item data of the icon, empty for none
    std::string givenText;  // text shown when there is no data
    ItemKind kind = ItemKind::Empty;
    std::string text;    // text items: the wrapped lines
    int textOffset = 0;  // text items: moved down by this many pixels
    bool prepared = false;
    bool redraw = true;
};

class CappIconGrid {
public:
    static constexpr int kTextInset = 3;

    void SetGridSize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cells() const { return rows_ * columns_; }

    // Margin: 0 for a single cell, else 2 on screens up to 700 pixels wide and 5 on wider ones.
    int Margin(int screenWidth) const;
    // Lays the grid into the client rectangle; returns the cell side.
    int Layout(const Rect& client, int screenWidth);
    int cellSide() const { return side_; }
    int margin() const { return margin_; }
    Rect CellRect(int cell) const;
    // Cell number row * columns + column, or -1 in a margin or outside.
    int HitTest(int x, int y) const;

    // Gives a cell its item; it is prepared when it is next drawn.
    void SetItem(int cell, std::string_view data, std::string_view text);
    void ClearItems();
    // Marks every cell for redraw (after a scroll): each is prepared again when next drawn.
    void MarkAllForRedraw();
    // The cell ready for drawing: classified, text wrapped into the inset cell (lines of
    // lineHeight pixels) and placed vertically. Out of range: nullptr.
    const GridCell* PrepareForDrawing(int cell, const TextWidth& width, int lineHeight);
    const GridCell* cell(int n) const;

private:
    int rows_ = 1, columns_ = 1;
    std::vector<GridCell> cells_;
    Rect client_;
    int side_ = 0, margin_ = 0;
};

}  // namespace meru::viewer
