// The verdict on a model a parts program just built, shared by every host that delivers models
// (the part runner, the viewer, the part generator), so that a model none of them may deliver is
// refused by all of them alike.
#pragma once
#include <string>

#include "ExportReport.h"
#include "MRISOExport.h"

class CMRISO13584;

namespace mriso {

struct ModelVerdict {
    std::string failure;  // why the model must not be delivered; "" when it may
    std::string note;     // the pieces the delivered model goes without, by its parts program's word
};

// The current part as the STEP writer wrote it (`written`: the report of an export of that part)
// and as the kernel noted it while it was built (BuildNotes). The model fails, naming each fault,
// when
//   - a solid came out empty or flat (its volume zero within the file's precision over its faces,
//     whatever its box), a solid construction was refused, or the kernel raised a message box,
//     outside every piece the parts program said the model may go without;
//   - a solid does not close or faces inwards (negative volume), or is in pieces one of which is
//     a sliver (a vanishing share of its volume), or its written faces reach past the box a host
//     reports for it (SolidExtent), wherever it is;
//   - no solid was written, unless the program said its model is its parts-list point alone.
// A piece the model may go without that lost a solid, that the program built nothing of, or while
// which a construction was refused or a message box raised, is named in the note.
MRISO_API ModelVerdict JudgeModel(const CMRISO13584& engine, const exchange::ExportReport& written);

// The same for a model not written to a file: the current part's solids as the STEP writer
// would write them.
MRISO_API ModelVerdict JudgeCurrentPart(CMRISO13584& engine);

}  // namespace mriso
