/*
 * Copies a rectangle of the root window into packed RGB bytes, row by row from the top, over an X
 * connection opened and closed within the call.
 */
#include "screen_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace meru::viewer::gui {

bool CaptureScreen(int x, int y, int width, int height, std::vector<uint8_t>& rgb) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image) {
        // Cleared only once an image exists, so a failed capture leaves the caller's bytes as they
        // were.
        rgb.clear();
        rgb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                const unsigned long p = XGetPixel(image, col, row);
                // The shifts fit masks of 0xff0000, 0xff00 and 0xff: pixel 0x3366CC gives 0x33,
                // 0x66, 0xCC.
                rgb.insert(rgb.end(), {static_cast<uint8_t>((p & image->red_mask) >> 16),
                                       static_cast<uint8_t>((p & image->green_mask) >> 8),
                                       static_cast<uint8_t>(p & image->blue_mask)});
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return image != nullptr;
}

}  // namespace meru::viewer::gui
