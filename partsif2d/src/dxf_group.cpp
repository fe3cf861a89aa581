// DXF groups: value classes, allocation and freeing.
#include "tessaron/internal/dxf_group.h"

#include <cstdlib>

namespace tsdoc {

namespace {

constexpr GroupClass classOf(int code) {
    if (code == 999 || code < 0) return GroupClass::Text;
    if (code == 1004) return GroupClass::Chunk;
    if (code == 1071) return GroupClass::Int32;
    // Codes 300 to 998 come after release 12 (texts, hexadecimal handles such as "1A" and a few
    // numbers no entity here uses): they are kept as texts.
    if (code >= 300 && code < 1000) return GroupClass::Text;
    int c = code >= 1000 ? code - 1000 : code;
    switch ((c % 100) / 10) {
    case 0: return GroupClass::Text;
    case 1:
    case 2:
    case 3: return (c % 100 == 38 || c % 100 == 39) ? GroupClass::Real : GroupClass::Point;
    case 4:
    case 5: return GroupClass::Real;
    case 6:
    case 7: return GroupClass::Int16;
    case 9: return GroupClass::Int32;
    default: return GroupClass::None;
    }
}

// The class of every code up to 1999, looked up for each group read and written.
struct ClassTable {
    GroupClass of[2000];
    constexpr ClassTable() : of{} {
        for (int c = 0; c < 2000; ++c) of[c] = classOf(c);
    }
};
constexpr ClassTable kClasses;

}  // namespace

GroupClass groupClass(int code) { return code >= 0 && code < 2000 ? kClasses.of[code] : classOf(code); }

int pointCode(int code, int* axis) {
    int c = code >= 1000 ? code - 1000 : code;
    int cls = (c % 100) / 10;
    *axis = cls - 1;
    return code - 10 * (cls - 1);
}

DxfGroup* newGroup() { return static_cast<DxfGroup*>(std::calloc(1, sizeof(DxfGroup))); }

void freeGroupValue(DxfGroup* g) {
    GroupClass c = groupClass(g->code);
    if (c == GroupClass::Text) std::free(g->value.text);
    if (c == GroupClass::Chunk) std::free(g->value.chunk.bytes);
    g->value.text = nullptr;
    g->value.chunk.bytes = nullptr;
}

void freeGroups(DxfGroup* head) {
    while (head) {
        DxfGroup* next = head->next;
        freeGroupValue(head);
        std::free(head);
        head = next;
    }
}

}  // namespace tsdoc
