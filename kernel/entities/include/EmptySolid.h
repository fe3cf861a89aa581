// The solid that stands for a pruned, provably empty intersection of a CSG tree: no geometry, no
// box (its placed box is the empty one), draws and writes nothing.
#pragma once
#include "MRISOExport.h"
#include "SolidObject.h"

class MRISO_API EmptySolid : public SolidObject {
public:
    EmptySolid();
    // A copy stays an empty solid (a plain solid copy would look like an operation's placeholder).
    BasisPrimitiv* clone() const override { return new EmptySolid(*this); }
    void DrawDaten() override {}
    void _exportProE(std::ostream&, bool, int) override {}
    void DrawBox() override {}
};
