/*
 * Works out how many millimetres the file's length unit has and how many radians its angle unit
 * has. Note is called while records are still being read and only stores units, measures and
 * contexts by entity number, since a record may refer to one that comes later. Settle must
 * therefore run after the last record: it goes through the units the contexts list and has
 * factorOf follow the conversions. The first usable length and the first usable angle set the
 * results. A length that cannot be worked out, or that disagrees with the first, throws
 * STEPGeometryError.
 */
#include "STEPReadUnits.h"

#include <cmath>

#include "STEPReadEntity.h"
#include "STEPReadParser.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
// Conversions lead from unit to measure to unit; a chain longer than this loops.
constexpr int kDeepestConversion = 8;

struct Prefix {
    const char* name;
    int exponent;
};

constexpr Prefix kPrefixes[] = {
    {"EXA", 18},  {"PETA", 15},  {"TERA", 12},   {"GIGA", 9},   {"MEGA", 6},   {"KILO", 3},
    {"HECTO", 2}, {"DECA", 1},   {"DECI", -1},   {"CENTI", -2}, {"MILLI", -3}, {"MICRO", -6},
    {"NANO", -9}, {"PICO", -12}, {"FEMTO", -15}, {"ATTO", -18},
};

// The enumeration's name without its dots; empty for "$".
std::string enumeration(std::string& text) {
    std::string value = TrimBlanks(NextToken(text));
    // The length test matters for a lone ".", which is its own first and last character and would
    // otherwise be stripped as if it were a pair of dots.
    if (value.size() >= 2 && value.front() == '.' && value.back() == '.') value = value.substr(1, value.size() - 2);
    return value == "$" ? std::string() : value;
}

// The SI unit of SI_UNIT(prefix, name) in the reader's unit of its kind, whose power of ten over
// the SI base unit is given (3 for millimetres per metre, 0 for radians); 0 when the prefix or the
// name is none the reader knows.
double siFactor(std::string text, const char* baseName, int baseExponent, std::string& named) {
    const std::string prefix = enumeration(text);
    ExpectComma(text);
    const std::string name = enumeration(text);
    // Set before the name and prefix are judged, so that Settle can still name the unit in its
    // message when the factor comes out as 0.
    named = (prefix.empty() ? "" : prefix + " ") + name;
    if (name != baseName) return 0.0;
    // For lengths baseExponent is 3, so a plain METRE gives 1000. With CENTI the exponent is 3 - 2
    // = 1 and the factor 10; with MILLI it is 0 and the factor 1.
    if (prefix.empty()) return std::pow(10.0, baseExponent);
    for (const Prefix& p : kPrefixes)
        if (prefix == p.name) return std::pow(10.0, baseExponent + p.exponent);
    return 0.0;
}

// The value of a typed measure "NAME(value)" or of a bare value.
double measureValue(std::string& text) {
    const size_t open = text.find('(');
    const size_t comma = text.find(',');
    // Only a parenthesis ahead of the first comma belongs to the value. "LENGTH_MEASURE(25.4),#5"
    // yields 25.4 and leaves ",#5" in text, so the caller finds the comma next, just as it does
    // after a bare value.
    if (open != std::string::npos && (comma == std::string::npos || open < comma)) {
        std::string inner = text.substr(open + 1);
        const double value = ParseReal(inner);
        ExpectCloseParen(inner);
        text = inner;
        return value;
    }
    return ParseReal(text);
}

}  // namespace

// For a complex record 'upper' is the whole record text in capitals, to be searched for keywords;
// for a simple one it is the keyword alone, and the values stand in 'parameters'.
void STEPUnits::Note(int number, const std::string& upper, bool complex, const std::string& parameters) {
    std::string part;
    if (complex) {
        if (FindKeyword("LENGTH_UNIT", upper) >= 0)
            noteUnit(number, upper, Kind::Length);
        else if (FindKeyword("PLANE_ANGLE_UNIT", upper) >= 0)
            noteUnit(number, upper, Kind::PlaneAngle);
        else if (ExtractKeywordParams("GLOBAL_UNIT_ASSIGNED_CONTEXT", upper, part))
            ParseReferenceList(part, m_contexts[number]);
        else if (FindKeyword("LENGTH_MEASURE_WITH_UNIT", upper) >= 0) {
            // In a complex record the kind comes from one keyword, while the value and its unit
            // are parameters of the MEASURE_WITH_UNIT part.
            if (ExtractKeywordParams("MEASURE_WITH_UNIT", upper, part)) noteMeasure(number, part, Kind::Length);
        } else if (FindKeyword("PLANE_ANGLE_MEASURE_WITH_UNIT", upper) >= 0) {
            if (ExtractKeywordParams("MEASURE_WITH_UNIT", upper, part)) noteMeasure(number, part, Kind::PlaneAngle);
        }
        return;
    }
    // The parameters are put in capitals here because noteMeasure compares the typed name with
    // capitals.
    if (upper == "LENGTH_MEASURE_WITH_UNIT")
        noteMeasure(number, ToUpper(parameters), Kind::Length);
    else if (upper == "PLANE_ANGLE_MEASURE_WITH_UNIT")
        noteMeasure(number, ToUpper(parameters), Kind::PlaneAngle);
}

void STEPUnits::noteMeasure(int number, const std::string& upperParameters, Kind kind) {
    std::string part = upperParameters;
    // A typed value names its kind, whatever the record's: PLANE_ANGLE_MEASURE(0.0254).
    if (TrimBlanks(part).rfind("PLANE_ANGLE_MEASURE(", 0) == 0) kind = Kind::PlaneAngle;
    const double value = measureValue(part);
    ExpectComma(part);
    // Stored by entity number, so a second record with the same number replaces the first.
    m_measures[number] = {value, ParseReference(part), kind};
}

// A recorded unit decides the kind; the kind noted with the measure counts only when its unit was
// not recorded.
STEPUnits::Kind STEPUnits::measureKind(const Measure& measure) const {
    const auto unit = m_units.find(measure.unit);
    return unit != m_units.end() ? unit->second.kind : measure.kind;
}

void STEPUnits::noteUnit(int number, const std::string& upper, Kind kind) {
    Unit unit{kind, std::string()};
    std::string part;
    if (ExtractKeywordParams("CONVERSION_BASED_UNIT", upper, part)) {
        // The text is already in capitals, so a file's 'degree' also matches the DEGREE test
        // below.
        unit.name = ParseString(part);
        ExpectComma(part);
        unit.measure = ParseReference(part);
        unit.conversion = true;
        // Files that give no measure of the degree rely on its name.
        if (kind == Kind::PlaneAngle && unit.name == "DEGREE") unit.factor = kRadiansPerDegree;
    } else if (ExtractKeywordParams("SI_UNIT", upper, part)) {
        unit.factor =
            kind == Kind::Length ? siFactor(part, "METRE", 3, unit.name) : siFactor(part, "RADIAN", 0, unit.name);
    } else {
        unit.name = "without SI or conversion-based unit";
    }
    m_units[number] = unit;
}

// The unit's factor in millimetres or radians; 0 when it cannot be worked out.
double STEPUnits::factorOf(int number, int depth) const {
    const auto it = m_units.find(number);
    // Depths 0 to 8 are followed and depth 9 gives up, which ends the recursion when conversions
    // lead back to themselves.
    if (it == m_units.end() || depth > kDeepestConversion) return 0.0;
    const Unit& unit = it->second;
    if (!unit.conversion) return unit.factor;
    const auto measure = m_measures.find(unit.measure);
    // Without a recorded measure the factor set in noteUnit stands, as for a DEGREE known by name
    // alone.
    if (measure == m_measures.end()) return unit.factor;
    double base = factorOf(measure->second.unit, depth + 1);
    // An angle's measure in a unit the file does not give is taken in radians, as before.
    if (base == 0.0 && unit.kind == Kind::PlaneAngle) base = 1.0;
    // An inch given as 0.0254 of a plain METRE becomes 0.0254 * 1000 = 25.4; given as 2.54 of a
    // CENTI METRE it becomes 2.54 * 10, the same.
    const double factor = measure->second.value * base;
    // Overflow, NaN, zero and negative products all become 0, so callers have a single value to
    // test for "unknown".
    return std::isfinite(factor) && factor > 0.0 ? factor : 0.0;
}

void STEPUnits::Settle() {
    int lengthUnit = 0, angleSet = 0;
    for (const auto& [context, units] : m_contexts) {
        for (int number : units) {
            const auto it = m_units.find(number);
            // Contexts also list units that Note does not record, such as solid angles; they are
            // passed over.
            if (it == m_units.end()) continue;
            const Unit& unit = it->second;
            const double factor = factorOf(number, 0);
            std::string what = std::string("#").append(std::to_string(number));
            if (unit.conversion)
                what.append(" CONVERSION_BASED_UNIT '").append(unit.name).append("'");
            else
                what.append(" unit ").append(unit.name);
            if (unit.kind == Kind::PlaneAngle) {
                // Later angle units are ignored even when they differ, and an unusable one is
                // skipped without an error, unlike a length.
                if (!angleSet && factor > 0.0) m_radians = factor, angleSet = number;
                continue;
            }
            // Without this test a length resting on an angle would still give a plausible number
            // and scale the model by it. The measure's own kind and that of the unit it refers to
            // are both looked at, as either may show the angle.
            if (const auto measure = m_measures.find(unit.measure);
                unit.conversion && measure != m_measures.end() &&
                (measure->second.kind == Kind::PlaneAngle || measureKind(measure->second) == Kind::PlaneAngle))
                throw STEPGeometryError(what + ": a length unit whose measure #" + std::to_string(unit.measure) +
                                        " is a plane angle");
            if (factor <= 0.0)
                throw STEPGeometryError(what + ": a length unit the reader cannot work out (context #" +
                                        std::to_string(context) + ")");
            // The tolerance is relative: against 25.4 mm a difference of up to 2.54e-8 mm passes,
            // so two spellings of the same unit do not refuse the file.
            if (lengthUnit && std::fabs(factor - m_millimetres) > 1e-9 * m_millimetres)
                throw STEPGeometryError(what + ": a length unit other than #" + std::to_string(lengthUnit) +
                                        " of another context (" + STEPValueText(factor) + " and " +
                                        STEPValueText(m_millimetres) + " mm)");
            if (!lengthUnit) m_millimetres = factor, lengthUnit = number;
        }
    }
}
