// The drawing surface over a wx device context: the window's paint context (scrolled by the
// view), a printer page or print preview. Fonts are made by their key and kept until deleted.
#pragma once
#include <map>

#include <wx/dc.h>
#include <wx/font.h>

#include "meru/viewer/draw_surface.h"

namespace meru::viewer::gui {

class WxDrawSurface : public DrawSurface {
public:
    // printer: a printed page (everything black, no background).
    WxDrawSurface(wxDC& dc, bool printer);
    ~WxDrawSurface() override;

    bool isPrinter() const override { return printer_; }
    int screenWidth() const override;
    DeviceBox clipBox() const override;
    void fillRect(const DeviceBox& box, Rgb colour) override;
    void setPen(PenStyle style, int width, Rgb colour) override;
    void setBrush(const Brush& brush) override;
    void setTextColour(Rgb colour) override;
    void line(DevicePoint from, DevicePoint to) override;
    void polyline(std::span<const DevicePoint> points) override;
    void polygon(std::span<const DevicePoint> points) override;
    void ellipse(DevicePoint corner1, DevicePoint corner2) override;
    void rectangle(DevicePoint corner1, DevicePoint corner2) override;
    void arc(DevicePoint corner1, DevicePoint corner2, DevicePoint start, DevicePoint end) override;
    void pixel(DevicePoint at, Rgb colour) override;
    int createFont(const FontKey& key) override;
    int selectFont(int font) override;
    void deleteFont(int font) override;
    void text(DevicePoint at, unsigned align, std::string_view text) override;

    // The wx font of a key: the cell height in pixels, a sans-serif face of normal weight.
    static wxFont FontOf(const FontKey& key);

private:
    wxDC& dc_;
    bool printer_;
    wxFont originalFont_;
    std::map<int, std::pair<FontKey, wxFont>> fonts_;
    int nextFont_ = 1;
    int font_ = 0;
};

}  // namespace meru::viewer::gui
