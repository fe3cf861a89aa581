/*
 * Shows the modal About box: the product picture beside the program name, the version and a short
 * description, with one OK button. The picture comes from the program's bitmap resource and is
 * converted to a wx bitmap each time the dialog is built.
 */
#include "meru/viewer/gui/about_dialog.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "meru/viewer/dib.h"
#include "meru/viewer/frame_resources.h"

namespace meru::viewer::gui {

const char* const kProgramVersion = "1.0";

wxBitmap ProductBitmap() {
    CDib dib;
    // A resource that cannot be loaded gives the null bitmap, so the dialog still opens, only
    // without its picture.
    if (!dib.LoadResource(kProductBitmap)) return wxNullBitmap;
    std::vector<uint8_t> rgb = dib.ToRgb();
    // The image owns width x height x 3 bytes and the copy is bounded only by the source, so ToRgb
    // must deliver exactly that many, without row padding.
    wxImage image(dib.Width(), dib.Height());
    std::copy(rgb.begin(), rgb.end(), image.GetData());
    return wxBitmap(image);
}

AboutDialog::AboutDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "About Tessaron-KIV") {
    // Bold Arial 15 pixels high, for the two statics of the dialog.
    wxFont bold(wxFontInfo(wxSize(0, 15)).FaceName("Arial").Bold());
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticBitmap(this, wxID_ANY, ProductBitmap()), 0, wxALL, 10);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, kAboutTitleStatic, "Tessaron-KIV");
    auto* version = new wxStaticText(this, kAboutVersionStatic, wxString("Version ") + kProgramVersion);
    title->SetFont(bold);
    version->SetFont(bold);
    texts->Add(title, 0, wxBOTTOM, 6);
    texts->Add(version, 0, wxBOTTOM, 6);
    texts->Add(new wxStaticText(this, wxID_ANY, "Catalog viewer for standard parts"), 0);
    top->Add(texts, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(top, 1, wxEXPAND);
    all->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 10);
    // Fitting follows the font changes so that the bold texts are measured, and precedes centring,
    // which needs the final size.
    SetSizerAndFit(all);
    CentreOnParent();
}

void ShowAboutDialog(wxWindow* parent) {
    AboutDialog dialog(parent);
    dialog.ShowModal();
}

}  // namespace meru::viewer::gui
