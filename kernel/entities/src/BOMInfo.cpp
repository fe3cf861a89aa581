/*
 * Turns bill-of-material records into lines of text and back. Each text is written on its own line
 * between apostrophes, and the readers take the lines in the same order, so writer and reader of a
 * record must change together. Reading a BOMInfo also adjusts its producer texts, partly in the
 * extraction operator and partly in the assignment that hands over the result.
 */
#include "BOMInfo.h"

#include <istream>
#include <ostream>
#include <strings.h>

namespace {

// A std::string must not be built from a null pointer, so null becomes the empty text.
const char* orEmpty(const char* s) { return s ? s : ""; }

// The producer named by the first seven letters of text 4, if any.
const char* recognisedProducer(const std::string& text4) {
    static constexpr const char* kProducers[] = {"TORVANE", "KELMUND"};
    // The comparison ignores case and whatever follows the seventh letter; the result is the
    // spelling in the table, not the one in the text.
    for (const char* name : kProducers)
        if (text4.size() >= 7 && strncasecmp(text4.c_str(), name, 7) == 0) return name;
    return nullptr;
}

std::string readTextLine(std::istream& in, bool cutAtCR) {
    std::string line;
    std::getline(in, line);
    return mriso::UnquoteBomLine(line, cutAtCR);
}

}  // namespace

namespace mriso {

// Apostrophes inside the text are doubled so that the closing one stays recognisable: don't
// becomes 'don''t'.
std::string QuoteBomText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

// Undoes QuoteBomText and also accepts lines without an opening apostrophe. 'a''b'xyz gives a'b,
// as everything after the closing apostrophe is dropped.
std::string UnquoteBomLine(const std::string& line, bool cutAtCR) {
    std::string text;
    if (!line.empty() && line[0] == '\'') {
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i] != '\'') {
                text += line[i];
            } else if (i + 1 < line.size() && line[i + 1] == '\'') {
                text += '\'';
                // Steps over the second apostrophe of the pair, which would otherwise be taken for
                // the closing one.
                ++i;
            } else {
                return text;
            }
        }
        // No closing apostrophe: the rest of the line, as far as a carriage return.
        if (cutAtCR && !text.empty() && text.back() == '\r') text.pop_back();
        return text;
    }
    // An unquoted line ends at its first apostrophe, so ab'c gives ab; when nothing is found, end
    // is npos and substr keeps the whole line.
    const size_t end = line.find_first_of(cutAtCR ? "'\r" : "'");
    return line.substr(0, end);
}

}  // namespace mriso

BOMInfo::BOMInfo(const char* t0, const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                 const char* t6, const char* t7, const char* t8, const char* t9, const char* t10, const char* t11,
                 int number)
    : m_texts{orEmpty(t0), orEmpty(t1), orEmpty(t2), orEmpty(t3), orEmpty(t4),  orEmpty(t5),
              orEmpty(t6), orEmpty(t7), orEmpty(t8), orEmpty(t9), orEmpty(t10), orEmpty(t11)},
      m_number(number) {}

BOMInfo& BOMInfo::operator=(const BOMInfo& other) {
    m_texts = other.m_texts;
    m_number = other.m_number;
    // Text 0 follows text 1 on assignment only; the constructor above stores both as given.
    if (m_texts[1] == "KAVEX") m_texts[0] = "KVX";
    return *this;
}

BOMParam::BOMParam(int first, int second, const char* name, const char* value, const char* third)
    : m_first(first), m_second(second), m_name(orEmpty(name)), m_value(orEmpty(value)), m_third(orEmpty(third)) {}

std::ostream& operator<<(std::ostream& out, const BOMInfo& info) {
    // Empty texts are written too, as two apostrophes, because the reader assigns texts by their
    // position.
    for (int i = 0; i < BOMInfo::kTextCount; ++i) out << mriso::QuoteBomText(info.Text(i)) << '\n' << std::flush;
    return out << info.Number() << '\n' << std::flush;
}

std::istream& operator>>(std::istream& in, BOMInfo& info) {
    in >> std::ws;
    // Leading white space is skipped first: the line end left behind by a number read before would
    // otherwise count as an empty text 0.
    BOMInfo read;
    for (int i = 0; i < BOMInfo::kTextCount; ++i) read.SetText(i, readTextLine(in, true));
    // Stays -1 when the stream has already failed or ended; input that is no number leaves 0.
    int number = -1;
    in >> number;
    // Text 4 overrules the producer read as text 1. This must come before the assignment to info,
    // which derives text 0 from text 1.
    if (const char* producer = recognisedProducer(read.Text(4))) read.SetText(1, producer);
    BOMInfo withNumber(read.Text(0).c_str(), read.Text(1).c_str(), read.Text(2).c_str(), read.Text(3).c_str(),
                       read.Text(4).c_str(), read.Text(5).c_str(), read.Text(6).c_str(), read.Text(7).c_str(),
                       read.Text(8).c_str(), read.Text(9).c_str(), read.Text(10).c_str(), read.Text(11).c_str(),
                       number);
    info = withNumber;
    return in;
}

std::ostream& operator<<(std::ostream& out, const BOMParam& p) {
    out << p.First() << ' ' << p.Second() << '\n';
    for (const std::string* t : {&p.Name(), &p.Value(), &p.Third()}) out << mriso::QuoteBomText(*t) << '\n';
    return out;
}

std::istream& operator>>(std::istream& in, BOMParam& p) {
    // The white space after the second number is skipped so that the name is read from the next
    // line and not from the rest of this one.
    int first = -1, second = -1;
    in >> first >> second >> std::ws;
    p.m_first = first;
    p.m_second = second;
    p.m_name = readTextLine(in, false);
    p.m_value = readTextLine(in, false);
    p.m_third = readTextLine(in, false);
    return in;
}
