// Printing of one page for the views: the program's print settings, the toolkit's printing
// with its dialog, and a page written as a PDF file (print data in file mode, no dialog).
#pragma once
#include <wx/print.h>

namespace meru::viewer::gui {

// The print settings of the whole program (the print dialog keeps the last ones).
wxPrintData& ProgramPrintData();

// Prints the printout's one page: with the print dialog when prompt is set; without it, print
// data in file mode writes the page as the PDF file it names (300 device pixels per inch).
// False when nothing was printed.
bool PrintOnePage(wxWindow* parent, wxPrintout& printout, const wxPrintData& data, bool prompt);

}  // namespace meru::viewer::gui
