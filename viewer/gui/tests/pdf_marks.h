// What a PDF file draws, read from its page content (the streams that are neither fonts nor
// images, inflated): the painting operators counted by kind.
#pragma once
#include <string>

namespace meru::viewer::gui {

struct PdfMarks {
    int strokes = 0;  // paths stroked (S, s, B, b and their even-odd forms)
    int fills = 0;    // paths filled only (f, F, f*)
    int texts = 0;    // text shown (Tj, TJ, ', ")
    int images = 0;   // XObjects painted (Do)
};

// The marks of every content stream of the file; all zero when none is readable.
PdfMarks ReadPdfMarks(const std::string& pdf);

}  // namespace meru::viewer::gui
