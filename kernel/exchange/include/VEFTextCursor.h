// A read position in an exchange text. Words end at any character with code 32 or less; numbers
// are read the way a text stream reads them (white space skipped first, the longest number
// prefix taken), without regard to the process locale. Every failed read throws ParseError,
// naming what was to be read ("the extrusion's length") and what stood there instead.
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
    // The numbers, what naming the value read.
    int Integer(const char* what);
    unsigned long Unsigned(const char* what);
    // A finite real.
    double Real(const char* what);
    CVec3 Vector(const char* what);
    // The rest of the current line (its line end consumed, a carriage return before it dropped).
    std::string_view Line();

    // The word that starts at pos (at most a few dozen characters), for a message.
    std::string WordAt(std::size_t pos) const;
    // The last number read: where it starts and what it was read as.
    std::size_t LastValuePos() const { return m_lastValuePos; }
    const char* LastValueWhat() const { return m_lastValueWhat; }

    // Throws the ParseError at pos.
    [[noreturn]] void Fail(std::size_t pos, std::string why) const;

private:
    // Throws for a number that does not read at the position, of the kind ("a number").
    [[noreturn]] void notANumber(const char* what, const char* kind) const;
    void noteValue(std::size_t start, const char* what) {
        m_lastValuePos = start;
        m_lastValueWhat = what;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_lastValuePos = 0;
    const char* m_lastValueWhat = "";
};

// The line (from 1) that holds the position of the text.
std::size_t LineAt(std::string_view text, std::size_t pos);

}  // namespace mriso::vef
