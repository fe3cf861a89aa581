// What the kernel notes while a parts program builds a part, for the host that judges the model
// (ModelVerdict.h): the solid constructions it refused, the message boxes it raised, and what the
// program said of its model: the pieces it may go without (the entities made while each was being
// built), or that its model is its parts-list point alone. The host clears the notes before each
// part call.
#pragma once
#include <string>
#include <vector>

#include "MRISOExport.h"

class MRISO_API BuildNotes {
public:
    // A refused construction or a message box, with the optional piece being built when it came.
    struct Note {
        std::string text;
        int piece = -1;  // index into Pieces(), -1 outside every optional piece
    };
    // A piece the model may go without, and why ("the housing's shell (V(51) = 0)"): the entities
    // made while it was being built have the ids firstId to endId - 1; leftOut when the program
    // said it built nothing of it.
    struct OptionalPiece {
        std::string text;
        int firstId = 0;
        int endId = 0;
        bool leftOut = false;
    };

    // The pieces the parts program may leave out: from Begin to End (or the next Begin), given
    // the part's next entity id at each.
    void BeginOptionalPiece(std::string text, int nextId);
    void EndOptionalPiece(int nextId);
    // The program built nothing of the optional piece being built (its values leave it out).
    void OptionalPieceLeftOut();
    // An entry point that built no solid; a message box the kernel raised.
    void Refused(std::string entry);
    void Message(std::string text);
    void PartsListOnly() { m_partsListOnly = true; }

    const std::vector<Note>& Refusals() const { return m_refused; }
    const std::vector<Note>& Messages() const { return m_messages; }
    const std::vector<OptionalPiece>& Pieces() const { return m_pieces; }
    bool IsPartsListOnly() const { return m_partsListOnly; }
    // The optional piece whose entities hold the id, -1 for none.
    int PieceOf(int entityId) const;

private:
    std::vector<Note> m_refused;
    std::vector<Note> m_messages;
    std::vector<OptionalPiece> m_pieces;
    int m_open = -1;  // the optional piece being built
    bool m_partsListOnly = false;
};
