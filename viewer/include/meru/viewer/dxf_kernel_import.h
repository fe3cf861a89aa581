// The DXF reader the viewer gives the geometry kernel for its DXF import: the 2D interface's
// reader, linked once into the viewer.
#pragma once
#include "DxfImport.h"

namespace meru::viewer {

// Reads the file's lines, arcs, circles and polylines (DxfReadFile's status: 0 read, 1 not
// opened or without entities, 2 a bad binary chunk).
int ReadDxfForKernel(const char* path, DxfImportEntities& out);

// Installs ReadDxfForKernel as the kernel's DXF reader.
void InstallKernelDxfReader();

}  // namespace meru::viewer
