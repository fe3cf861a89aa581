/*
 * Passes the program's clipboard data to and from the desktop's clipboard. The object registers
 * itself as the desktop handler for as long as it lives; offer turns a set of named byte forms
 * into one composite object, and read fetches a single form back by name. Each operation opens the
 * clipboard through a scoped guard and gives up when that fails.
 */
#include "meru/viewer/gui/desktop_clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "meru/trace.h"

namespace meru::viewer::gui {
namespace {

wxDataFormat formatOf(std::string_view name) { return wxDataFormat(wxString::FromUTF8(name.data(), name.size())); }

// Opens the clipboard for one operation and closes it again.
class OpenClipboard {
public:
    // The toolkit wants clipboard calls between Open and Close, so the result is kept and the
    // destructor closes only what was opened here.
    OpenClipboard() : open_(wxTheClipboard->Open()) {
        if (!open_) trace::printf("the desktop clipboard cannot be opened\n");
    }
    ~OpenClipboard() {
        if (open_) wxTheClipboard->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace

// The handler replaced here is put back by the destructor, so nested objects must end in reverse
// order.
DesktopClipboard::DesktopClipboard() : previous_(clipboard::setDesktop(this)) {}

DesktopClipboard::~DesktopClipboard() {
    clipboard::setDesktop(previous_);
    // Hands the data placed to the desktop's clipboard keeper, where there is one.
    if (!offered_) return;
    if (OpenClipboard open; open) wxTheClipboard->Flush();
}

bool DesktopClipboard::offer(const Forms& forms) {
    OpenClipboard open;
    if (!open) return false;
    if (forms.empty()) {
        wxTheClipboard->Clear();
        return true;
    }
    // Set before SetData, so even a failed placement leads to a Flush at the end; clearing alone
    // does not set it.
    offered_ = true;
    auto* all = new wxDataObjectComposite;
    for (const auto& [name, bytes] : forms) {
        if (name == kPlainText) {
            all->Add(new wxTextDataObject(wxString::FromUTF8(bytes.data(), bytes.size())));
            continue;
        }
        auto* form = new wxCustomDataObject(formatOf(name));
        form->SetData(bytes.size(), bytes.data());
        all->Add(form);
    }
    // The clipboard takes over the composite, which in turn owns the forms added to it, hence no
    // delete here.
    return wxTheClipboard->SetData(all);
}

std::optional<std::string> DesktopClipboard::read(std::string_view format) {
    OpenClipboard open;
    if (!open) return std::nullopt;
    if (format == kPlainText) {
        wxTextDataObject text;
        if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(text)) return std::nullopt;
        return text.GetText().utf8_string();
    }
    wxCustomDataObject form(formatOf(format));
    if (!wxTheClipboard->IsSupported(form.GetFormat()) || !wxTheClipboard->GetData(form)) return std::nullopt;
    return std::string(static_cast<const char*>(form.GetData()), form.GetSize());
}

}  // namespace meru::viewer::gui
