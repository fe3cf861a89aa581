/*
 * Walks the raw bytes of a PDF from one "stream" keyword to the next, without using its
 * cross-reference table or page tree. The dictionary text before the keyword decides whether a
 * stream counts as content and whether it is inflated first. The scanner then splits the content
 * into words and adds to one shared tally, so the result sums over the whole file, not per page.
 */
#include "pdf_marks.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string_view>

namespace meru::viewer::gui {
namespace {

// Returns an empty string for damaged or truncated data, so such a stream adds no marks. Bytes
// after the end of the compressed data, such as the line break before "endstream", are ignored.
std::string inflate(std::string_view in) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    std::string out;
    char buffer[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        // The :: is needed to reach zlib's function, which this one hides.
        status = ::inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : std::string();
}

// Counts the operators of one content stream; strings, names and numbers are operands.
void countOperators(std::string_view s, PdfMarks& marks) {
    // B and b also fill, but count as one stroke and no fill.
    static const std::set<std::string_view> strokes{"S", "s", "B", "B*", "b", "b*"}, fills{"f", "F", "f*"},
        texts{"Tj", "TJ", "'", "\""};
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(') {  // a string, with nesting and escapes
            // In (a\)b(c)) the escaped parenthesis is skipped and depth goes 1, 2, 1, 0, ending at
            // the last one.
            int depth = 0;
            for (; i < s.size(); ++i) {
                if (s[i] == '\\')
                    ++i;
                else if (s[i] == '(')
                    ++depth;
                else if (s[i] == ')' && --depth == 0)
                    break;
            }
            ++i;
        } else if (c == '<' || c == '[' || c == ']' || c == '>' || c == '{' || c == '}') {
            // An unclosed hex string runs to the end of the content, since min turns npos into the
            // size.
            if (c == '<' && i + 1 < s.size() && s[i + 1] != '<') i = std::min(s.find('>', i), s.size());
            ++i;
        } else if (c == '/') {
            // Skipped whole, so that a name such as /S is not taken for a stroke.
            for (++i; i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && !std::strchr("/[]<>()", s[i]);)
                ++i;
        } else {
            const size_t start = i;
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && !std::strchr("/[]<>()", s[i]))
                ++i;
            // Guarantees progress on a stray delimiter such as ")", where the loop would otherwise
            // never end.
            if (i == start) ++i;
            const std::string_view word = s.substr(start, i - start);
            if (strokes.count(word))
                ++marks.strokes;
            else if (fills.count(word))
                ++marks.fills;
            else if (texts.count(word))
                ++marks.texts;
            else if (word == "Do")
                ++marks.images;
        }
    }
}

}  // namespace

PdfMarks ReadPdfMarks(const std::string& pdf) {
    PdfMarks marks;
    for (size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at + 6)) {
        // The keyword found here is the tail of an "endstream".
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
        const size_t dictStart = pdf.rfind("<<", at);
        const std::string_view dict(pdf.data() + dictStart, at - dictStart);
        // Fonts carry their lengths or a subtype, images a subtype; forms are content too.
        const bool content =
            dict.find("/Length1") == std::string_view::npos &&
            (dict.find("/Subtype") == std::string_view::npos || dict.find("/Subtype /Form") != std::string_view::npos);
        size_t data = at + 6;
        if (pdf.compare(data, 2, "\r\n") == 0)
            data += 2;
        else if (pdf[data] == '\n')
            data += 1;
        const size_t end = pdf.find("endstream", data);
        if (end == std::string::npos) break;
        if (content) {
            const std::string_view raw(pdf.data() + data, end - data);
            if (dict.find("/FlateDecode") != std::string_view::npos)
                countOperators(inflate(raw), marks);
            else
                countOperators(raw, marks);
        }
        // The search resumes six characters on, inside "endstream" and past its "stream", so the
        // stream's data is never searched for keywords.
        at = end;
    }
    return marks;
}

}  // namespace meru::viewer::gui
