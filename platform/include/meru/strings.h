// Numbered string tables in place of resource string tables, with "%1".."%9" replacement.
// Outside text is only ever an argument, never a format.
#pragma once
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace meru::strings {

// Replaces %1..%9 in templ by args[0..8]; "%%" stays "%%"; other text is copied unchanged.
std::string replace(std::string_view templ, std::initializer_list<std::string_view> args);

// Fills "%s", "%d", "%ld", "%i" and "%u" conversions of templ with args in order (each arg is
// already text); "%%" gives "%"; every other "%" sequence is copied unchanged. Missing args
// fill with nothing. A safe stand-in for printf-like texts of a table, never printf itself.
std::string formatLikePrintf(std::string_view templ, std::initializer_list<std::string_view> args);

class Table {
public:
    Table() = default;
    Table(std::initializer_list<std::pair<const int, std::string>> entries) : entries_(entries) {}
    void set(int id, std::string text) { entries_[id] = std::move(text); }
    std::optional<std::string_view> get(int id) const;
    // The text of id (empty when absent) with its placeholders replaced.
    std::string format(int id, std::initializer_list<std::string_view> args = {}) const;
    bool contains(int id) const { return entries_.count(id) != 0; }

private:
    std::map<int, std::string> entries_;
};

}  // namespace meru::strings
