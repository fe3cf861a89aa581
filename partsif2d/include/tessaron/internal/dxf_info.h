// Information points and records: their data arrays and their "*MERU*" comment records.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// The decoded data of an information point (kind 16).
struct InfoData {
    struct Entry {
        int number = 0;
        std::string text;
    };
    struct PEntry {
        int a = 0, b = 0;
        std::string first, second;
    };
    std::string name, h, a;
    std::vector<Entry> e;
    std::vector<PEntry> p;
};

// Reads a node's data; false when the data is shorter than its counts say (then what could be
// read is kept). Never reads beyond dataCount.
bool decodeInfoData(const DxfInfoPointNode* node, InfoData& out);
// Stores the data into the node (malloc'ed array, counts). Entries that would take the array
// beyond 32767 doubles are dropped. False when out of memory.
bool encodeInfoData(const InfoData& in, DxfInfoPointNode* node);

// The T-record flag: set when a "*MERU*01 T" record was read by the last DXF read.
bool tRecordsRead();

// Collects the "*MERU*" comment records of one DXF read.
class InfoCollector {
public:
    InfoCollector();
    ~InfoCollector();
    InfoCollector(const InfoCollector&) = delete;
    InfoCollector& operator=(const InfoCollector&) = delete;
    void comment(std::string_view text);
    // Appends the records as nodes, the most recent first, on the layer "0" when it exists.
    void emit(DrawingDocument* doc);

private:
    struct Record;
    std::vector<Record*> records_;  // in file order; owned
    Record* current_[3] = {};       // the last N record of kinds 01, 02, 03
};

// The comment texts written for an information node (kinds 16, 17, 18).
std::vector<std::string> infoComments(const DrawingNode* node);

}  // namespace tsdoc
