/*
 * Splits a command line into its name and its comma-separated arguments.
 */
#include "CadbasCommands.h"

#include "STEPReadParser.h"

namespace mriso {

// "CMD(a, b)" gives CMD, a, b. A line without "(" gives one field, "CMD()" gives the name and an
// empty argument, and without ")" the arguments run to the end of the line.
std::vector<std::string> SplitCadbasLine(std::string_view line) {
    const size_t open = line.find('(');
    std::vector<std::string> fields{TrimBlanks(std::string(line.substr(0, open)))};
    if (open == std::string_view::npos) return fields;
    std::string_view arguments = line.substr(open + 1);
    arguments = arguments.substr(0, arguments.find(')'));
    size_t start = 0;
    for (;;) {
        const size_t comma = arguments.find(',', start);
        const size_t length = comma == std::string_view::npos ? std::string_view::npos : comma - start;
        fields.push_back(TrimBlanks(std::string(arguments.substr(start, length))));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

}  // namespace mriso
