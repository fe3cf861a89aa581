/* The part call and the host exports of libtessaron.
 *
 * A host has a part drawn with Tessaron_getPart: the library loads the parts program (a shared
 * library exporting D99999), lets it draw through the six-letter entry points and outputs the
 * drawing into the host's DrawingDocument. The caller's module is the string table of the host
 * (meru::strings::Table) or none.
 */
#ifndef TESSARON_PART_CALL_H
#define TESSARON_PART_CALL_H

#include <stdint.h>

#include "tessaron/drawing_document.h"
#include "tessaron/export.h"

extern "C" {

/* Part request records, 1-based as the parts programs count: 311 elements each; texts are 80
 * characters, blank-padded. Result: the part status (0 drawn, 1, 2, 3, 9, 11). */
TESSARON_API int32_t Tessaron_getPart(const char* partName, const char* libraryPath, const void* reserved,
                                      int32_t* control, double* values, char* texts, const void* callerModule,
                                      DrawingDocument* document);

/* The next three calls are not exported by libtessaron: a program that uses them carries the library
 * whole and exports it (tests and developer tools, CMake's tessaron_in_process).
 *
 * What a refused part wrote. When the parts program of the last part call answered a status
 * other than 0, its session was left open and nothing of it reached the caller's document; this
 * outputs the entities that the program had drawn before it refused (an information entity, for
 * one) into `document`, a document of the caller's own, without hatching, hidden-line removal or
 * joining messages. Once per refused call. Result 0, or 1 when the last part call left no such
 * session or `document` is null. */
int32_t Tessaron_outputRefusedPart(DrawingDocument* document);

/* The parts program's entry, as a parts library exports it. */
typedef void (*TessaronPartEntry)(char* partName, int32_t nameLength, int32_t* control, double* values, char* texts,
                                  int32_t textLength, int32_t* status);

/* Adds a bill-of-material point at the part placement of PartValues in a session of its own. */
TESSARON_API int32_t Tessaron_addBOMPoint(int32_t* control, double* values, const void* reserved, const char* name,
                                          int32_t count, const char* const* texts, const void* callerModule,
                                          DrawingDocument* document);
/* 0: BOM points stay construction entities and are not output; else they are output. */
TESSARON_API int32_t Tessaron_fixBOMPoints(int32_t flag);
/* Centre lines through the last part (its part extents, or the logical extents), extended by
 * `extension`; which: 0x1 horizontal, 0x2 vertical. 1 when a line cannot be added. */
TESSARON_API int32_t Tessaron_addCenterLines(double extension, int32_t which);
TESSARON_API int32_t Tessaron_addLogicCenterLines(double extension, int32_t which);

/* What the parts program of the last part call reported through the 2D interface, for the part
 * runner's report and tests (not exported either, as above): `message` gets every message,
 * warning and error in the order reported, with its level (0 message, 1 warning, 2 error) and
 * number, whatever the request's message level; `set` gets the name of every 2D set the program
 * opened, in order. Either may be null. Read before the next part call. */
typedef void (*TessaronMessageVisitor)(void* context, int32_t level, int32_t number, const char* text);
typedef void (*TessaronSetVisitor)(void* context, const char* name);
void Tessaron_partReport(TessaronMessageVisitor message, TessaronSetVisitor set, void* context);

/* Forgets the library's state between part calls (held parts library, BOM-point flag, message
 * text, current document, kept silhouettes). Not exported either, as above. */
void Tessaron_resetState(void);
}

#endif
