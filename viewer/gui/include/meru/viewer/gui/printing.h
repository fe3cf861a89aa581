// Printing of one page for the views: the program's print settings, the toolkit's printing
// with its dialog, and a page written as a PDF file (print data in file mode, no dialog).
#pragma once
#include <functional>
#include <memory>

#include <wx/print.h>

class wxGCDC;

namespace meru::viewer::gui {

// The print settings of the whole program (the print dialog keeps the last ones), at first the
// defaults: the toolkit's, with "Print to File" offering output.pdf in the user's home.
wxPrintData& ProgramPrintData();
wxPrintData DefaultPrintData();

// Makes a printout of the view's page (printing and its preview each take their own).
using PrintoutMaker = std::function<std::unique_ptr<wxPrintout>()>;

// Prints the printout's one page: with the print dialog when prompt is set (its Preview shows
// the page in the framework's preview window); without it, print data in file mode writes the
// page as the PDF file it names (300 device pixels per inch). False when nothing was printed.
bool PrintOnePage(wxWindow* parent, const PrintoutMaker& make, const wxPrintData& data, bool prompt);

// The context a page is drawn on. The toolkit's printer context is not drawn on directly: its
// ellipses and polygons restore the cairo colour they saved on entry while it keeps the colour of
// the pen they set last, so after a circle drawn with no brush every line of the same pen went
// to the page in the brush's transparent colour. The page is drawn through a graphics context
// over the printer's cairo context instead, as a page written as a PDF file is; a graphics
// context is drawn on as it is.
class PageDC {
public:
    explicit PageDC(wxDC& dc);
    ~PageDC();
    wxDC& dc();

private:
    wxDC& dc_;
    std::unique_ptr<wxGCDC> graphics_;
};

}  // namespace meru::viewer::gui
