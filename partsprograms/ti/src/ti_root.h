// The roots of the TI gear-unit families run on the shared root frame (IVTIGH3KT on its whole view
// code, without the bracket, see its row): modes 1 and 3, the
// hidden-line bracket around every view, the information entity moved by V(14)/2 in views 3 and
// 6 and by V(18) in the others, the BOM point at (0, -V(18), -V(14)/2). Each family's row stands
// in the table kTiRoots (ti_root.cpp); the position code and the turns of the reference position
// are read and made here for every family.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "root_frame.h"

namespace tivrend::ti {

// The row of the family's root; a programming error (PartFault) when the table has none.
const RootRow& TiRoot(std::string_view family);

void RunTiRoot(std::string_view family, int32_t* control, double* values, char* texts, int32_t* status,
               void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&));

// A text of the request cut to its first `length` characters, blanks kept ("7VH", " 8 ").
std::string_view ShortText(const RootRequest& r, int32_t element, int32_t length);

// True when the code equals one of the codes, every character compared.
bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes);

// A turn of the reference position in the drawing plane (angle 1) and a mirror left to right
// (angle 3 = 180), each undone by the opposite angle.
void Turn(double degrees);
void Mirror(double degrees);

// A construction point at (x, y) in absolute coordinates.
int32_t AbsolutePoint(double x, double y);

}  // namespace tivrend::ti
