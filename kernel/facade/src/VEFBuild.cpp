// Rebuilding what the exchange-text reader read, through the facade's ISO 13584-31 operations, the
// way a parts program builds it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "CMRISO13584.h"
#include "ColourTable.h"
#include "Contur.h"
#include "InfoPoints.h"
#include "Part.h"
#include "Position.h"
#include "TDB.h"
#include "VEFModel.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

double distance(const CVec3& a, const CVec3& b) { return (a - b).Length(); }

int point(CMRISO13584& e, const CVec3& p) { return e.PNT_CARTESIAN_ABSOLUTE(p.x, p.y, p.z, 0); }

// A text for the kernel's char* parameters.
std::vector<char> writable(const std::string& text) {
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

// The text of a header line: key, blank, the value in double quotes with inner quotes doubled.
std::string quotedValue(const char* key, const std::string& value) {
    std::string line = std::string(key) + " \"";
    for (char c : value) {
        if (c == '"') line += '"';
        line += c;
    }
    return line + '"';
}

// The walk over a contour's segments that turns point runs into lines and arcs into arcs whose
// ends are snapped onto their neighbours.
class ContourBuilder {
public:
    ContourBuilder(CMRISO13584& engine, const CkiSegments& segments) : e_(engine), s_(segments) {}

    int Build() {
        for (std::size_t i = 0; i < s_.size(); ++i) {
            if (s_[i]->Kind() == 0)
                i = line(i);
            else if (static_cast<const CkiSldInfCircleArc&>(*s_[i]).IsFullCircle())
                circle(static_cast<const CkiSldInfCircleArc&>(*s_[i]));
            else
                arc(i, static_cast<const CkiSldInfCircleArc&>(*s_[i]));
        }
        // The kernel chains the contour from the last segment handed in and turns the others to
        // follow it. The text gives the running direction of lines but not of arcs: the first
        // line goes last, and the chained contour then starts again where the text starts.
        const auto line = std::find(lines_.begin(), lines_.end(), true);
        const std::size_t lead = line == lines_.end() ? 0 : static_cast<std::size_t>(line - lines_.begin());
        std::vector<int> handed = ids_;
        if (!handed.empty()) std::rotate(handed.begin(), handed.begin() + static_cast<long>(lead) + 1, handed.end());
        const int id = e_.CTR_GEN(static_cast<int>(handed.size()), handed.data(), 0, true);
        if (id && !ids_.empty()) {
            BasisPrimitiv* contour = e_.CurrentPart()->m_tdb->findEntity(id);
            if (contour && contour->Type() == TYPE_CONTUR) static_cast<Contur*>(contour)->StartWith(ids_.front());
        }
        return id;
    }

private:
    void add(int id, bool isLine) {
        ids_.push_back(id);
        lines_.push_back(isLine);
    }

    // The line from si (or from the pending point) to the next point; the index it ended at.
    std::size_t line(std::size_t i) {
        const CkiSldInfSegment* start = pending_;
        std::size_t endIndex = i;
        if (!start) {
            start = s_[i].get();
            endIndex = i + 1;  // the reader made sure a point run has a second point
        }
        CVec3 u = start->Location();
        CVec3 f = s_[endIndex]->Location();
        const bool wasFirst = first_;
        if (first_) {
            j_ = u;
            first_ = false;
            firstIsArc_ = false;
        } else {
            u = arcSeen_ ? nearer(u, h_, g_) : h_;
        }
        if (endIndex + 1 == s_.size() && !wasFirst) f = firstIsArc_ ? nearer(f, j_, i_) : j_;
        add(e_.LIN_2_PNT(point(e_, u), point(e_, f), 0), true);
        h_ = f;
        pending_ = s_[endIndex].get();
        return endIndex;
    }

    void circle(const CkiSldInfCircleArc& a) {
        const int system = frame(a);
        add(e_.CIRCLE_RAD_A2P(a.m_radius, system, true, 0), false);
        pending_ = nullptr;
    }

    void arc(std::size_t i, const CkiSldInfCircleArc& a) {
        CVec3 t = a.PointAt(a.m_beginAngle);
        CVec3 o = a.PointAt(a.m_endAngle);
        if (first_) {
            j_ = t;
            i_ = o;
            first_ = false;
            firstIsArc_ = true;
        } else {
            if (arcSeen_)
                snapNearest(t, o, h_, g_);
            else if (distance(o, h_) < distance(t, h_))
                o = h_;
            else
                t = h_;
            if (i + 1 == s_.size()) {
                if (firstIsArc_)
                    snapNearest(t, o, j_, i_);
                else if (distance(o, j_) < distance(t, j_))
                    o = j_;
                else
                    t = j_;
            }
        }
        const int tp = point(e_, t);
        const int op = point(e_, o);
        const int system = frame(a);
        add(e_.ARC_RAD_2_PNT_A2P(a.m_radius, op, tp, system, true, 0), false);
        h_ = t;
        g_ = o;
        arcSeen_ = true;
        pending_ = nullptr;
    }

    // The arc's frame: centre, centre + normal, centre + reference direction.
    int frame(const CkiSldInfCircleArc& a) {
        const int c = point(e_, a.m_centre);
        const int n = point(e_, a.m_centre + a.m_normal);
        const int r = point(e_, a.m_centre + a.m_reference);
        return e_.A2P_3_PNT(c, n, r, 0);
    }

    // Of the two candidates the one nearer to p (tie: the first).
    static CVec3 nearer(const CVec3& p, const CVec3& a, const CVec3& b) {
        return distance(p, b) < distance(p, a) ? b : a;
    }

    // Moves the end (t or o) that lies nearest to one of the targets (a or b) onto that target;
    // ties in the order t-a, t-b, o-a, o-b.
    static void snapNearest(CVec3& t, CVec3& o, const CVec3& a, const CVec3& b) {
        CVec3* ends[4] = {&t, &t, &o, &o};
        const CVec3* targets[4] = {&a, &b, &a, &b};
        int best = 0;
        for (int k = 1; k < 4; ++k)
            if (distance(*ends[k], *targets[k]) < distance(*ends[best], *targets[best])) best = k;
        *ends[best] = *targets[best];
    }

    CMRISO13584& e_;
    const CkiSegments& s_;
    std::vector<int> ids_;
    std::vector<bool> lines_;
    CVec3 j_, i_, h_, g_;
    bool first_ = true, firstIsArc_ = false, arcSeen_ = false;
    const CkiSldInfSegment* pending_ = nullptr;
};

void addBomTexts(CMRISO13584& e, int id, const BOMInfo& info) {
    auto main = writable(info.Text(2));
    e.INFAD1(id, static_cast<int>(main.size()), main.data());
    auto further = writable(quotedValue("stl_spec_descr", info.Text(5)));
    e.INFAD2(id, static_cast<int>(further.size()), further.data());
    e.m_asmInfoRead = true;
}

// Why the record built no solid: what the kernel said while building it, where it said anything.
std::string builtNothing(const CkiSldInf& record, const CMRISO13584& e, std::size_t messagesBefore) {
    std::string why = std::string(record.Name()) + " that starts here makes no solid";
    const auto& messages = e.BuildNotesOf().Messages();
    if (messages.size() > messagesBefore) return why + ": \"" + messages.back().text + "\"";
    return why + " (the kernel refuses its profile or its sweep)";
}

}  // namespace

CVec3 CkiSldInfCircleArc::PointAt(double degrees) const {
    const double a = degrees * kDegree;
    const CVec3 side = UnitOrZero(m_normal ^ m_reference);
    return m_centre + m_reference * (m_radius * std::cos(a)) + side * (m_radius * std::sin(a));
}

bool CkiSldInfCircleArc::IsFullCircle() const { return std::fabs(m_beginAngle - m_endAngle) >= 359.999; }

void CkiSldInfSketched::MoveAll(const CVec3& offset) {
    for (auto& s : m_outer) s->Move(offset);
    for (auto& hole : m_holes)
        for (auto& s : hole) s->Move(offset);
}

int CkiSldInfSketched::BuildContour(CMRISO13584& engine, const CkiSegments& segments) {
    return ContourBuilder(engine, segments).Build();
}

int CkiSldInfSketched::BuildProfile(CMRISO13584& e) {
    std::string style = "solid_surface";
    if (m_style >= 0) style += std::string("_") + mriso::kColourTable[m_style].name;
    auto name = writable(style);
    e.SET_SURFACE_STYLE(0, nullptr, static_cast<int>(style.size()), name.data());
    const int outer = BuildContour(e, m_outer);
    std::vector<int> holes;
    for (const auto& hole : m_holes) holes.push_back(BuildContour(e, hole));
    m_id = e.APS_GEN(outer, static_cast<int>(holes.size()), holes.data(), 0);
    return m_id;
}

int CkiSldInfExtrusion::Build(CMRISO13584& e) {
    // The writer puts the sketch half the length away from the base face.
    MoveAll(UnitOrZero(m_direction) * (-0.5 * m_length));
    const int profile = BuildProfile(e);
    const int direction = e.DIR_COMPONENT(m_direction.x, m_direction.y, m_direction.z, 0);
    m_id = e.SLD_EXTRUSION(profile, direction, m_length, 0);
    return m_id;
}

int CkiSldInfRevolution::Build(CMRISO13584& e) {
    const int profile = BuildProfile(e);
    const int axis = e.A1P_2_PNT(point(e, m_axis1), point(e, m_axis2), 0);
    m_id = e.SLD_REVOLUTION(profile, m_angle, axis, 0);
    return m_id;
}

int CkiSldInfCSGNode::Build(CMRISO13584& e) {
    if (m_kind == kLeaf) return m_id = m_leaf ? m_leaf->Build(e) : 0;
    // An operand that builds nothing is named where it stands, not at the tree's root.
    const auto operand = [&e](CkiSldInfCSGNode* node) {
        if (!node) return 0;
        const std::size_t messages = e.BuildNotesOf().Messages().size();
        const int id = node->Build(e);
        if (!id) throw mriso::vef::ParseError{node->m_textPos, builtNothing(*node, e, messages)};
        return id;
    };
    const int first = operand(m_first.get());
    const int second = operand(m_second.get());
    switch (m_kind) {
    case 10: m_id = e.UNION_SLD(first, second, 0); break;
    case 11: m_id = e.INTERSECTION_SLD(first, second, 0); break;
    default: m_id = e.DIFFERENCE_SLD(first, second, 0); break;
    }
    return m_id;
}

std::array<int, 2> CkiBomPoint::Build(CMRISO13584& e) {
    std::array<int, 2> ids = {point(e, m_position), 0};
    ids[1] = e.INFGE1(ids[0], m_number, 0, 0);
    const BOMInfo& t = m_info;
    e.INFAD_BOMINFO(ids[1], t.Text(0).c_str(), t.Text(1).c_str(), t.Text(2).c_str(), t.Text(3).c_str(),
                    t.Text(4).c_str(), t.Text(5).c_str(), t.Text(6).c_str(), t.Text(7).c_str(), t.Text(8).c_str(),
                    t.Text(9).c_str(), t.Text(10).c_str(), t.Text(11).c_str(), t.Number());
    addBomTexts(e, ids[1], t);
    for (const BOMInfo& p : m_partInfos)
        e.INFAD_PARTINFO(ids[1], p.Text(0).c_str(), p.Text(1).c_str(), p.Text(2).c_str(), p.Text(3).c_str(),
                         p.Text(4).c_str(), p.Text(5).c_str(), p.Text(6).c_str(), p.Text(7).c_str(), p.Text(8).c_str(),
                         p.Text(9).c_str(), p.Text(10).c_str(), p.Text(11).c_str(), p.Number());
    for (const BOMParam& p : m_params)
        e.INFAD_PARAM(ids[1], p.First(), p.Second(), p.Name().c_str(), p.Value().c_str(), p.Third().c_str());
    return ids;
}

void CkiBomPoint::BuildAssemblyPoint(CMRISO13584& e) {
    Position position(m_position, CVec3(1, 0, 0), CVec3(0, 1, 0));
    auto point = std::make_unique<BOMPoint>(&position, 1, 0, 1);
    point->SetInfo(m_info);
    delete e.m_asmBOMPoint;
    e.m_asmBOMPoint = point.release();
    e.m_asmName = m_info.Text(2);
    e.m_asmTexts = {quotedValue("stl_spec_descr", m_info.Text(5))};
    e.m_asmTextCount = 1;
    e.m_asmInfoRead = true;
}

void CkiPart::Build(CMRISO13584& e) {
    // The CAD database lists the newest entity first and the writer walks it in that order: fixing
    // the records last to first keeps them in text order.
    std::vector<std::vector<int>> fixes;
    std::size_t feature = 0, bom = 0;
    for (bool isFeature : m_order) {
        if (isFeature) {
            CkiSldInf& record = *m_features[feature++];
            const std::size_t messages = e.BuildNotesOf().Messages().size();
            const int id = record.Build(e);
            if (!id) throw mriso::vef::ParseError{record.m_textPos, builtNothing(record, e, messages)};
            fixes.push_back({id});
        } else {
            const auto ids = m_bomPoints[bom++]->Build(e);
            fixes.push_back({ids[0], ids[1]});
        }
    }
    for (auto it = fixes.rbegin(); it != fixes.rend(); ++it) e.FIX_ENT(static_cast<int>(it->size()), it->data());
}
