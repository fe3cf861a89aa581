// The units a STEP file's representation contexts assign: the length unit (SI units with their
// prefix, conversion-based units such as the inch through their measure) as millimetres per unit,
// and the plane-angle unit as radians per unit. The reader notes every record while it reads the
// data section and settles the units afterwards, as a unit may be written after its users.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "MRISOExport.h"

class MRISO_API STEPUnits {
public:
    // Notes a record of the data section: upper is the upper-cased keyword of a simple record or
    // the upper-cased text of a complex one, parameters the simple record's parameter text.
    void Note(int number, const std::string& upper, bool complex, const std::string& parameters);
    // Works the context's units out. A length unit the reader cannot work out (an unknown prefix
    // or name, a conversion whose measure is missing or not positive or is a plane angle) and contexts of different
    // length units throw STEPGeometryError naming the record. Without units: millimetres, radians.
    void Settle();
    double MillimetresPerUnit() const { return m_millimetres; }
    double RadiansPerUnit() const { return m_radians; }

private:
    enum class Kind { Length, PlaneAngle };
    struct Unit {
        Kind kind;
        std::string name;     // the conversion's name, or the SI unit's prefix and name
        double factor = 0.0;  // of an SI unit: millimetres or radians per unit; 0 when unknown
        int measure = 0;      // of a conversion-based unit: its measure with unit
        bool conversion = false;
    };
    struct Measure {
        double value;
        int unit;
        Kind kind;  // of the measure's record or its typed value
    };
    void noteUnit(int number, const std::string& upper, Kind kind);
    double factorOf(int number, int depth) const;
    void noteMeasure(int number, const std::string& upperParameters, Kind kind);
    // The kind of the conversion's measure: its record's, or its unit's where that is known.
    Kind measureKind(const Measure& measure) const;

    std::map<int, Unit> m_units;
    std::map<int, Measure> m_measures;
    std::map<int, std::vector<int>> m_contexts;  // unit context -> its units
    double m_millimetres = 1.0;
    double m_radians = 1.0;
};
