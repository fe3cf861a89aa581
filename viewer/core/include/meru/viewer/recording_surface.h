// A drawing surface that records every call with the pen, brush, text colour and font in
// effect, for tests of the drawing and of the windows that paint through it.
#pragma once
#include <string>
#include <vector>

#include "meru/viewer/draw_surface.h"

namespace meru::viewer {

struct RecordedOp {
    enum Kind { FillRect, Line, Polyline, Polygon, Ellipse, Rectangle, Arc, Pixel, Text } kind = Line;
    std::vector<DevicePoint> points;  // Arc: corner, corner, start, end
    DeviceBox box{};                  // FillRect
    Rgb colour{};                     // FillRect, Pixel; otherwise the pen's colour
    PenStyle penStyle = PenStyle::Solid;
    int penWidth = 0;
    Brush brush{};
    Rgb textColour{};
    int font = 0;
    FontKey fontKey{};   // of the selected font (Text)
    unsigned align = 0;  // Text
    std::string text;
};

class RecordingSurface : public DrawSurface {
public:
    bool printer = false;
    int screen = 1600;
    DeviceBox clip{0, 0, 400, 400};

    std::vector<RecordedOp> ops;
    std::vector<FontKey> created;  // every font made, in order
    int pens = 0;                  // pens set
    std::vector<int> deleted;      // fonts deleted

    // The recorded calls of one kind.
    std::vector<RecordedOp> of(RecordedOp::Kind kind) const;
    // Fonts made and not deleted.
    int liveFonts() const { return static_cast<int>(created.size() - deleted.size()); }

    bool isPrinter() const override { return printer; }
    int screenWidth() const override { return screen; }
    DeviceBox clipBox() const override { return clip; }
    void fillRect(const DeviceBox& box, Rgb colour) override;
    void setPen(PenStyle style, int width, Rgb colour) override;
    void setBrush(const Brush& brush) override { brush_ = brush; }
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void line(DevicePoint from, DevicePoint to) override;
    void polyline(std::span<const DevicePoint> points) override;
    void polygon(std::span<const DevicePoint> points) override;
    void ellipse(DevicePoint corner1, DevicePoint corner2) override;
    void rectangle(DevicePoint corner1, DevicePoint corner2) override;
    void arc(DevicePoint corner1, DevicePoint corner2, DevicePoint start, DevicePoint end) override;
    void pixel(DevicePoint at, Rgb colour) override;
    int createFont(const FontKey& key) override;
    int selectFont(int font) override;
    void deleteFont(int font) override { deleted.push_back(font); }
    void text(DevicePoint at, unsigned align, std::string_view text) override;

private:
    RecordedOp& add(RecordedOp::Kind kind, std::span<const DevicePoint> points);

    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 0;
    Rgb pen_{};
    Brush brush_{};
    Rgb textColour_{};
    int font_ = 0;
};

}  // namespace meru::viewer
