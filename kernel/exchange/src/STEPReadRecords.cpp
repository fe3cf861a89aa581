#include "STEPReadRecords.h"

#include <array>
#include <cstring>

namespace {
// The characters the record reader acts on: quotes, ends of records and the start of comments.
constexpr std::array<bool, 256> kRecordMarks = [] {
    std::array<bool, 256> marks{};
    for (unsigned char c : {'\'', ';', '/'}) marks[c] = true;
    return marks;
}();
}  // namespace

void STEPRecordReader::load() {
    m_loaded = true;
    m_at = 0;
    m_text.clear();
    if (!m_in) return;
    char chunk[1 << 16];
    while (m_in->read(chunk, sizeof chunk) || m_in->gcount() > 0) m_text.append(chunk, size_t(m_in->gcount()));
    // A line ends at LF; a CR before it, and at the end of the text, belongs to the break. Each
    // line moves down over the breaks before it.
    const size_t n = m_text.size();
    size_t kept = 0;
    for (size_t from = 0; from < n;) {
        const void* found = std::memchr(m_text.data() + from, '\n', n - from);
        size_t end = found ? size_t(static_cast<const char*>(found) - m_text.data()) : n;
        const size_t next = found ? end + 1 : n;
        if (end > from && m_text[end - 1] == '\r') --end;
        if (kept != from) std::memmove(m_text.data() + kept, m_text.data() + from, end - from);
        kept += end - from;
        from = next;
    }
    m_text.resize(kept);
}

bool STEPRecordReader::ReadRecord(std::string& record) {
    if (!m_loaded) load();
    record.clear();
    const size_t n = m_text.size();
    bool quoted = false;
    size_t from = m_at;  // the start of the piece not yet copied into the record
    for (size_t i = m_at; i < n; ++i) {
        const char c = m_text[i];
        if (!kRecordMarks[static_cast<unsigned char>(c)]) continue;  // most characters: nothing to do
        if (c == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == ';') {
            record.append(m_text, from, i - from);
            m_at = i + 1;
            return true;
        } else if (c == '/' && i + 1 < n && m_text[i + 1] == '*') {
            const size_t end = m_text.find("*/", i + 2);
            if (end == std::string::npos) break;  // a comment never closed: the rest is the last record
            record.append(m_text, from, i - from);
            from = end + 2;
            i = end + 1;
        }
    }
    record.append(m_text, from, std::string::npos);
    m_at = n;
    if (record.find_first_not_of(" \t\r\n") != std::string::npos) return true;
    record.clear();
    return false;
}
