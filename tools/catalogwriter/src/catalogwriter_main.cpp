// meru-catalogwriter DESCRIPTION.json OUTPUT.WDB
// Writes a catalog database from a JSON description:
// {"standards": [{"key": "DIN912", "folder": "SCREWS", "title": "...", "secondTitle": "...",
//   "characteristics": [{"id": "D", "prompt": "Diameter", "kind": 1, "type": 2, "decimals": 1,
//       "algorithms": [[{"if": "D > 10", "then": "D * 2", "goto": -1, "else": 1}, {"then": "5"}]],
//       "rule": {"list": false, "text": "[1:100/R10]", "dependencies": ["D"], "delimiterSet": 0,
//                "alternatives": [{"display": "M8", "value": "M8"}], "decimalsFrom": "D"}}],
//   "columns": ["D"], "records": [{"key": 1, "values": [8.0, 3, "text", null]}],
//   "designation": "BEZ", "partName": "PN", "bom": ["QQNA"],
//   "outputLists": [{"name": "SCREW", "elements": ["D", {"int": 1}, {"real": 2.5}, {"text": "x"}]}],
//   "viewRecords": [{"group": 0, "degree": "M", "view": 2}], "viewTexts": [], "viewLinks": [],
//   "icons": [{"type": "FM", "name": "Diameter", "dataHex": "0a0a5050", "attributes": {"ans": "2"}}]}]}
#include <cstdio>
#include <string>
#include <vector>

#include "meru/catalogwriter/json_description.h"
#include "meru/fs.h"
#include "meru/program.h"

namespace {

constexpr const char kUsage[] =
    "usage: meru-catalogwriter DESCRIPTION.json OUTPUT.WDB\n"
    "Writes a catalog database from a JSON description of its standards. A description that the\n"
    "viewer would reject is refused with a message naming the entry, and nothing is written.\n";

// An error thrown by the reader, the builder or the writer ends the run with its message.
int run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string why;
    auto text = meru::fs::readFile(args[0], &why);
    if (!text) {
        std::fprintf(stderr, "meru-catalogwriter: cannot read %s: %s\n", args[0].c_str(), why.c_str());
        return 1;
    }
    auto standards = meru::catalogwriter::parseDescription(*text);
    auto db = meru::catalogwriter::buildDatabase(standards);
    meru::catalogwriter::writeFile(args[1], db.bytes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("meru-catalogwriter", argc, argv, run); }
