// The JSON report of one run.
#pragma once
#include <string>
#include <vector>

#include "model_facts.h"
#include "tessaron/drawing_document.h"

namespace partrun {

// A message of the 2D interface: level 0 message, 1 warning, 2 error.
struct MessageFacts {
    int level = 0;
    int number = 0;
    std::string text;
};

struct RunFacts {
    std::string family;
    int code = 0;
    int status = 0;
    std::vector<MessageFacts> messages;  // the 2D interface's messages, warnings and errors, in order
    std::vector<std::string> sets;       // the 2D sets the part opened, in order
    int kernelMessageBoxes = 0;
    std::string kernelMessages;
    const DrawingDocument* doc = nullptr;
    const DrawingDocument* refused = nullptr;  // what a refused part had drawn (not in doc)
    std::string dxf;                           // file name of the written drawing ("" none)
    std::string png;
    const ModelFacts* model = nullptr;  // the 3D model of a view-1 run
    std::string step;                   // file name of the written STEP file ("" none)
    int stepEmptySolids = 0;            // solids with nothing left (a Boolean result) the file leaves out
    int stepFlatSolids = 0;             // solids without volume (or pieces of one) the file leaves out
    int stepSolids = 0;                 // solids the file holds (a mesh solid in pieces: one a piece)
    int stepLeftOutSolids = 0;          // solids (or pieces of one) that do not close, left out
    int stepInsideOutSolids = 0;        // solids (or pieces of one) whose faces face inwards
    std::string pngError;               // why a picture asked for is missing
    std::string failure;                // why a part of status 0 failed ("" delivered)
    std::string note;                   // what a reader of a delivered part should know
};

std::string reportJson(const RunFacts& facts);

}  // namespace partrun
