// The About box: the product picture (bitmap 130), the program's name and version in bold Arial
// 15 pixels high (statics 1078 and 1080), and an OK button.
#pragma once
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>

namespace meru::viewer::gui {

// The program's version as the About box shows it.
extern const char* const kProgramVersion;

class AboutDialog : public wxDialog {
public:
    explicit AboutDialog(wxWindow* parent);
};

// The product picture (bitmap 130), also the icon grid's product item.
wxBitmap ProductBitmap();

// Shows the About box, modal.
void ShowAboutDialog(wxWindow* parent);

}  // namespace meru::viewer::gui
