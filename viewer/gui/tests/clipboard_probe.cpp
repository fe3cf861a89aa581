// Another program on the desktop, for the window tests of the clipboard:
//   clipboard_probe read OUT FORMAT...   writes the bytes of each FORMAT ("text": the plain text)
//                                        on the desktop clipboard to OUT.<n> (n from 0), when
//                                        the clipboard holds it
//   clipboard_probe offer TEXT READY STOP  offers TEXT as plain text, creates READY and serves
//                                        the clipboard until STOP exists (60 s at most)
//   clipboard_probe offerfile FILE READY STOP  the same with the text of FILE
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/evtloop.h>
#include <wx/init.h>

namespace {

void read(const std::string& format, const std::string& out) {
    std::string bytes;
    bool found = false;
    if (format == "text") {
        wxTextDataObject text;
        found = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text);
        if (found) bytes = text.GetText().utf8_string();
    } else {
        wxCustomDataObject form{wxDataFormat(wxString::FromUTF8(format))};
        found = wxTheClipboard->IsSupported(form.GetFormat()) && wxTheClipboard->GetData(form);
        if (found) bytes.assign(static_cast<const char*>(form.GetData()), form.GetSize());
    }
    if (found) std::ofstream(out, std::ios::binary) << bytes;
}

int readAll(int argc, char** argv) {
    if (!wxTheClipboard->Open()) return 2;
    for (int i = 3; i < argc; ++i) read(argv[i], std::string(argv[2]) + "." + std::to_string(i - 3));
    wxTheClipboard->Close();
    return 0;
}

int offer(const std::string& text, const char* ready, const char* stop) {
    if (!wxTheClipboard->Open()) return 2;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text.data(), text.size())));
    wxTheClipboard->Close();
    std::ofstream{ready};
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(stop) && std::chrono::steady_clock::now() < end) loop.DispatchTimeout(10);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "read" && argc >= 4) || ((mode == "offer" || mode == "offerfile") && argc == 5))) return 2;
    std::string text = argc > 2 ? argv[2] : "";
    if (mode == "offerfile") {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) return 2;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) return 2;
    const int code = mode == "read" ? readAll(argc, argv) : offer(text, argv[3], argv[4]);
    wxEntryCleanup();
    return code;
}
