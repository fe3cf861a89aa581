// Why a model file would not hold the model it is asked to: none of the model's solids reached it,
// or they reached it collapsed. Each writer's file is refused for such a reason (ExportReport's
// refusal) rather than written without the model.
#pragma once
#include <string>

#include "Bound.h"
#include "ExportReport.h"
#include "MRISOExport.h"

namespace mriso::exchange {

// The largest coordinate, and the largest size, of a model a model file holds (in mm): the model
// space the STEP reader reads.
constexpr double kModelSpace = 1e15;
// The smallest size of a model a model file tells from a point: the point resolution a SAT file
// declares (a STEP file's, coarser, is its own refusal).
constexpr double kSmallestModel = 1e-6;

// A model file (STEP, SAT or VRML) of solids with the placed box: refused where the model is too
// large for it, lies too far from the origin or is too small, each writer alike. Empty where the
// box fits (and for the empty box).
MRISO_API std::string ModelSpaceRefusal(const Bound& placedBox);

// The same of a part's placement (16 doubles, column-major; part counts from 1): refused where it
// is not affine, which the writers do not take alike, or where it flattens the part's solids.
MRISO_API std::string PlacementRefusal(const double placement[16], int part);

// The same of a part's placement and the box of its solids in their own frame, asked once the model
// fits the model space: refused where the placement presses solids thicker than a file tells
// points apart thinner than that.
MRISO_API std::string PressedRefusal(const double placement[16], int part, const Bound& solids);

// A STEP file of the model's solids (solids of them to write) after the report of its writing;
// sizePrecision is the precision the model's size alone asks for, which the solids' distance from
// the origin may have raised.
MRISO_API std::string StepRefusal(const ExportReport& report, int solids, double sizePrecision, const Bound& box);

// A SAT file of bodies bodies or a VRML file of bodies shapes for the model's solids (a solid
// without a mesh writes none, a Boolean result with nothing left among them).
MRISO_API std::string MeshFileRefusal(const char* format, int solids, int bodies);

// A VRML file, whose coordinates carry six significant digits, of a part whose solids have the box
// (in the part's frame) and the placement (16 doubles, column-major): refused where the digits of
// the placed coordinates lose half the part's extent along an axis.
MRISO_API std::string VrmlRefusal(const Bound& box, const double placement[16]);

}  // namespace mriso::exchange
