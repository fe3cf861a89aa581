#include "BuildNotes.h"

#include <limits>
#include <utility>

void BuildNotes::BeginOptionalPiece(std::string text, int nextId) {
    EndOptionalPiece(nextId);
    m_pieces.push_back({std::move(text), nextId, std::numeric_limits<int>::max()});
    m_open = static_cast<int>(m_pieces.size()) - 1;
}

void BuildNotes::EndOptionalPiece(int nextId) {
    if (m_open >= 0) m_pieces[static_cast<size_t>(m_open)].endId = nextId;
    m_open = -1;
}

void BuildNotes::OptionalPieceLeftOut() {
    if (m_open >= 0) m_pieces[static_cast<size_t>(m_open)].leftOut = true;
}

void BuildNotes::Refused(std::string entry) { m_refused.push_back({std::move(entry), m_open}); }

void BuildNotes::Message(std::string text) { m_messages.push_back({std::move(text), m_open}); }

int BuildNotes::PieceOf(int entityId) const {
    for (size_t i = 0; i < m_pieces.size(); ++i)
        if (entityId >= m_pieces[i].firstId && entityId < m_pieces[i].endId) return static_cast<int>(i);
    return -1;
}
