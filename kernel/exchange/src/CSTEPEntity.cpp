/*
 * Gives STEP entities their default behaviour: the base class builds nothing, refers to nothing
 * and writes nothing, while CSTEPUnknown keeps its text and writes it back.
 */
#include "CSTEPEntity.h"

#include <ostream>

CSTEPEntity::CSTEPEntity(int number, std::string typeName, std::string)
    : m_number(number), m_typeName(std::move(typeName)) {}

CSTEPEntity::~CSTEPEntity() = default;

void CSTEPEntity::BuildSolid(CSTEPData&) {}
void CSTEPEntity::SetValid(bool valid) { m_valid = valid; }
bool CSTEPEntity::IsValid() const { return m_valid; }
std::string CSTEPEntity::TypeName() const { return m_typeName; }
int CSTEPEntity::Id() const { return m_number; }
bool CSTEPEntity::RefersTo(int) const { return false; }
void CSTEPEntity::Write(std::ostream&) const {}

CSTEPUnknown::CSTEPUnknown(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), std::string()), m_text(std::move(text)) {}

// The text goes out unchanged between number and semicolon: number 12 with text A(1) gives
// #12=A(1); and a CR LF.
void CSTEPUnknown::Write(std::ostream& out) const { out << '#' << Id() << '=' << m_text << ";\r\n"; }
