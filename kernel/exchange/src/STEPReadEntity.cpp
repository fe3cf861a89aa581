/*
 * Holds what entities have in common, a number, a type name and a validity flag, with base
 * versions of building, writing and scaling that do nothing. CSTEPUnknown keeps its text and
 * writes it back unparsed.
 */
#include "STEPReadEntity.h"

#include <ostream>

#include "ExchangeText.h"
#include "STEPReadParser.h"

// The third argument is not stored; a derived class that needs the text must keep it itself.
CSTEPEntity::CSTEPEntity(int number, std::string typeName, const std::string&)
    : m_number(number), m_typeName(std::move(typeName)) {}

CSTEPEntity::~CSTEPEntity() = default;

void CSTEPEntity::BuildSolid(CSTEPData&) {}
void CSTEPEntity::SetValid(bool valid) { m_valid = valid; }
bool CSTEPEntity::IsValid() const { return m_valid; }
std::string CSTEPEntity::TypeName() const { return m_typeName; }
int CSTEPEntity::Id() const { return m_number; }
bool CSTEPEntity::RefersTo(int) const { return false; }
void CSTEPEntity::Write(std::ostream&) const {}
void CSTEPEntity::ScaleLengths(double) {}

// Does not return: it throws with a message such as "#12 CIRCLE: why".
void CSTEPEntity::Refuse(const std::string& why) const {
    throw STEPGeometryError("#" + std::to_string(Id()) + " " + TypeName() + ": " + why);
}

std::string STEPValueText(double value) {
    std::string text;
    mriso::text::AppendGeneral(text, value);
    return text;
}

CSTEPUnknown::CSTEPUnknown(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), std::string()), m_text(std::move(text)) {}

void CSTEPUnknown::Write(std::ostream& out) const { out << '#' << Id() << '=' << m_text << ";\r\n"; }
