// Information points: entities that carry non-geometric data at a located frame of a part.
// Connection points (where another part docks on, with a connection number and optionally further
// snap positions) and bill-of-material points (texts, BOM information, part information and
// parameters). They write their own records into the SolidWorks dialect of the exchange text.
#pragma once
#include <string>
#include <vector>

#include "BOMInfo.h"
#include "BasisPrimitiv.h"
#include "Position.h"

class MRISO_API InfoPoint : public BasisPrimitiv {
public:
    InfoPoint(Position* position, int cadFlag, int id);
    // Copies the position only: the copy starts as a new entity with CAD flag -1 and id -1.
    InfoPoint(const InfoPoint& other);
    ~InfoPoint() override;

    void PushPickNames() override {}
    void PopPickNames() override {}
    double BeginX() const override { return m_position.O().x; }
    double EndX() const override { return m_position.O().x; }
    double BeginY() const override { return m_position.O().y; }
    double EndY() const override { return m_position.O().y; }
    double BeginZ() const override { return m_position.O().z; }
    double EndZ() const override { return m_position.O().z; }
    CVec3 BeginPoint() const override { return m_position.O(); }
    CVec3 EndPoint() const override { return m_position.O(); }

    const Position& GetPosition() const { return m_position; }

protected:
    Position m_position;
};

class MRISO_API ConnPoint : public InfoPoint {
public:
    ConnPoint(Position* position, int number, int cadFlag, int id);
    ConnPoint(const ConnPoint& other);
    BasisPrimitiv* clone() const override { return new ConnPoint(*this); }
    void DrawDaten() override;
    void _exportSldWorks(std::ostream& out) override;

    int Number() const { return m_number; }

protected:
    void writeFrame(std::ostream& out, int code) const;
    int m_number;
};

class MRISO_API ConnPointMF : public ConnPoint {
public:
    ConnPointMF(Position* position, int number, const std::vector<Position>& snaps, int cadFlag, int id);
    ConnPointMF(const ConnPointMF& other);
    ~ConnPointMF() override;
    BasisPrimitiv* clone() const override { return new ConnPointMF(*this); }
    void _exportSldWorks(std::ostream& out) override;

    const std::vector<Position>& SnapPositions() const { return m_snaps; }

private:
    std::vector<Position> m_snaps;
};

class MRISO_API BOMPoint : public InfoPoint {
public:
    BOMPoint(Position* position, int number, int cadFlag, int id);
    BOMPoint(const BOMPoint& other);
    ~BOMPoint() override;
    BasisPrimitiv* clone() const override { return new BOMPoint(*this); }
    void DrawDaten() override;
    void _exportSldWorks(std::ostream& out) override;

    int Number() const { return m_number; }
    const std::string& MainText() const { return m_mainText; }
    const std::vector<std::string>& FurtherTexts() const { return m_furtherTexts; }
    const BOMInfo& Info() const { return m_info; }
    const std::vector<BOMInfo>& PartInfos() const { return m_partInfos; }
    const std::vector<BOMParam>& Params() const { return m_params; }

    void SetMainText(std::string text) { m_mainText = std::move(text); }
    void AddFurtherText(std::string text) { m_furtherTexts.push_back(std::move(text)); }
    void SetInfo(const BOMInfo& info) { m_info = info; }
    int AddPartInfo(const BOMInfo& info);  // the new number of part-information records
    void AddParam(const BOMParam& param) { m_params.push_back(param); }
    // Default information record, no part information, no parameters, no texts.
    void Clear();

    // Whether the BOM point still exists (lists that do not own their points ask before use).
    static bool IsAlive(const BOMPoint* point);
    // Drops the points that no longer exist from such a list; returns the list.
    static std::vector<BOMPoint*>& Prune(std::vector<BOMPoint*>& points);

private:
    std::string m_mainText;
    std::vector<std::string> m_furtherTexts;
    BOMInfo m_info;
    std::vector<BOMInfo> m_partInfos;
    std::vector<BOMParam> m_params;
    int m_number;
};
