// The bill-of-material records of a BOM point: the information record (twelve texts and a number)
// and the parameter record (two numbers and three texts), with their line-oriented text form.
//
// Text form: every text stands on a line of its own between apostrophes; an apostrophe inside a
// text is doubled so that no text can break the record ('it''s'). The reader takes a line that
// starts with an apostrophe as such a quoted text; any other line gives its first token when cut
// at apostrophes (and, for the information record, carriage returns), the way older files read.
#pragma once
#include <array>
#include <iosfwd>
#include <string>

#include "MRISOExport.h"

class MRISO_API BOMInfo {
public:
    static constexpr int kTextCount = 12;

    BOMInfo() = default;
    BOMInfo(const char* t0, const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
            const char* t6, const char* t7, const char* t8, const char* t9, const char* t10, const char* t11,
            int number);
    BOMInfo(const BOMInfo&) = default;
    // Copies everything, then applies the supplier-code rule: producer "KAVEX" gives code "KVX".
    BOMInfo& operator=(const BOMInfo& other);

    const std::string& Text(int i) const { return m_texts[static_cast<size_t>(i)]; }
    void SetText(int i, std::string text) { m_texts[static_cast<size_t>(i)] = std::move(text); }
    int Number() const { return m_number; }

private:
    std::array<std::string, kTextCount> m_texts;
    int m_number = -1;
};

class MRISO_API BOMParam {
public:
    BOMParam() = default;
    BOMParam(int first, int second, const char* name, const char* value, const char* third);

    int First() const { return m_first; }
    int Second() const { return m_second; }
    const std::string& Name() const { return m_name; }
    const std::string& Value() const { return m_value; }
    const std::string& Third() const { return m_third; }

private:
    int m_first = -1;
    int m_second = -1;
    std::string m_name, m_value, m_third;

    friend MRISO_API std::istream& operator>>(std::istream& in, BOMParam& p);
};

MRISO_API std::ostream& operator<<(std::ostream& out, const BOMInfo& info);
// Reads twelve text lines and the number; a producer is recognised from text 4 ("TORVANE",
// "KELMUND" in any case) and the result is assigned (so the supplier-code rule applies).
MRISO_API std::istream& operator>>(std::istream& in, BOMInfo& info);
MRISO_API std::ostream& operator<<(std::ostream& out, const BOMParam& param);
MRISO_API std::istream& operator>>(std::istream& in, BOMParam& param);

namespace mriso {
// One text between apostrophes, inner apostrophes doubled.
MRISO_API std::string QuoteBomText(const std::string& text);
// The text of one line of the text form (see above); cutAtCR: a carriage return ends an unquoted text.
MRISO_API std::string UnquoteBomLine(const std::string& line, bool cutAtCR);
}  // namespace mriso
