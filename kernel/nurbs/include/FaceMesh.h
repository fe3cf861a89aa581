// A NURBS face as lit triangles for the screen: GLU's tessellator samples the face in object space
// (the same triangles at every zoom and orientation, where sampling on the screen's pixels gave
// other, broken triangulations after each change of the view), every triangle is turned to the
// side of the surface's normal and every corner gets the normal of the face's triangles around it.
#pragma once
#include <functional>
#include <vector>

#include "MRISOExport.h"

struct FaceMesh {
    std::vector<float> points;   // x, y, z of each corner, three corners a triangle
    std::vector<float> normals;  // the unit normal of each corner

    std::size_t TriangleCount() const { return points.size() / 9; }
};

// Tessellates what `emit` sends to the kernel's NURBS renderer between gluBeginSurface and
// gluEndSurface (the surface and its trimming loops) with the chord error given in object units.
MRISO_API FaceMesh TessellateFace(const std::function<void()>& emit, double chord);

// The chord error for a face of the box's extents: a small share of its middle extent (the
// radius of a long cylinder, the smaller side of a flat face), never a vanishing one.
MRISO_API double FaceChord(double dx, double dy, double dz);

// Draws the triangles with their normals.
MRISO_API void DrawFaceMesh(const FaceMesh& mesh);
