// The STEP reader: reads an ISO 10303-21 file, turns its data section into entity objects,
// resolves their references in repeated passes and builds NURBS faces, B-rep solids and surface
// styles from them. A second constructor copies a file with its cartesian points merged.
#pragma once
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CBRepSimpleSolid.h"
#include "CMat4.h"
#include "CStyleSurface.h"
#include "MRISOExport.h"
#include "STEPEntityCast.h"
#include "STEPEntityTable.h"
#include "STEPReadEntity.h"
#include "STEPReadRecords.h"
#include "STEPReadUnits.h"

class CSTEPClosedShell;

// A solid the file delivers: the solid of a solid record (its outer closed shell's, or the outer
// shell's and its voids') placed by a transformation.
struct STEPDelivery {
    CSTEPClosedShell* shell;  // the outer shell
    CMat4 transform;
    CBRepSimpleSolid* source;  // the solid copied, the reader's
};

class MRISO_API CSTEPData {
public:
    // Reads the file and builds everything; Succeeded() tells whether the file could be read.
    explicit CSTEPData(std::string inputName);
    // Reads from a stream (the file constructor's work).
    explicit CSTEPData(std::istream& in);
    // Copies inputName to outputName with every cartesian point moved to the mean of the points
    // within tolerance of it (a box test per coordinate).
    CSTEPData(std::string inputName, std::string outputName, double tolerance);
    CSTEPData(const CSTEPData&) = delete;
    CSTEPData& operator=(const CSTEPData&) = delete;
    virtual ~CSTEPData();

    // The next record without its ";", line breaks and comments; false at the end of the input.
    bool ReadRecord(std::string& record);
    CSTEPEntity* GetEntity(int number) const;
    template <class T>
    T* GetAs(int number) const {
        return STEPEntityAs<T>(GetEntity(number));
    }
    // The entity numbered so as a T, or null; a null is noted as the reference the user could
    // not take (CSTEPEntity::Blame).
    template <class T>
    T* Resolve(CSTEPEntity& user, int number) const {
        T* found = GetAs<T>(number);
        if (!found) user.Blame(number);
        return found;
    }
    // The first entity in number order of the (upper-cased) type name that refers to the number.
    CSTEPEntity* FindEntity(std::string typeName, int number) const;

    static void LogTypeCounts(const std::vector<CSTEPEntity*>& entities);
    static void LogEntities(const std::vector<CSTEPEntity*>& entities);

    // False when the file could not be opened, was malformed, held geometry no model holds or a
    // length unit the reader cannot work out, or when a closed shell would lose a face; the error
    // text names the record and why.
    bool Succeeded() const { return m_succeeded; }
    const std::string& ErrorText() const { return m_error; }
    // Radians per unit of the file's plane angles (1 when the file names none).
    double PlaneAngleFactor() const { return m_units.RadiansPerUnit(); }
    // Millimetres per unit of the file's lengths (1 when the file names none); the lengths the
    // entities hand on are in millimetres.
    double LengthFactor() const { return m_units.MillimetresPerUnit(); }
    const STEPEntityTable& Entities() const { return m_table; }
    std::vector<CSTEPEntity*> UnusableEntities() const { return m_unusable; }

    // The solids delivered: every solid record of each representation at each of its placements
    // in the assembly (once where the file places it nowhere), and every solid record no
    // representation holds.
    const std::vector<STEPDelivery>& Deliveries() const { return m_deliveries; }
    // The surface styles of the file's coloured solids; the caller adds them to a part.
    std::vector<std::unique_ptr<CStyleSurface>> TakeStyles() { return std::move(m_styles); }

    // The solids delivered (a transformed copy of the shell's solid for each delivery), in the
    // order made; the reader keeps those not taken.
    std::vector<std::unique_ptr<CBRepSimpleSolid>> TakeSolids() { return std::move(m_solids); }

private:
    void openInput(const std::string& name);
    void read();
    void readDataSection();
    void resolve();
    void buildAll();
    void colourPass();
    void assemblyPass();
    void refuseSurfaceModels();
    void traceSummary();
    void copyWithMergedPoints(double tolerance);
    void fail(const std::string& text);
    void enter(std::unique_ptr<CSTEPEntity> entity);
    void indexByNumber();
    void takeUnits();
    void refuseShellsWithFacesNotTaken();
    std::string whyNotTaken(int number) const;

    std::ifstream m_file;
    std::istream* m_in = nullptr;
    std::ofstream m_out;
    STEPRecordReader m_records;
    STEPEntityTable m_table;
    // The table by number where the numbers are dense enough (empty otherwise: the table answers).
    std::vector<CSTEPEntity*> m_byNumber;
    // The table's entities by type name, in number order; rebuilt when the table has changed.
    mutable std::map<std::string, std::vector<CSTEPEntity*>> m_byType;
    mutable bool m_byTypeStale = true;
    std::vector<STEPDelivery> m_deliveries;
    std::vector<std::unique_ptr<CStyleSurface>> m_styles;
    std::vector<std::unique_ptr<CBRepSimpleSolid>> m_solids;
    std::vector<std::unique_ptr<CSTEPEntity>> m_owned;  // every entity created
    std::vector<CSTEPEntity*> m_read, m_ignored, m_unusable;
    bool m_succeeded = true;
    std::string m_error;
    STEPUnits m_units;
    std::map<int, std::string> m_buildErrors;  // entity -> why its build failed
};
