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
#include <cstring>
#include <exception>

#include "meru/catalogwriter/json_description.h"
#include "meru/fs.h"

namespace {

constexpr const char kUsage[] =
    "usage: meru-catalogwriter DESCRIPTION.json OUTPUT.WDB\n"
    "Writes a catalog database from a JSON description of its standards. A description that the\n"
    "viewer would reject is refused with a message naming the entry, and nothing is written.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        auto text = meru::fs::readFile(argv[1]);
        if (!text) {
            std::fprintf(stderr, "meru-catalogwriter: cannot read %s\n", argv[1]);
            return 1;
        }
        auto standards = meru::catalogwriter::parseDescription(*text);
        auto db = meru::catalogwriter::buildDatabase(standards);
        meru::catalogwriter::writeFile(argv[2], db.bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "meru-catalogwriter: %s\n", e.what());
        return 1;
    }
    return 0;
}
