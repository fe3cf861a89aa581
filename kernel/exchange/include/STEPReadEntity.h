// Base of the entity classes of the STEP reader: one object per record of a file's data
// section, with its number, type name and valid flag; and the keeper of records without a class.
#pragma once
#include <iosfwd>
#include <string>

#include "MRISOExport.h"

class CSTEPData;

class MRISO_API CSTEPEntity {
public:
    // The parameters are the subclass's to read; the base keeps none of them.
    CSTEPEntity(int number, std::string typeName, const std::string& parameters);
    CSTEPEntity(const CSTEPEntity&) = delete;
    CSTEPEntity& operator=(const CSTEPEntity&) = delete;
    virtual ~CSTEPEntity();

    // Looks up the entities named by number and sets the valid flag.
    virtual void ResolveReferences(CSTEPData& data) = 0;
    // Builds kernel geometry from the resolved entities (marks them valid).
    virtual void Build(CSTEPData& data) = 0;
    virtual void BuildSolid(CSTEPData& data);
    virtual void SetValid(bool valid);
    virtual bool IsValid() const;
    virtual std::string TypeName() const;
    virtual int Id() const;
    // True when the entity refers to the given entity number (relation classes).
    virtual bool RefersTo(int number) const;
    virtual void Write(std::ostream& out) const;

    // Takes the file's length unit: multiplies the entity's lengths by the millimetres per unit
    // and refuses (STEPGeometryError) lengths no model holds. The reader calls it once, before
    // resolving, also when the file's unit is the millimetre.
    virtual void ScaleLengths(double millimetresPerUnit);

    // Throws STEPGeometryError "#n TYPE: why".
    [[noreturn]] void Refuse(const std::string& why) const;

    // The reference the entity could not take in its last resolution, told by the reader when it
    // refuses a file whose shell lost a face; kNoBlame when none was noted.
    static constexpr int kNoBlame = -1000;
    int Blame() const { return m_blame; }
    // Notes the reference as the one the entity could not take, unless one is noted already.
    void Blame(int number) {
        if (m_blame == kNoBlame) m_blame = number;
    }
    void ClearBlame() { m_blame = kNoBlame; }

private:
    int m_number;
    std::string m_typeName;
    bool m_valid = false;
    int m_blame = kNoBlame;
};

// A real as the reader's messages name it: six significant digits, exponent when needed.
MRISO_API std::string STEPValueText(double value);

inline void MarkValid(CSTEPEntity* entity) {
    if (entity) entity->SetValid(true);
}

class MRISO_API CSTEPUnknown : public CSTEPEntity {
public:
    CSTEPUnknown(int number, std::string typeName, std::string text);
    void ResolveReferences(CSTEPData&) override {}
    void Build(CSTEPData&) override {}
    // "#n=<kept text>;" and a line end.
    void Write(std::ostream& out) const override;
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
