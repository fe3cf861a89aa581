// The viewer's texts are bytes in the Windows code page 1252; wx shows Unicode.
#pragma once
#include <string>
#include <string_view>

#include <wx/string.h>

namespace meru::viewer::gui {

wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);
// The file-dialog filter of a string resource (MFC form "Text (*.x)|*.x|...||") as wx takes it.
wxString wxFilter(int filterString);

}  // namespace meru::viewer::gui
