#include "meru/viewer/icon_grid.h"

#include <algorithm>

namespace meru::viewer {
namespace {

constexpr std::string_view kItemPrefix = "\xFF\xFF\xFF\xFF";
constexpr std::string_view kProductName = "TESSARON";
constexpr size_t kPiecePoints = 126;
constexpr int kProductSize = 100;

}  // namespace

ItemKind ClassifyItem(std::string_view data, std::string_view givenText, std::string& text) {
    text.clear();
    if (data.empty()) {
        text = std::string(givenText);
        return ItemKind::Text;
    }
    if (data.substr(0, kItemPrefix.size()) == kItemPrefix) {
        std::string_view rest = data.substr(kItemPrefix.size());
        if (rest == kProductName) return ItemKind::Product;
        text = std::string(rest);
        return ItemKind::Text;
    }
    return ItemKind::LineDrawing;
}

std::vector<LinePiece> LineDrawingPieces(std::string_view data, const Rect& cell) {
    std::vector<LinePiece> pieces;
    auto pixel = [&](uint8_t x, uint8_t y) {
        return Point{cell.left + x * (10 * cell.width()) / 1000, cell.bottom - y * (10 * cell.height()) / 1000};
    };
    std::vector<Point> line;
    auto flush = [&] {
        // A long line in pieces of at most 126 points, each continuing from the last point.
        for (size_t start = 0; start < line.size();) {
            size_t end = std::min(line.size(), start + kPiecePoints);
            pieces.push_back(
                {std::vector<Point>(line.begin() + static_cast<long>(start), line.begin() + static_cast<long>(end))});
            if (end == line.size()) break;
            start = end - 1;
        }
        line.clear();
    };
    size_t end = data.find('\0');
    if (end == std::string_view::npos) end = data.size();
    for (size_t i = 0; i < end;) {
        uint8_t b = static_cast<uint8_t>(data[i]);
        if (b == 255) {
            if (i + 2 >= end) break;
            flush();
            line.push_back(pixel(static_cast<uint8_t>(data[i + 1]), static_cast<uint8_t>(data[i + 2])));
            i += 3;
            continue;
        }
        if (i + 1 >= end) break;
        line.push_back(pixel(b, static_cast<uint8_t>(data[i + 1])));
        i += 2;
    }
    flush();
    return pieces;
}

std::string WrapText(std::string_view text, int insetWidth, const TextWidth& width) {
    std::string out;
    std::string_view rest = text;
    for (;;) {
        if (rest.size() < 10 || width(rest) <= insetWidth) {
            out += rest;
            return out;
        }
        size_t cut = 9;
        while (cut < rest.size() && width(rest.substr(0, cut + 1)) < insetWidth) ++cut;
        std::string_view prefix = rest.substr(0, cut);
        size_t blank = prefix.rfind(' ');
        size_t dash = prefix.rfind('-');
        size_t take, skip;
        if (blank != std::string_view::npos && blank > 0 && cut - blank <= 8) {
            take = blank;  // the blank starts the next line
            skip = blank;
        } else if (dash != std::string_view::npos && cut - dash <= 7) {
            take = skip = dash + 1;
        } else {
            take = skip = cut;
        }
        out += rest.substr(0, take);
        out += "\r\n";
        rest = rest.substr(skip);
    }
}

int VerticalTextOffset(int textHeight, int insetHeight) {
    return textHeight < insetHeight ? (insetHeight - textHeight) / 2 : 0;
}

ProductBlit ProductItemBlit(int side) {
    ProductBlit b;
    int shown = std::min(side, kProductSize);
    int from = (kProductSize - shown) / 2;
    b.source = {from, from, from + shown, from + shown};
    int at = (side - shown) / 2;
    b.at = {at, at};
    return b;
}

void CappIconGrid::SetGridSize(int rows, int columns) {
    rows_ = std::max(1, rows);
    columns_ = std::max(1, columns);
    cells_.assign(static_cast<size_t>(rows_ * columns_), GridCell{});
}

void CappIconGrid::SetItem(int n, std::string_view data, std::string_view text) {
    if (n < 0 || n >= cells()) return;
    if (cells_.size() != static_cast<size_t>(cells())) cells_.resize(static_cast<size_t>(cells()));
    GridCell& c = cells_[static_cast<size_t>(n)];
    c = GridCell{};
    c.data = std::string(data);
    c.givenText = std::string(text);
}

void CappIconGrid::ClearItems() { cells_.assign(static_cast<size_t>(cells()), GridCell{}); }

void CappIconGrid::MarkAllForRedraw() {
    for (auto& c : cells_) c.redraw = true;
}

const GridCell* CappIconGrid::cell(int n) const {
    return n >= 0 && static_cast<size_t>(n) < cells_.size() ? &cells_[static_cast<size_t>(n)] : nullptr;
}

const GridCell* CappIconGrid::PrepareForDrawing(int n, const TextWidth& width, int lineHeight) {
    if (n < 0 || static_cast<size_t>(n) >= cells_.size()) return nullptr;
    GridCell& c = cells_[static_cast<size_t>(n)];
    if (c.prepared && !c.redraw) return &c;
    c.kind = c.data.empty() && c.givenText.empty() ? ItemKind::Empty : ClassifyItem(c.data, c.givenText, c.text);
    c.textOffset = 0;
    if (c.kind == ItemKind::Text) {
        int inset = side_ - 2 * kTextInset;
        c.text = WrapText(c.text, inset, width);
        int lines = 1;
        for (size_t p = c.text.find("\r\n"); p != std::string::npos; p = c.text.find("\r\n", p + 2)) ++lines;
        c.textOffset = VerticalTextOffset(lines * lineHeight, inset);
    }
    c.prepared = true;
    c.redraw = false;
    return &c;
}

int CappIconGrid::Margin(int screenWidth) const {
    if (cells() == 1) return 0;
    return screenWidth <= 700 ? 2 : 5;
}

int CappIconGrid::Layout(const Rect& client, int screenWidth) {
    client_ = client;
    margin_ = Margin(screenWidth);
    side_ = std::min((client.width() + margin_) / columns_, (client.height() + margin_) / rows_) - margin_;
    if (side_ < 0) side_ = 0;
    return side_;
}

Rect CappIconGrid::CellRect(int cell) const {
    int r = cell / columns_, c = cell % columns_;
    int pitch = side_ + margin_;
    Rect rect{client_.left + c * pitch, client_.top + r * pitch, 0, 0};
    rect.right = rect.left + side_;
    rect.bottom = rect.top + side_;
    return rect;
}

int CappIconGrid::HitTest(int x, int y) const {
    int pitch = side_ + margin_;
    if (pitch <= 0) return -1;
    int dx = x - client_.left, dy = y - client_.top;
    if (dx < 0 || dy < 0) return -1;
    int c = dx / pitch, r = dy / pitch;
    if (c >= columns_ || r >= rows_ || dx % pitch >= side_ || dy % pitch >= side_) return -1;
    return r * columns_ + c;
}

}  // namespace meru::viewer
