// Welds the corners of a result mesh into vertex points: a corner joins the nearest point within
// 0.001 (the first of equally near ones), whose position becomes the mean of its corners.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "CBRepPoint.h"
#include "CCSGPoint.h"
#include "MRISOExport.h"

class CCSGTriangle;

class MRISO_API CCSGMerger {
public:
    static constexpr double kWeldDistance = 0.001;

    virtual ~CCSGMerger() = default;

    void Merge(const std::vector<CCSGTriangle>& triangles);
    // Appends one point per entry, in the order the entries were made.
    void Output(std::vector<CBRepPoint>& points) const;
    size_t EntryCount() const { return m_entries.size(); }

private:
    struct Entry {
        CCSGPoint position;
        std::vector<CCSGPoint> points;
        CCSGPoint sum;
    };
    int FindNear(const CCSGPoint& p) const;
    int AddEntry(const CCSGPoint& p);
    void AddToEntry(int index, const CCSGPoint& p);

    // Entries by grid cell of their position (cells as wide as the weld distance), so that a
    // corner is compared with the entries of its cell and the neighbouring ones only.
    using CellKey = std::uint64_t;
    static CellKey Key(int64_t i, int64_t j, int64_t k);
    static int64_t Cell(double v);
    static CellKey KeyOf(const CCSGPoint& p);
    void File(int index);

    std::vector<Entry> m_entries;
    std::unordered_map<CellKey, std::vector<int>> m_cells;
};
