// A file stream that its owner cuts at the stream's last position when the file is written (an
// export's temporary file): a writer may take back the records it wrote last by seeking back to
// where they began and writing on from there, rather than hold them until it knows they stay.
#pragma once
#include <ios>

#include "MRISOExport.h"

namespace mriso::exchange {

MRISO_API void MarkRewindable(std::ios_base& stream);

// Whether the stream was marked, and so may be taken back to an earlier position.
MRISO_API bool IsRewindable(std::ios_base& stream);

}  // namespace mriso::exchange
