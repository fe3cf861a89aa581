#include "meru/viewer/gui/printing.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <glib.h>

#include <cmath>
#include <string>

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/gtk/print.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/prntbase.h>

#include "meru/atomic_file.h"
#include "meru/viewer/gui/wx_text.h"

namespace meru::viewer::gui {
namespace {

constexpr int kPdfDpi = 300;  // device pixels of a page printed to a PDF file

// The printing protocol of the framework on a PDF page that cairo writes: the page of the print
// data's paper at 300 device pixels per inch.
bool printToPdf(wxPrintout& printout, const wxPrintData& data) {
    wxSize mm(210, 297);
    if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
        mm = wxSize(paper->GetWidth() / 10, paper->GetHeight() / 10);
    if (data.GetOrientation() == wxLANDSCAPE) mm = wxSize(mm.y, mm.x);
    const int w = static_cast<int>(std::lround(mm.x / 25.4 * kPdfDpi));
    const int h = static_cast<int>(std::lround(mm.y / 25.4 * kPdfDpi));
    std::string pdf;
    auto write = [](void* closure, const unsigned char* bytes, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write, &pdf, w * 72.0 / kPdfDpi, h * 72.0 / kPdfDpi);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / kPdfDpi, 72.0 / kPdfDpi);
    bool printed = false;
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        printout.SetDC(&dc);
        printout.SetPageSizePixels(w, h);
        printout.SetPageSizeMM(mm.x, mm.y);
        printout.SetPPIPrinter(kPdfDpi, kPdfDpi);
        printout.SetPaperRectPixels(wxRect(0, 0, w, h));
        printout.OnPreparePrinting();
        printout.OnBeginPrinting();
        printed = printout.OnPrintPage(1);
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return printed && ok && meru::fs::writeFileAtomic(FromWx(data.GetFilename()), pdf);
}

// The toolkit's print settings (its library is loaded with the toolkit, whose headers the build
// does without).
template <class F>
F toolkitFunction(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// The print dialog's "Print to File" offers a file in the working folder, which for a viewer
// started by a CAD system is that system's folder: it offers one in the user's home instead.
void offerFileInHome(wxPrintData& data) {
    using Get = const char* (*)(GtkPrintSettings*, const char*);
    using Set = void (*)(GtkPrintSettings*, const char*, const char*);
    static const auto get = toolkitFunction<Get>("gtk_print_settings_get");
    static const auto set = toolkitFunction<Set>("gtk_print_settings_set");
    if (!get || !set) return;
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
    if (!settings || get(settings, "output-uri")) return;
    gchar* file = g_build_filename(g_get_home_dir(), "output.pdf", nullptr);
    if (gchar* uri = g_filename_to_uri(file, nullptr, nullptr)) {
        set(settings, "output-uri", uri);
        g_free(uri);
    }
    g_free(file);
    data.ConvertFromNative();
}

// The print dialog's Preview. The toolkit would write the page to a file and start a previewer
// program, which a desktop without one lacks: the dialog closed and nothing showed. Its handler of
// the print operation's "preview" signal is replaced by one that only notes the request and ends
// the toolkit's preview once the page is laid out; the page is then shown in the framework's
// own preview window.
bool g_previewAsked = false;

using GtkPreview = void;
void endToolkitPreview(GtkPreview* preview, void*, void*) {
    static const auto end = toolkitFunction<void (*)(GtkPreview*)>("gtk_print_operation_preview_end_preview");
    if (end) end(preview);
}

int onToolkitPreview(void*, GtkPreview* preview, void* context, void*) {
    using SetCairo = void (*)(void*, cairo_t*, double, double);
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    static const auto setCairo = toolkitFunction<SetCairo>("gtk_print_context_set_cairo_context");
    static const auto connect = toolkitFunction<Connect>("g_signal_connect_data");
    if (!setCairo || !connect) return 0;  // the toolkit's own preview then
    // The toolkit lays the page out on a context it is given; nothing is drawn on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    setCairo(context, cr, 72, 72);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    connect(preview, "ready", reinterpret_cast<void (*)()>(&endToolkitPreview), nullptr, nullptr, 0);
    g_previewAsked = true;
    return 1;
}

void takeOverToolkitPreview() {
    static const bool done = [] {
        using TypeOf = unsigned long (*)();
        using Override = void (*)(const char*, unsigned long, void (*)());
        const auto type = toolkitFunction<TypeOf>("gtk_print_operation_get_type");
        const auto override = toolkitFunction<Override>("g_signal_override_class_handler");
        const auto classRef = toolkitFunction<void* (*)(unsigned long)>("g_type_class_ref");
        if (!type || !override || !classRef) return false;
        classRef(type());  // its signals exist once its class does; kept for the process
        override("preview", type(), reinterpret_cast<void (*)()>(&onToolkitPreview));
        return true;
    }();
    (void)done;
}

void showPreview(wxWindow* parent, const PrintoutMaker& make, const wxPrintData& data) {
    wxPrintDialogData dialogData(data);
    auto* preview = new wxPrintPreview(make().release(), make().release(), &dialogData);
    if (!preview->IsOk()) {
        delete preview;
        return;
    }
    wxWindow* top = wxGetTopLevelParent(parent);
    auto* frame = new wxPreviewFrame(preview, top, "Tessaron-KIV - Print Preview", wxDefaultPosition,
                                     top ? top->GetSize() : wxDefaultSize);
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    frame->Show();
}

}  // namespace

PageDC::PageDC(wxDC& dc) : dc_(dc) {
    if (dc.GetGraphicsContext()) return;
    auto* cairo = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cairo) return;
    graphics_ = std::make_unique<wxGCDC>(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
}

PageDC::~PageDC() = default;

wxDC& PageDC::dc() { return graphics_ ? *graphics_ : dc_; }

wxPrintData DefaultPrintData() {
    wxPrintData data;
    offerFileInHome(data);
    return data;
}

wxPrintData& ProgramPrintData() {
    static wxPrintData data = DefaultPrintData();
    return data;
}

bool PrintOnePage(wxWindow* parent, const PrintoutMaker& make, const wxPrintData& data, bool prompt) {
    std::unique_ptr<wxPrintout> printout = make();
    if (!prompt && data.GetPrintMode() == wxPRINT_MODE_FILE) return printToPdf(*printout, data);
    wxPrintDialogData dialogData(data);
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(1);
    wxPrinter printer(&dialogData);
    if (prompt) takeOverToolkitPreview();
    g_previewAsked = false;
    const bool ok = printer.Print(parent, printout.get(), prompt);
    if (ok && prompt) ProgramPrintData() = printer.GetPrintDialogData().GetPrintData();
    if (!g_previewAsked) return ok;
    g_previewAsked = false;
    showPreview(parent, make, ProgramPrintData());
    return true;
}

}  // namespace meru::viewer::gui
