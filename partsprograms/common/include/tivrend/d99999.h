/* The entry of the parts-program library (libTivrend): the part call pads the part name to 80
 * characters and calls it with the part request; the outcome is the part status (0 drawn, 1 or 2
 * a missing text code of two families, 3 view or mode not provided, 9 part name not in the
 * table, 12 the part ended by a programming error). The two lengths are not read: the name is
 * read over at most 11 characters (missing ones count as blanks) and the families always get
 * PartTexts elements of 80 characters. */
#ifndef TIVREND_D99999_H
#define TIVREND_D99999_H

#include <stdint.h>

#include "tivrend/export.h"

#ifdef __cplusplus
extern "C" {
#endif

TIVREND_API void D99999(char* partName, int32_t nameLength, int32_t* control, double* values, char* texts,
                        int32_t textLength, int32_t* status);

#ifdef __cplusplus
}
#endif

#endif
