/*
 * Finds the first entry with a given group code in a result-buffer list, or null when none
 * matches.
 */
#include "meru/acad13/ads.h"

namespace meru::acad13 {

const ResBuf* FindGroup(const ResBufList& list, int code) {
    for (const ResBuf& rb : list)
        if (rb.restype == code) return &rb;
    return nullptr;
}

ResBuf* FindGroup(ResBufList& list, int code) {
    for (ResBuf& rb : list)
        if (rb.restype == code) return &rb;
    return nullptr;
}

}  // namespace meru::acad13
