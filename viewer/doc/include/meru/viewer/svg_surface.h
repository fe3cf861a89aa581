// A drawing surface that writes SVG: the drawing's picture for the clipboard (in place of the
// metafile). Device units are the picture's units; lines are a thousandth of the picture wide.
#pragma once
#include <string>
#include <vector>

#include "meru/viewer/draw_surface.h"

namespace meru::viewer {

class SvgSurface : public DrawSurface {
public:
    // A picture of width x height device units, shown as widthMm x heightMm millimetres.
    SvgSurface(int width, int height, double widthMm, double heightMm);

    // The complete document.
    std::string finish();

    int screenWidth() const override { return width_; }
    DeviceBox clipBox() const override { return {0, 0, width_, height_}; }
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
    void deleteFont(int) override {}
    void text(DevicePoint at, unsigned align, std::string_view text) override;

private:
    std::string stroke() const;
    std::string fill() const;

    int width_, height_;
    int lineWidth_;
    std::string out_;
    PenStyle penStyle_ = PenStyle::Solid;
    Rgb pen_{};
    Brush brush_{};
    Rgb textColour_{};
    std::vector<FontKey> fonts_;
    int font_ = 0;
};

}  // namespace meru::viewer
