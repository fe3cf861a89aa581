// The DXF reader the viewer gives the geometry kernel for its DXF import: the 2D interface's
// reader, linked once into the viewer.
#pragma once
#include <string>

#include "DxfImport.h"

namespace meru::viewer {

// Reads the file's lines, arcs, circles and polylines, block references expanded, each in its
// plane (DxfReadFile's status: 0 read; 1 not opened, a block reference that cannot be
// expanded, or nothing the model can hold; 2 a bad binary chunk; 3 a value that does not read).
int ReadDxfForKernel(const char* path, DxfImportEntities& out);
// Why the last ReadDxfForKernel did not read its file, when it can say: empty otherwise.
const std::string& LastKernelDxfRefusal();
// The kinds of entity the last ReadDxfForKernel that read its file left out, with their counts
// ("1 MTEXT, 2 TEXT"): those the drawing cannot hold and those the model cannot; empty when none.
const std::string& LastKernelDxfLeftOut();

// Installs ReadDxfForKernel as the kernel's DXF reader.
void InstallKernelDxfReader();

}  // namespace meru::viewer
