// A drawing as ezdxf reads it back from the DXF file: the audit's counts, the extents of its
// curves and the model space's lines, arcs, circles and polylines, with helpers for the facts
// that tests check by hand (where lines end, which circles there are).
#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace parttest {

using Extents = std::array<double, 4>;  // min x, min y, max x, max y

class Drawing {
public:
    Drawing() = default;
    // The facts of one file as the ezdxf reader prints them.
    explicit Drawing(nlohmann::json facts) : facts_(std::move(facts)) {}

    bool read() const { return facts_.is_object() && facts_.contains("entities"); }
    // Why the file could not be read ("" when it was).
    std::string error() const { return facts_.is_object() ? facts_.value("error", "") : "not read"; }
    int auditErrors() const { return facts_.value("audit_errors", -1); }
    int auditFixes() const { return facts_.value("audit_fixes", -1); }
    // The extents of the curves (the information entity has no geometry), exact for arcs.
    Extents extents() const;
    const nlohmann::json& entities() const { return facts_["entities"]; }

    // The entities of the type ("LINE", "ARC", "CIRCLE" ...): all, or those drawn continuous
    // (true) or in another line type (false, centre lines and hidden lines).
    std::vector<nlohmann::json> of(const std::string& type) const;
    std::vector<nlohmann::json> of(const std::string& type, bool continuous) const;
    // The x range covered by continuous horizontal lines at the height y ({1e9, -1e9}: none).
    std::pair<double, double> horizontalAt(double y) const;
    // How many line ends lie at the point (within the tolerance).
    int lineEndsAt(double x, double y, double tolerance = 1e-6) const;
    // The lines of this drawing that `fewer` lacks.
    std::vector<nlohmann::json> linesNotIn(const Drawing& fewer) const;
    std::multiset<double> circleRadii() const;
    int arcsOfRadius(double radius) const;
    // The angles of the centres of the circles of the radius about the origin, in degrees from
    // +y towards -x.
    std::vector<double> circleAngles(double radius) const;

private:
    nlohmann::json facts_;
};

// The angles (degrees) are a ring of `count` places, `pitch` apart from `first`, running either
// way round, each within the tolerance.
bool isRing(const std::vector<double>& angles, double first, double pitch, int count, double tolerance);

// Two points (JSON [x, y]) within the tolerance.
bool samePoint(const nlohmann::json& a, const nlohmann::json& b, double tolerance = 1e-6);

}  // namespace parttest
