// libtessaron: every routine comes from tessaron_core; the version script picks the exports.
#include "tessaron/entrypoints.h"
#include "tessaron/part_call.h"
