/*
 * Keeps each drawing call as a RecordedOp instead of painting it. setPen and selectFont only
 * change the current state, and add copies that state into every op, so an op shows the settings
 * in force when it was drawn. Ops stay in call order, and of picks out those of one kind.
 */
#include "meru/viewer/recording_surface.h"

namespace meru::viewer {

std::vector<RecordedOp> RecordingSurface::of(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> out;
    for (const auto& op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

RecordedOp& RecordingSurface::add(RecordedOp::Kind kind, std::span<const DevicePoint> points) {
    RecordedOp op{};
    op.kind = kind;
    // Copied, because most callers pass a local array that is gone once they return.
    op.points.assign(points.begin(), points.end());
    op.colour = pen_;
    op.penStyle = penStyle_;
    op.penWidth = penWidth_;
    op.brush = brush_;
    op.textColour = textColour_;
    op.font = font_;
    // Font handles count from 1, so handle 1 is created[0]. Zero or an unknown handle leaves
    // fontKey at its default.
    if (font_ > 0 && font_ <= static_cast<int>(created.size())) op.fontKey = created[static_cast<size_t>(font_ - 1)];
    ops.push_back(std::move(op));
    return ops.back();
}

void RecordingSurface::fillRect(const DeviceBox& box, Rgb colour) {
    add(RecordedOp::FillRect, {}).box = box;
    // Replaces the pen colour that add has just filled in.
    ops.back().colour = colour;
}

// Counts every call, even one that sets the same pen again.
void RecordingSurface::setPen(PenStyle style, int width, Rgb colour) {
    penStyle_ = style, penWidth_ = width, pen_ = colour;
    ++pens;
}

void RecordingSurface::line(DevicePoint from, DevicePoint to) {
    DevicePoint p[] = {from, to};
    add(RecordedOp::Line, p);
}

void RecordingSurface::polyline(std::span<const DevicePoint> points) { add(RecordedOp::Polyline, points); }
void RecordingSurface::polygon(std::span<const DevicePoint> points) { add(RecordedOp::Polygon, points); }

void RecordingSurface::ellipse(DevicePoint corner1, DevicePoint corner2) {
    DevicePoint p[] = {corner1, corner2};
    add(RecordedOp::Ellipse, p);
}

void RecordingSurface::rectangle(DevicePoint corner1, DevicePoint corner2) {
    DevicePoint p[] = {corner1, corner2};
    add(RecordedOp::Rectangle, p);
}

void RecordingSurface::arc(DevicePoint corner1, DevicePoint corner2, DevicePoint start, DevicePoint end) {
    DevicePoint p[] = {corner1, corner2, start, end};
    add(RecordedOp::Arc, p);
}

void RecordingSurface::pixel(DevicePoint at, Rgb colour) {
    DevicePoint p[] = {at};
    add(RecordedOp::Pixel, p).colour = colour;
}

int RecordingSurface::createFont(const FontKey& key) {
    created.push_back(key);
    return static_cast<int>(created.size());
}

int RecordingSurface::selectFont(int font) {
    // The previous handle is returned so that the caller can select it again afterwards.
    int old = font_;
    font_ = font;
    return old;
}

void RecordingSurface::text(DevicePoint at, unsigned align, std::string_view text) {
    DevicePoint p[] = {at};
    // Use this reference before the next add, which may move the stored ops.
    RecordedOp& op = add(RecordedOp::Text, p);
    op.align = align;
    op.text = std::string(text);
}

}  // namespace meru::viewer
