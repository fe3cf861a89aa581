/*
 * Opens an SQLite file read-only and returns query results as rows that no longer depend on the
 * statement. The constructor takes a file lock and checks the header before SQLite opens the file,
 * and the lock lasts as long as the object. A query binds its texts, steps once and copies the
 * columns into a DbRow, whose getters convert the stored value to text, real or integer. Failures,
 * including absent columns and NULL values, surface as RequestError.
 */
#include "view_database.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "meru/fs.h"
#include "request_error.h"

namespace ivelt {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr char kSqliteMagic[] = "SQLite format 3";  // with its NUL: the first 16 bytes of the file

bool hasSqliteHeader(int fd) {
    char head[16] = {};
    // pread leaves the file offset alone. A file shorter than 16 bytes fails the length test.
    ssize_t n = pread(fd, head, sizeof head, 0);
    return n == 16 && std::memcmp(head, kSqliteMagic, 16) == 0;
}

// Finalizes the statement on every way out of first(), including a throw; SQLite accepts a null
// statement here.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

DbValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return static_cast<long long>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, i);
    case SQLITE_NULL: return std::monostate{};
    // Covers text and blobs. The text is fetched before its byte count, as the fetch may convert
    // the value, and the count keeps embedded NUL bytes.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
    }
    }
}

}  // namespace

// Names are stored in lower case, so lookups ignore case. If two columns share a name, the later
// one wins.
void DbRow::set(std::string column, DbValue value) { columns_[lower(column)] = std::move(value); }

// The reference points into the row and lives no longer than it.
const DbValue& DbRow::value(std::string_view column) const {
    auto it = columns_.find(lower(column));
    if (it == columns_.end()) throw RequestError("column not in the result: " + std::string(column));
    if (std::holds_alternative<std::monostate>(it->second))
        throw RequestError("column " + std::string(column) + " holds no value");
    return it->second;
}

std::string DbRow::text(std::string_view column) const {
    const DbValue& v = value(column);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    char buf[32];
    // Fifteen significant digits hide binary rounding: 0.1 stays "0.1" and 2.0 becomes "2". The
    // longest such result fits the 32 bytes.
    auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(v), std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

double DbRow::real(std::string_view column) const {
    const DbValue& v = value(column);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    const std::string& s = std::get<std::string>(v);
    const char* begin = s.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    // The whole text must be a finite number: "12 mm" stops at the blank and is rejected, as are
    // empty text and "inf".
    if (end == begin || *end != '\0' || !std::isfinite(d))
        throw RequestError("column " + std::string(column) + " holds no number: " + s);
    return d;
}

int DbRow::integer(std::string_view column) const {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    double d = std::nearbyint(real(column));
    // Checked before the cast, which is undefined outside the int range. The negated form also
    // rejects NaN.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        throw RequestError("column " + std::string(column) + " is out of the integer range");
    return static_cast<int>(d);
}

// The destructor does not run when a constructor throws, so each failure below closes what has
// been opened so far.
ViewDatabase::ViewDatabase(const std::filesystem::path& file) : name_(file.filename().string()) {
    if (auto refused = meru::fs::notARegularFile(file)) throw RequestError("the view database " + *refused);
    lockFd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd_ < 0) throw RequestError("cannot open the view database " + file.string() + ": " + std::strerror(errno));
    // LOCK_NB makes a second holder fail at once instead of waiting. The lock is advisory and
    // binds only programs that also use flock.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        int err = errno;
        ::close(lockFd_);
        lockFd_ = -1;
        throw RequestError(
            "the view database " + file.string() +
            (err == EWOULDBLOCK ? " is in use by another request" : ": " + std::string(std::strerror(err))));
    }
    if (!hasSqliteHeader(lockFd_)) {
        ::close(lockFd_);
        lockFd_ = -1;
        throw RequestError("the view database " + file.string() +
                           " is not an SQLite database (convert an Access file with mdb-to-sqlite)");
    }
    // NOMUTEX turns off SQLite's own locking of the connection, so one object must not be used by
    // two threads at once.
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it holds the message and still
        // has to be closed. Without one, the text comes from the code.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        ::close(lockFd_);
        lockFd_ = -1;
        throw RequestError("cannot open the view database " + file.string() + ": " + message);
    }
}

ViewDatabase::~ViewDatabase() {
    // SQLite first: closing our descriptor would drop its record locks on the file.
    sqlite3_close(db_);
    // Closing the descriptor also releases the flock.
    if (lockFd_ >= 0) ::close(lockFd_);
}

// Gives the first row and ignores further ones; no row is a normal result, not an error.
std::optional<DbRow> ViewDatabase::first(std::string_view sql, std::initializer_list<std::string_view> params) {
    Statement st;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st.stmt, nullptr) != SQLITE_OK)
        throw RequestError(name_ + ": " + sqlite3_errmsg(db_) + " in: " + std::string(sql));
    int index = 1;
    for (std::string_view p : params) {
        // Parameters count from 1, in the order of the question marks. SQLITE_TRANSIENT makes
        // SQLite copy the text.
        sqlite3_bind_text(st.stmt, index++, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    }
    int rc = sqlite3_step(st.stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) throw RequestError(name_ + ": " + sqlite3_errmsg(db_) + " in: " + std::string(sql));
    DbRow row;
    int n = sqlite3_column_count(st.stmt);
    for (int i = 0; i < n; ++i) row.set(sqlite3_column_name(st.stmt, i), columnValue(st.stmt, i));
    return row;
}

// For lookups that must succeed: an empty result throws, with the SQL and the bound keys in the
// message.
DbRow ViewDatabase::row(std::string_view sql, std::initializer_list<std::string_view> params) {
    auto r = first(sql, params);
    if (!r) {
        std::string keys;
        for (std::string_view p : params) keys += (keys.empty() ? "" : ", ") + std::string(p);
        throw RequestError(name_ + ": no current record for " + std::string(sql) + " [" + keys + "]");
    }
    return std::move(*r);
}

}  // namespace ivelt
