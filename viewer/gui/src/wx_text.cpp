/*
 * Converts between wxString and the viewer's own strings, which hold code page 1252 bytes.
 */
#include "meru/viewer/gui/wx_text.h"

#include <wx/strconv.h>

#include "meru/viewer/viewer_strings.h"

namespace meru::viewer::gui {
namespace {

wxCSConv& codePage() {
    static wxCSConv conv(wxFONTENCODING_CP1252);
    return conv;
}

}  // namespace

wxString ToWx(std::string_view text) { return wxString(text.data(), codePage(), text.size()); }

std::string FromWx(const wxString& text) {
    wxCharBuffer b = text.mb_str(codePage());
    // A conversion that fails, as for a character outside the code page, gives an empty string.
    return b.data() ? std::string(b.data(), b.length()) : std::string();
}

wxString wxFilter(int filterString) {
    // wx expects pairs of description and pattern, so closing bars are cut: "A|*.a||" becomes
    // "A|*.a".
    wxString f = ToWx(loadString(filterString));
    while (f.EndsWith("|")) f.RemoveLast();
    return f;
}

}  // namespace meru::viewer::gui
