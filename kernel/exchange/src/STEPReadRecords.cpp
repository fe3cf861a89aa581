#include "STEPReadRecords.h"

void STEPRecordReader::load() {
    m_loaded = true;
    m_at = 0;
    m_text.clear();
    if (!m_in) return;
    char chunk[1 << 16];
    while (m_in->read(chunk, sizeof chunk) || m_in->gcount() > 0) m_text.append(chunk, size_t(m_in->gcount()));
    // A line ends at LF; a CR before it, and at the end of the text, belongs to the break.
    size_t kept = 0;
    for (size_t i = 0; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (c == '\n') {
            if (i > 0 && m_text[i - 1] == '\r') --kept;
            continue;
        }
        m_text[kept++] = c;
    }
    if (!m_text.empty() && m_text.back() == '\r' && kept > 0 && m_text[kept - 1] == '\r') --kept;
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
