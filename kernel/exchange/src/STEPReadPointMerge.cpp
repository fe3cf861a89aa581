// The point-merging copy: a STEP file rewritten record by record, every cartesian point moved to
// the mean of its class of points within the tolerance.
#include <array>
#include <cmath>
#include <unordered_map>

#include "Diagnostics.h"
#include "STEPReadGeometry.h"
#include "STEPReadParser.h"
#include "STEPReadRecord.h"
#include "STEPReader.h"

namespace {

// Classes are looked up through a grid of cells one tolerance wide: a class whose mean lies
// within the tolerance of a point sits in the point's cell or a neighbour.
class PointClassIndex {
public:
    explicit PointClassIndex(double tolerance) : m_tolerance(tolerance) {}

    void place(CSTEPCartesianPoint* point) {
        const CBRepPoint& p = point->Point();
        CSTEPPointClass* best = nullptr;
        size_t bestIndex = 0;
        if (m_tolerance > 0.0) {
            const Cell c = cellOf(p.X(), p.Y(), p.Z());
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy)
                    for (long long dz = -1; dz <= 1; ++dz) {
                        const auto it = m_cells.find(Cell{c[0] + dx, c[1] + dy, c[2] + dz});
                        if (it == m_cells.end()) continue;
                        for (size_t index : it->second) {
                            if (best && index >= bestIndex) continue;
                            if (within(*m_classes[index], p)) best = m_classes[index].get(), bestIndex = index;
                        }
                    }
        }
        if (!best) {
            m_classes.push_back(std::make_unique<CSTEPPointClass>(point));
            file(m_classes.size() - 1);
            return;
        }
        unfile(bestIndex);
        best->Add(point);
        file(bestIndex);
    }

private:
    using Cell = std::array<long long, 3>;
    struct CellHash {
        size_t operator()(const Cell& c) const {
            return size_t(c[0] * 73856093LL ^ c[1] * 19349663LL ^ c[2] * 83492791LL);
        }
    };

    bool within(const CSTEPPointClass& c, const CBRepPoint& p) const {
        return std::fabs(c.Mean().x - p.X()) < m_tolerance && std::fabs(c.Mean().y - p.Y()) < m_tolerance &&
               std::fabs(c.Mean().z - p.Z()) < m_tolerance;
    }
    long long cellCoordinate(double v) const {
        const double q = std::floor(v / m_tolerance);
        return (long long)std::fmax(-1e15, std::fmin(1e15, q));
    }
    Cell cellOf(double x, double y, double z) const {
        return {cellCoordinate(x), cellCoordinate(y), cellCoordinate(z)};
    }
    Cell cellOf(size_t index) const {
        const CVec3& m = m_classes[index]->Mean();
        return cellOf(m.x, m.y, m.z);
    }
    void file(size_t index) {
        if (m_tolerance > 0.0) m_cells[cellOf(index)].push_back(index);
    }
    void unfile(size_t index) {
        auto& list = m_cells[cellOf(index)];
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == index) {
                list[i] = list.back();
                list.pop_back();
                break;
            }
    }

    double m_tolerance;
    std::vector<std::unique_ptr<CSTEPPointClass>> m_classes;
    std::unordered_map<Cell, std::vector<size_t>, CellHash> m_cells;
};

}  // namespace

CSTEPData::CSTEPData(std::string inputName, std::string outputName, double tolerance) {
    openInput(inputName);
    m_out.open(outputName, std::ios::binary | std::ios::trunc);
    if (!m_out) fail("cannot write " + outputName);
    if (m_in && m_out) copyWithMergedPoints(tolerance);
}

void CSTEPData::copyWithMergedPoints(double tolerance) {
    try {
        std::string record;
        bool data = false;
        while (!data && ReadRecord(record)) {
            m_out << record << ";\r\n";
            data = TrimBlanks(record) == "DATA";
        }
        if (!data) {
            fail("no DATA section");
            return;
        }
        std::vector<CSTEPEntity*> list;
        PointClassIndex classes(tolerance);
        STEPRecord r;
        bool ended = false;
        while (!ended && ReadRecord(record)) {
            if (!SplitSTEPRecord(record, r)) {
                ended = true;
                break;
            }
            std::unique_ptr<CSTEPEntity> e;
            if (r.complex) {
                e = std::make_unique<CSTEPUnknown>(r.number, "[compound]", record.substr(r.bodyStart));
            } else if (ToUpper(r.keyword) == "CARTESIAN_POINT") {
                auto point = std::make_unique<CSTEPCartesianPoint>(r.number, r.keyword, r.parameters);
                classes.place(point.get());
                e = std::move(point);
            } else {
                e = std::make_unique<CSTEPUnknown>(r.number, r.keyword, record.substr(r.bodyStart));
            }
            list.push_back(e.get());
            m_owned.push_back(std::move(e));
        }
        for (const CSTEPEntity* e : list) e->Write(m_out);
        if (ended) {
            m_out << record << ";\r\n";
            while (ReadRecord(record)) m_out << record << ";\r\n";
        }
        m_out.flush();
        if (!m_out) fail("writing the copy failed");
        const std::string dashes(80, '-');
        LogInfo("\n%s\n", dashes.c_str());
        LogInfo("\nSTEP imported:\n");
        LogInfo("\nread entities:\n");
        LogTypeCounts(list);
        LogInfo("\n%s\n", dashes.c_str());
    } catch (const std::exception& e) {
        fail(e.what());
    }
}
