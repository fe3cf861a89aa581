#include "STEPReadProduct.h"

#include "STEPReadParser.h"

namespace {

// label, comma
void skipLabel(std::string& text) {
    ParseString(text);
    ExpectComma(text);
}

// name, description, rep_1, rep_2
void readRelationship(std::string& text, int& rep1, int& rep2) {
    skipLabel(text);
    skipLabel(text);
    rep1 = ParseReference(text);
    ExpectComma(text);
    rep2 = ParseReference(text);
}

}  // namespace

CSTEPShapeRepresentation::CSTEPShapeRepresentation(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    ParseReferenceList(text, m_items);
    ExpectComma(text);
    m_context = ParseReference(text);
    SetValid(true);
}

CSTEPShapeReprRel::CSTEPShapeReprRel(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    readRelationship(text, m_rep1, m_rep2);
    SetValid(true);
}

CSTEPReprRelWithTrans::CSTEPReprRelWithTrans(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    std::string part;
    if (!ExtractKeywordParams("REPRESENTATION_RELATIONSHIP", text, part)) return;
    readRelationship(part, m_rep1, m_rep2);
    if (!ExtractKeywordParams("REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION", text, part)) return;
    m_transformation = ParseReference(part);
    SetValid(true);
}

CSTEPContextDepShapeRepr::CSTEPContextDepShapeRepr(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    m_relation = ParseReference(text);
    ExpectComma(text);
    m_productRelation = ParseReference(text);
    SetValid(true);
}

CSTEPItemDefinedTransformation::CSTEPItemDefinedTransformation(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    readRelationship(text, m_item1, m_item2);
    SetValid(true);
}

CSTEPProductDefinitionShape::CSTEPProductDefinitionShape(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    skipLabel(text);
    m_definition = ParseReference(text);
    SetValid(true);
}

CSTEPNextAssemblyUsageOcc::CSTEPNextAssemblyUsageOcc(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    skipLabel(text);
    skipLabel(text);
    m_relating = ParseReference(text);
    ExpectComma(text);
    m_related = ParseReference(text);
    SetValid(true);
}

CSTEPStyledItem::CSTEPStyledItem(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    ParseReferenceList(text, m_styles);
    ExpectComma(text);
    m_item = ParseReference(text);
    SetValid(true);
}

CSTEPPresentationStyleAssignment::CSTEPPresentationStyleAssignment(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    ParseReferenceList(text, m_styles);
    SetValid(true);
}

CSTEPSurfaceStyleUsage::CSTEPSurfaceStyleUsage(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    NextToken(text);
    ExpectComma(text);
    m_style = ParseReference(text);
    SetValid(true);
}

CSTEPSurfaceSideStyle::CSTEPSurfaceSideStyle(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    ParseReferenceList(text, m_styles);
    SetValid(true);
}

CSTEPSurfaceStyleFillArea::CSTEPSurfaceStyleFillArea(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    m_fillArea = ParseReference(text);
    SetValid(true);
}

CSTEPFillAreaStyle::CSTEPFillAreaStyle(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    ParseReferenceList(text, m_fillStyles);
    SetValid(true);
}

CSTEPFillAreaStyleColour::CSTEPFillAreaStyleColour(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    m_fillColour = ParseReference(text);
    SetValid(true);
}

CSTEPColourRGB::CSTEPColourRGB(int number, std::string typeName, std::string text)
    : CSTEPNumbersEntity(number, std::move(typeName), text) {
    skipLabel(text);
    m_red = ParseReal(text);
    ExpectComma(text);
    m_green = ParseReal(text);
    ExpectComma(text);
    m_blue = ParseReal(text);
    SetValid(true);
}
