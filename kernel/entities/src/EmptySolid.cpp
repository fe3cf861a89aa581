/*
 * Constructs a solid tagged TYPE_EMPTY_SOLID, passing -1 twice to its base.
 */
#include "EmptySolid.h"

EmptySolid::EmptySolid() : SolidObject(-1, -1) { setType(TYPE_EMPTY_SOLID); }
