// OpenGL picking names are 32 bits wide: objects are named by handles from a table that the
// reader of the selection buffer maps back. An address keeps its handle for as long as the table
// lives (display lists replay the names they were compiled with), so the table is not renewed
// per drawing; whatever is drawn at an address is the object its handle names. The table is
// emptied when the last facade goes, with the scene whose objects it names.
#pragma once
#include <cstddef>
#include <cstdint>

#include "MRISOExport.h"

namespace mriso {

class MRISO_API PickHandles {
public:
    // The handle of an object in the current draw (0 for null); the same object keeps its handle.
    static uint32_t handleOf(const void* object);
    // The object of a handle, or null for a handle that this draw did not hand out.
    static const void* objectOf(uint32_t handle);
    static void clear();
    // Handles handed out since the last clear.
    static std::size_t size();
};

}  // namespace mriso
