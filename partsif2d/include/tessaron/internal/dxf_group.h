// DXF groups: value classes, allocation and freeing.
#pragma once
#include "tessaron/drawing_document.h"

namespace tsdoc {

enum class GroupClass { Text, Chunk, Real, Point, Int16, Int32, None };

// The value form of a group code: class ((code % 100) / 10) after codes from 1000 are reduced
// by 1000; 999 and negative codes are texts, 1004 a binary chunk, 1071 a 32-bit integer.
// Codes 38 and 39 stay single reals; other codes of classes 1 to 3 merge into points.
GroupClass groupClass(int code);
// Code of the point group that a coordinate group merges into, and the axis (0 x, 1 y, 2 z).
int pointCode(int code, int* axis);

DxfGroup* newGroup();  // zero-filled; nullptr when out of memory
// Frees what a group owns (not the group itself).
void freeGroupValue(DxfGroup* g);
// Frees a list of groups with what they own.
void freeGroups(DxfGroup* head);

// Angles are degrees in the file and radians in the document. Reading multiplies by one degree in
// radians and writing divides by the same double, so that what is read, written and read again
// gives the same radians (a pair of rounded factors would drift on every cycle).
constexpr double kDxfDegree = 0.017453292519943295;  // pi / 180
inline double dxfRadians(double degrees) { return degrees * kDxfDegree; }
inline double dxfDegrees(double radians) { return radians / kDxfDegree; }

// The start of a binary DXF file: these 21 bytes and the NUL.
constexpr char kBinaryStart[] = "AutoCAD Binary DXF\r\n\x1a";

// The first byte of a double-byte character in a text value.
inline bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace tsdoc
