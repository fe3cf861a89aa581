#include "STEPReadRecords.h"

bool STEPRecordReader::ReadRecord(std::string& record) {
    for (;;) {
        // Scan the pending text for a ";" outside quotes and comments, cutting the comments.
        while (m_scan < m_pending.size()) {
            const char c = m_pending[m_scan];
            if (c == '\'') {
                m_quoted = !m_quoted;
            } else if (!m_quoted && c == '/' && m_scan + 1 < m_pending.size() && m_pending[m_scan + 1] == '*') {
                const size_t end = m_pending.find("*/", m_scan + 2);
                if (end == std::string::npos) break;  // the comment goes on in a later line
                m_pending.erase(m_scan, end + 2 - m_scan);
                continue;
            } else if (!m_quoted && c == ';') {
                record.assign(m_pending, m_start, m_scan - m_start);
                m_start = ++m_scan;
                return true;
            }
            ++m_scan;
        }
        if (m_start > 0) {
            m_pending.erase(0, m_start);
            m_scan -= m_start;
            m_start = 0;
        }
        std::string line;
        if (!m_in || !std::getline(*m_in, line)) {
            const bool blank = m_pending.find_first_not_of(" \t\r\n") == std::string::npos;
            record = blank ? std::string() : m_pending;
            m_pending.clear();
            m_scan = 0;
            m_quoted = false;
            return !blank;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        m_pending += line;
    }
}
