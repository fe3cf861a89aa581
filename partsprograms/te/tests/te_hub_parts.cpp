// A parts library for the tests. It draws one ribbed-hub piece (or the stepped hub VIEW7) on its own: the part name
// picks the piece, R is the origin, the caller's defaults are width 1 and font 1, and the piece's arguments after R,
// width and font are V(11), V(12) ... in their order (the flag of the four-rib piece and the selector of VIEW7 are
// V(11) as an integer).
#include <cstdint>
#include <cstring>
#include <string>

#include "ivtean3kt.h"
#include "ivtefu1kt_hub.h"
#include "te_root.h"
#include "tessaron/entrypoints.h"

namespace {

using namespace tivrend::te;

std::string name(const char* text, int32_t length) {
    std::string s(text, static_cast<size_t>(length));
    return s.substr(0, s.find(' '));
}

bool draw(const std::string& piece, double* values) {
    double x = 0, y = 0, z = 0;
    int32_t construction = 0, width = 1, font = 1;
    int32_t r = PNTCAB(&x, &y, &z, &construction);
    double* a = values + 10;  // a[0] is V(11)
    if (piece == "HUB236") {
        int32_t flag = static_cast<int32_t>(a[0]);
        IVTEFU1KT_VIEW236_PART1(&r, &width, &font, &flag, &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9],
                                &a[10], &a[11], &a[12]);
    } else if (piece == "HUB2") {
        IVTEFU1KT_VIEW2_PART1(&r, &width, &font, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9],
                              &a[10], &a[11]);
    } else if (piece == "HUB36") {
        IVTEFU1KT_VIEW36_PART1(&r, &width, &font, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9],
                               &a[10], &a[11], &a[12], &a[13]);
    } else if (piece == "HUB4") {
        IVTEFU1KT_VIEW4_PART1(&r, &width, &font, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]);
    } else if (piece == "VIEW7") {
        int32_t K = static_cast<int32_t>(a[0]);
        IVTE_VIEW7_PART1(&r, &width, &font, &K, &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9], &a[10],
                         &a[11]);
    } else {
        return false;
    }
    return true;
}

// And the family ROOTDX goes through the TE root with a BOM point off the axis: values V(11) to
// V(13), the information entity V(11) below P in views 2, 4, 5 and 7 and V(12) below in views 3
// and 6, the BOM point at (V(11), -V(12), V(13)); it serves every view and draws nothing.
const Family kRootFamily{"ROOTDX    ",
                         13,
                         {},
                         [](const Request& r) { return r.V(11); },
                         [](const Request& r) { return r.V(12); },
                         [](const Request& r) {
                             return Offset3d{r.V(11), -r.V(12), r.V(13)};
                         },
                         [](const Request&) { return true; }};

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    try {
        const std::string part = name(partName, nameLength);
        *status = 0;
        if (part == "ROOTDX")
            RunTeRoot(kRootFamily, control, values, texts, status);
        else if (!draw(part, values))
            *status = 3;
    } catch (...) {
        *status = 12;
    }
}
