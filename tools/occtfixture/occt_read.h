// Reads a STEP file with OpenCASCADE: the number of solids and the exact bounding box of the
// whole model; false when the file cannot be read.
#pragma once
#include <vector>

bool OcctReadStep(const char* path, int& solids, double box[6]);

// The area and the centre of area of one face, as OpenCASCADE computes them from the exact face.
struct OcctFaceArea {
    double area = 0;
    double centre[3] = {0, 0, 0};
};

// The faces of every solid of the file, placed; false when the file cannot be read.
bool OcctFaceAreas(const char* path, std::vector<OcctFaceArea>& faces);
