// Reads a STEP file with OpenCASCADE: the number of solids and the exact bounding box of the
// whole model; false when the file cannot be read.
#pragma once

bool OcctReadStep(const char* path, int& solids, double box[6]);
