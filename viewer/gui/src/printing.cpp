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

bool PrintOnePage(wxWindow* parent, wxPrintout& printout, const wxPrintData& data, bool prompt) {
    if (!prompt && data.GetPrintMode() == wxPRINT_MODE_FILE) return printToPdf(printout, data);
    wxPrintDialogData dialogData(data);
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(1);
    wxPrinter printer(&dialogData);
    const bool ok = printer.Print(parent, &printout, prompt);
    if (ok && prompt) ProgramPrintData() = printer.GetPrintDialogData().GetPrintData();
    return ok;
}

}  // namespace meru::viewer::gui
