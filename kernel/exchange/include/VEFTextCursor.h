// A read position in an exchange text. Words end at any character with code 32 or less; numbers
// are read the way a text stream reads them (white space skipped first, the longest number
// prefix taken), without regard to the process locale. Every failed read throws ParseError.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "CVec3.h"
#include "VEFModel.h"

namespace mriso::vef {

class TextCursor {
public:
    explicit TextCursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    std::size_t Pos() const { return m_pos; }
    void Seek(std::size_t pos) { m_pos = pos < m_text.size() ? pos : m_text.size(); }
    std::string_view Text() const { return m_text; }

    void SkipWhite();
    // Up to max - 1 characters up to the next blank or control character, which is consumed.
    // Nothing is skipped first.
    std::string Word(std::size_t max);
    int Integer();
    unsigned long Unsigned();
    // A finite real.
    double Real();
    CVec3 Vector();
    // The rest of the current line (its line end consumed, a carriage return before it dropped).
    std::string_view Line();

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace mriso::vef
