// What the parts program says of its model (mriso13584w/build_notes.h).
#include "Part.h"
#include "forward.h"
#include "mriso13584w/build_notes.h"
#include "text_argument.h"

using isoflat::forwardVoid;

namespace {

// The id the current part gives its next entity; 0 without a part.
int nextEntityId(const CMRISO13584& e) { return e.CurrentPart() ? e.CurrentPart()->m_nextEntityId : 0; }

}  // namespace

void OPTIONAL_PIECE_BEGIN(const char* text, int32_t textLen) {
    forwardVoid("OPTIONAL_PIECE_BEGIN", [&](CMRISO13584& e) {
        e.BuildNotesOf().BeginOptionalPiece(isoflat::TrimTextArgument({text, textLen}), nextEntityId(e));
    });
}

void OPTIONAL_PIECE_END(void) {
    forwardVoid("OPTIONAL_PIECE_END", [](CMRISO13584& e) { e.BuildNotesOf().EndOptionalPiece(nextEntityId(e)); });
}

void OPTIONAL_PIECE_LEFT_OUT(void) {
    forwardVoid("OPTIONAL_PIECE_LEFT_OUT", [](CMRISO13584& e) { e.BuildNotesOf().OptionalPieceLeftOut(); });
}

void PARTS_LIST_POINT_ONLY(void) {
    forwardVoid("PARTS_LIST_POINT_ONLY", [](CMRISO13584& e) { e.BuildNotesOf().PartsListOnly(); });
}
