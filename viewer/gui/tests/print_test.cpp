// Printing the drawing to PDF: every node that the drawing draws reaches the page, through the
// dialog-free path and through the toolkit's print dialog printing to a file.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <glib.h>

#include <wx/dialog.h>
#include <wx/gtk/print.h>
#include <wx/prntbase.h>
#include <wx/timer.h>

#include "meru/fs.h"
#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/gui/draw_view.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/printing.h"
#include "meru/viewer/recording_surface.h"
#include "pdf_marks.h"
#include "screen_capture.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace {

// The marks that the drawing's nodes make on a printer: each line, arc, circle, polyline and
// polygon one stroke, each text one text.
PdfMarks marksOf(DrawingDocument& drawing) {
    RecordingSurface page;
    page.printer = true;
    DrawDrawing(drawing, page);
    PdfMarks marks;
    for (const RecordedOp& op : page.ops)
        if (op.kind == RecordedOp::Text)
            ++marks.texts;
        else if (op.kind != RecordedOp::FillRect && op.kind != RecordedOp::Pixel)
            ++marks.strokes;
    return marks;
}

constexpr const char* kFilePrinter = "Print to File";

// Print data that writes a PDF file: in file mode for the dialog-free path, or as the toolkit's
// "Print to File" printer with its output file, as the print dialog sets them.
wxPrintData pdfData(const fsys::path& pdf, bool toolkit) {
    wxPrintData data;
    data.SetFilename(pdf.string());
    if (!toolkit) {
        data.SetPrintMode(wxPRINT_MODE_FILE);
        return data;
    }
    // Only the file backend: the printing system's backend waits for a server the tests lack.
    using Settings = void* (*)();
    using SetString = void (*)(void*, const char*, const char*, void*);
    static const auto settingsOf = reinterpret_cast<Settings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    static const auto setProperty = reinterpret_cast<SetString>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (settingsOf && setProperty) setProperty(settingsOf(), "gtk-print-backends", "file", nullptr);
    data.SetPrinterName(kFilePrinter);
    data.ConvertToNative();
    // The toolkit's own settings (its library is loaded with the toolkit; the tests build
    // without its headers).
    using Set = void (*)(GtkPrintSettings*, const char*, const char*);
    static const auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    if (!set) {
        ADD_FAILURE() << "no gtk_print_settings_set";
        return data;
    }
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    set(settings, "printer", kFilePrinter);
    set(settings, "output-uri", ("file://" + pdf.string()).c_str());
    set(settings, "output-file-format", "pdf");
    data.ConvertFromNative();
    return data;
}

// The toolkit's functions the dialog's answer needs (its library is loaded with the toolkit).
template <class F>
F gtk(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// Answers the toolkit's print dialog as a user printing to a file does: OK once the dialog has
// selected the printer its settings name. Runs from the dialog's own event loop.
class PrintDialogAnswer : public wxTimer {
public:
    // response: GTK_RESPONSE_OK (-5) prints, GTK_RESPONSE_APPLY (-10) is the dialog's Preview.
    explicit PrintDialogAnswer(int response = -5) : response_(response) { Start(50); }
    void Notify() override {
        static const auto toplevels = gtk<GList* (*)()>("gtk_window_list_toplevels");
        static const auto typeName = gtk<const char* (*)(void*)>("g_type_name_from_instance");
        static const auto selected = gtk<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
        static const auto respond = gtk<void (*)(void*, int)>("gtk_dialog_response");
        if (!toplevels || !typeName || !selected || !respond) return;
        GList* windows = toplevels();
        for (GList* w = windows; w; w = w->next)
            if (std::string(typeName(w->data)) == "GtkPrintUnixDialog" && selected(w->data)) {
                respond(w->data, response_);
                Stop();
                answered = true;
            }
        g_list_free(windows);
    }
    bool answered = false;

private:
    int response_;
};

using WindowPrinting = ViewerWindow;

// The preview window the print dialog's Preview opened, raised and painted; its page canvas as
// the screen shows it (rgb) and kept for review under the name.
struct PreviewShot {
    wxPreviewFrame* frame = nullptr;
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};
PreviewShot shootPreview(const std::string& name) {
    PreviewShot shot;
    EXPECT_TRUE(runUntil([&] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown()) shot.frame = f;
        return shot.frame != nullptr;
    }));
    if (!shot.frame) return shot;
    wxPrintPreviewBase* preview = nullptr;
    for (wxWindow* child : shot.frame->GetChildren())
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) preview = bar->GetPrintPreview();
    EXPECT_TRUE(preview && preview->IsOk() && preview->GetCanvas());
    if (!preview || !preview->GetCanvas()) return shot;
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    shot.frame->Raise();
    settle();
    wxWindow* canvas = preview->GetCanvas();
    canvas->Refresh();
    canvas->Update();
    settle();
    const wxRect r = canvas->GetScreenRect();
    EXPECT_TRUE(CaptureScreen(r.x, r.y, r.width, r.height, shot.rgb));
    shot.width = r.width, shot.height = r.height;
    std::vector<uint8_t> rgba;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3)
        rgba.insert(rgba.end(), {shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2], 255});
    meru::png::write(meru::testing::outputDir("viewer") / name, r.width, r.height, rgba.data());
    return shot;
}

// The section sample (a circle, hatching, dashed hidden lines) and a drawing with a polygon, an
// elliptic arc, a text and a circle on the page: as many strokes and texts as the drawing draws,
// through both paths.
TEST_F(WindowPrinting, PageCarriesEveryNodeOfTheDrawing) {
    for (const char* standard : {"PLATE", "SHEET"}) {
        SCOPED_TRACE(standard);
        startWithPlates(standard);
        for (bool toolkit : {false, true}) {
            SCOPED_TRACE(toolkit ? "print dialog" : "dialog-free");
            const fsys::path pdf = run->path() / (std::string(standard) + (toolkit ? "_dialog.pdf" : "_direct.pdf"));
            std::optional<PrintDialogAnswer> answer;
            if (toolkit) answer.emplace();
            ASSERT_TRUE(frame().drawView()->Print(pdfData(pdf, toolkit), toolkit));
            const auto bytes = meru::fs::readFile(pdf);
            ASSERT_TRUE(bytes);
            const PdfMarks expected = marksOf(app->document().m_drawing), printed = ReadPdfMarks(*bytes);
            EXPECT_GT(expected.strokes, 8);
            EXPECT_EQ(printed.strokes, expected.strokes);
            EXPECT_EQ(printed.texts, expected.texts);
        }
        if (std::string(standard) == "SHEET") {
            EXPECT_GT(marksOf(app->document().m_drawing).texts, 0);
        }
        app->closeMainWindow();
        settle();
        app.reset();
    }
}

// The print dialog's Preview shows the page in a preview window of the viewer (the toolkit's own
// preview starts a previewer program the desktop may lack, and showed nothing).
TEST_F(WindowPrinting, ThePrintDialogsPreviewShowsThePage) {
    startWithDrawing();
    PrintDialogAnswer answer(-10);
    ASSERT_TRUE(frame().drawView()->Print(pdfData(run->path() / "preview.pdf", true), true));
    EXPECT_TRUE(answer.answered);
    const PreviewShot shot = shootPreview("print_preview.png");
    ASSERT_TRUE(shot.frame && !shot.rgb.empty());
    EXPECT_FALSE(frame().IsEnabled()) << "the preview is modal to the viewer";
    // The drawing's lines on the page: marks within the page's white, inside its outline.
    int marks = 0;
    for (int y = shot.height / 5; y < shot.height * 9 / 10; ++y)
        for (int x = shot.width / 5; x < shot.width * 4 / 5; ++x) {
            const uint8_t* p = &shot.rgb[3 * (size_t(y) * shot.width + x)];
            marks += p[0] < 235 && p[1] < 235 && p[2] < 235;
        }
    EXPECT_GT(marks, 200) << "the page's lines";
    shot.frame->Close();
    settle();
    EXPECT_TRUE(frame().IsEnabled());
}

// The model's page in the preview window carries the model's picture, as the printed page does:
// the view's blue gradient fills the picture's part of the page.
TEST_F(WindowPrinting, ThePreviewOfTheModelShowsItsPicture) {
    startWithSolid();
    PrintDialogAnswer answer(-10);
    ASSERT_TRUE(frame().modelView()->Print(pdfData(run->path() / "preview.pdf", true), true));
    EXPECT_TRUE(answer.answered);
    const PreviewShot shot = shootPreview("print_preview_model.png");
    ASSERT_TRUE(shot.frame && !shot.rgb.empty());
    int blue = 0;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3)
        blue += shot.rgb[i + 2] > 150 && shot.rgb[i + 2] > shot.rgb[i] + 60;
    EXPECT_GT(blue, int(shot.rgb.size() / 3 / 20)) << "the model's picture on the page";
    shot.frame->Close();
    settle();
    EXPECT_TRUE(frame().IsEnabled());
}

// The print dialog's "Print to File" offers its file in the user's home, not in the viewer's
// working folder (that of the CAD system that started it).
TEST_F(WindowPrinting, PrintToFileIsOfferedInTheHome) {
    wxPrintData data = DefaultPrintData();
    data.ConvertToNative();
    using Get = const char* (*)(GtkPrintSettings*, const char*);
    static const auto get = gtk<Get>("gtk_print_settings_get");
    ASSERT_TRUE(get);
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    const char* uri = get(settings, "output-uri");
    ASSERT_TRUE(uri);
    EXPECT_EQ(std::string(uri), "file://" + (fsys::path(g_get_home_dir()) / "output.pdf").string());
}

}  // namespace
}  // namespace meru::viewer::gui
