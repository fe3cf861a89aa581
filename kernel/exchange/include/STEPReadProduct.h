// Entity classes of the STEP reader that place parts in an assembly and carry a solid's colour:
// representations and their relationships, product definition shapes, assembly occurrences and
// the presentation styles. They hold entity numbers only; the reader's passes follow them.
#pragma once
#include <vector>

#include "STEPReadEntity.h"

// Classes whose references need no check.
class MRISO_API CSTEPNumbersEntity : public CSTEPEntity {
public:
    using CSTEPEntity::CSTEPEntity;
    // Nothing is looked up, so the valid flag says nothing about the numbers held: one may name a
    // missing record or one of another class, and the pass that follows it has to check what it
    // finds.
    void ResolveReferences(CSTEPData&) override { SetValid(true); }
    void Build(CSTEPData&) override { SetValid(true); }
};

class MRISO_API CSTEPShapeRepresentation : public CSTEPNumbersEntity {
public:
    CSTEPShapeRepresentation(int number, std::string typeName, std::string parameters);
    // Numbers rather than pointers, so the entity owns none of its items and their records may
    // come later in the file.
    std::vector<int> m_items;
    // The initial -1 equals kSTEPDerived and names no record.
    int m_context = -1;
};

// Adds no data; the separate type lets a cast tell these from plain shape representations, while a
// cast to the base accepts both.
class MRISO_API CSTEPAdvancedBRepShapeRepr : public CSTEPShapeRepresentation {
public:
    using CSTEPShapeRepresentation::CSTEPShapeRepresentation;
};

class MRISO_API CSTEPShapeReprRel : public CSTEPNumbersEntity {
public:
    CSTEPShapeReprRel(int number, std::string typeName, std::string parameters);
    // Matches either side without telling which: with m_rep1 10 and m_rep2 20, both 10 and 20 give
    // true, and the caller compares the fields to find the other end. Ask with a real entity
    // number, since -1 matches a side still unset.
    bool RefersTo(int number) const override { return number == m_rep1 || number == m_rep2; }
    int m_rep1 = -1, m_rep2 = -1;
};

// The complex record with REPRESENTATION_RELATIONSHIP and its transformation; invalid without one.
class MRISO_API CSTEPReprRelWithTrans : public CSTEPNumbersEntity {
public:
    CSTEPReprRelWithTrans(int number, std::string typeName, std::string text);
    int m_rep1 = -1, m_rep2 = -1, m_transformation = -1;
};

class MRISO_API CSTEPContextDepShapeRepr : public CSTEPNumbersEntity {
public:
    CSTEPContextDepShapeRepr(int number, std::string typeName, std::string parameters);
    bool RefersTo(int number) const override { return number == m_relation || number == m_productRelation; }
    int m_relation = -1, m_productRelation = -1;
};

class MRISO_API CSTEPItemDefinedTransformation : public CSTEPNumbersEntity {
public:
    CSTEPItemDefinedTransformation(int number, std::string typeName, std::string parameters);
    // An ordered pair: exchanging the two items inverts the transformation.
    int m_item1 = -1, m_item2 = -1;
};

class MRISO_API CSTEPProductDefinitionShape : public CSTEPNumbersEntity {
public:
    CSTEPProductDefinitionShape(int number, std::string typeName, std::string parameters);
    bool RefersTo(int number) const override { return number == m_definition; }
    int m_definition = -1;
};

class MRISO_API CSTEPNextAssemblyUsageOcc : public CSTEPNumbersEntity {
public:
    CSTEPNextAssemblyUsageOcc(int number, std::string typeName, std::string parameters);
    // The direction matters: relating is the assembly, related the component placed in it.
    int m_relating = -1, m_related = -1;
};

// Start of the colour chain: styled item, style assignment, surface style usage, side style, fill
// area, fill area style, its colour. Links point from style to item, so a solid's colour is found
// by searching these records for its number.
class MRISO_API CSTEPStyledItem : public CSTEPNumbersEntity {
public:
    CSTEPStyledItem(int number, std::string typeName, std::string parameters);
    std::vector<int> m_styles;
    int m_item = -1;
};

class MRISO_API CSTEPPresentationStyleAssignment : public CSTEPNumbersEntity {
public:
    CSTEPPresentationStyleAssignment(int number, std::string typeName, std::string parameters);
    std::vector<int> m_styles;
};

class MRISO_API CSTEPSurfaceStyleUsage : public CSTEPNumbersEntity {
public:
    CSTEPSurfaceStyleUsage(int number, std::string typeName, std::string parameters);
    int m_style = -1;
};

class MRISO_API CSTEPSurfaceSideStyle : public CSTEPNumbersEntity {
public:
    CSTEPSurfaceSideStyle(int number, std::string typeName, std::string parameters);
    std::vector<int> m_styles;
};

class MRISO_API CSTEPSurfaceStyleFillArea : public CSTEPNumbersEntity {
public:
    CSTEPSurfaceStyleFillArea(int number, std::string typeName, std::string parameters);
    int m_fillArea = -1;
};

class MRISO_API CSTEPFillAreaStyle : public CSTEPNumbersEntity {
public:
    CSTEPFillAreaStyle(int number, std::string typeName, std::string parameters);
    std::vector<int> m_fillStyles;
};

class MRISO_API CSTEPFillAreaStyleColour : public CSTEPNumbersEntity {
public:
    CSTEPFillAreaStyleColour(int number, std::string typeName, std::string parameters);
    // May name a CSTEPColourRGB or a CSTEPDraughtingPreDefColour, which share no colour base
    // class, so each type needs its own cast.
    int m_fillColour = -1;
};

class MRISO_API CSTEPColourRGB : public CSTEPNumbersEntity {
public:
    CSTEPColourRGB(int number, std::string typeName, std::string parameters);
    double m_red = 0.0, m_green = 0.0, m_blue = 0.0;
};
