// Queries of the 2D view database. Every query binds its keys; text keys compare without case.
#include "request2d.h"

#include "request_error.h"

namespace ivelt {

namespace {

struct ViewTableInfo {
    const char* table;
    const char* viewColumn;
    const char* keyColumn;
    bool offsets;  // also reads xo, yo
};

// viewLookup indexes this array with the enum value, so the rows must stand in the order of
// ViewTable. A new enumerator needs its row at the same place.
constexpr ViewTableInfo kViewTables[] = {
    {"ADHV", "ADHVansicht", "Getriebeart", false}, {"ADHH", "ADHHansicht", "Getriebeart", false},
    {"ZWV", "ZWVansicht", "Getriebeart", false},   {"ZWH", "ZWHansicht", "Getriebeart", false},
    {"HWV", "HWVansicht", "Getriebeart", false},   {"FLA", "Flanschansicht", "Getriebeart", false},
    {"FPL", "FPLansicht", "Getriebe", false},      {"DMST", "AnsichtDMST", "Getriebeart", true},
};

}  // namespace

ViewRow Request2D::viewLookup(ViewTable table, const std::string& key) {
    const ViewTableInfo& info = kViewTables[static_cast<int>(table)];
    // Table and column names cannot be bound as parameters, so they are joined in from the
    // constant table above. Ansicht in the WHERE clause is the table's own column, holding the
    // requested view; the alias of the same name only labels the view letter read from the result.
    std::string sql = std::string("SELECT \"") + info.viewColumn + "\" AS Ansicht, Reihenfolge, Drehwinkel" +
                      (info.offsets ? ", xo, yo" : "") + " FROM " + info.table +
                      " WHERE Ansicht = ? COLLATE NOCASE AND \"" + info.keyColumn + "\" = ? COLLATE NOCASE";
    DbRow r = db_.row(sql, {ansicht_, key});
    ViewRow v;
    v.reihenfolge = r.integer("Reihenfolge");
    v.ansicht = r.text("Ansicht");
    v.drehwinkel = r.integer("Drehwinkel");
    // xo and yo are in the result only for tables with offsets; for the others ViewRow keeps its
    // zeros.
    if (info.offsets) {
        v.xo = r.real("xo");
        v.yo = r.real("yo");
    }
    return v;
}

ViewRow Request2D::hlLookup(const std::string& subIdWert) {
    DbRow r = db_.row(
        "SELECT \"Handlüftungsansicht\" AS Ansicht, Reihenfolge, Drehwinkel FROM HL"
        " WHERE Ansicht = ? COLLATE NOCASE AND Klemmkastenlage = ? COLLATE NOCASE AND SubIdWert = ? COLLATE NOCASE",
        {ansicht_, klemmkastenlage_, subIdWert});
    ViewRow v;
    v.reihenfolge = r.integer("Reihenfolge");
    v.ansicht = r.text("Ansicht");
    v.drehwinkel = r.integer("Drehwinkel");
    return v;
}

// An empty result means that the kind has no row, which a position of 0 could not express.
std::optional<int> Request2D::reihenfolgePosition(const std::string& id) {
    auto r = db_.first("SELECT Position FROM Reihenfolge WHERE Id = ? COLLATE NOCASE", {id});
    if (!r) return std::nullopt;
    return r->integer("Position");
}

// columns becomes part of the SQL text, so it must be a column list written in code, never text
// from the designation. Only id and key are bound.
DbRow Request2D::gpart(std::string_view columns, const std::string& id, const std::string& key) {
    return db_.row("SELECT " + std::string(columns) +
                       " FROM GPart WHERE Id = ? COLLATE NOCASE AND SubId = ? COLLATE NOCASE",
                   {id, key});
}

// Same query as gpart, but the optional lets the caller go on when there is no row.
std::optional<DbRow> Request2D::gpartIfAny(std::string_view columns, const std::string& id, const std::string& key) {
    return db_.first("SELECT " + std::string(columns) +
                         " FROM GPart WHERE Id = ? COLLATE NOCASE AND SubId = ? COLLATE NOCASE",
                     {id, key});
}

}  // namespace ivelt
