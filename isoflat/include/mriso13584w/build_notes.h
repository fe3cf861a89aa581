/* What a parts program says of the model it builds, for the host that judges the model before it
 * delivers it (libMRISO13584W; this system's own routines besides the ISO 13584-31 ones).
 *
 * A host delivers a model only when every solid the program meant to build came out a sound solid
 * and the kernel raised no message box while it was built. Between OPTIONAL_PIECE_BEGIN and
 * OPTIONAL_PIECE_END (or the next OPTIONAL_PIECE_BEGIN) the program builds a piece the model may go
 * without: a solid of it the kernel does not build or that comes out flat or empty, and a message
 * box raised while it is built, leave the piece out, and the host delivers the model with a
 * message that names the piece and why (the text, e.g. "the housing's shell (V(51) = 0)").
 * OPTIONAL_PIECE_LEFT_OUT, between the two, says the program built nothing of the piece (its values
 * leave it out): the host names it in the same way.
 * PARTS_LIST_POINT_ONLY says the model is its parts-list point alone: a model without a solid is
 * then no failure. The texts follow the interface's rule (address, then length).
 */
#ifndef MRISO13584W_BUILD_NOTES_H
#define MRISO13584W_BUILD_NOTES_H

#include <stdint.h>

#include "mriso13584w/export.h"

#ifdef __cplusplus
extern "C" {
#endif

MRISO13584W_API void OPTIONAL_PIECE_BEGIN(const char* text, int32_t textLen);
MRISO13584W_API void OPTIONAL_PIECE_END(void);
MRISO13584W_API void OPTIONAL_PIECE_LEFT_OUT(void);
MRISO13584W_API void PARTS_LIST_POINT_ONLY(void);

#ifdef __cplusplus
}
#endif

#endif
