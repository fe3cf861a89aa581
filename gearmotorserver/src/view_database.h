// The view database of a drawing-server request: an SQLite file opened read-only and held
// exclusively (a non-blocking lock) for the duration of one request, queried with bound
// parameters. Reading follows the rules the server relies on: only the first row of a result
// counts, text keys compare without case, and reading a column of an empty result or a NULL
// column ends the request with a RequestError.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace ivelt {

// One database value; monostate is NULL.
using DbValue = std::variant<std::monostate, long long, double, std::string>;

// The first row of a result, by column name (names compare without case).
class DbRow {
public:
    void set(std::string column, DbValue value);
    std::string text(std::string_view column) const;
    double real(std::string_view column) const;
    // A 32-bit integer; reals are rounded to the nearest, ties to even.
    int integer(std::string_view column) const;

private:
    const DbValue& value(std::string_view column) const;
    std::map<std::string, DbValue> columns_;  // keys folded to lower case
};

class ViewDatabase {
public:
    // Opens file read-only and locks it exclusively; a RequestError tells why it cannot.
    explicit ViewDatabase(const std::filesystem::path& file);
    ~ViewDatabase();
    ViewDatabase(const ViewDatabase&) = delete;
    ViewDatabase& operator=(const ViewDatabase&) = delete;

    // The first row of sql with its "?" parameters bound in order, or nothing.
    std::optional<DbRow> first(std::string_view sql, std::initializer_list<std::string_view> params);
    // The first row; an empty result ends the request ("no current record").
    DbRow row(std::string_view sql, std::initializer_list<std::string_view> params);

private:
    std::string name_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
};

}  // namespace ivelt
