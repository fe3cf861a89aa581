/*
 * Writes a whole file: three header lines, both record lists and an end line, then frees lists on
 * request. Numbers are given to both lists before the first Write, because records refer to each
 * other by number across the lists.
 */
#include "SATFile.h"

#include <ostream>
#include <string>

#include "ExchangeText.h"
#include "SATRecords.h"

namespace mriso::sat {

void WriteFile(std::ostream& out, const SATRecords& bodies, const SATRecords& records, const std::tm& local) {
    const char* end = text::kLineEnd;
    char date[64];
    if (!asctime_r(&local, date)) date[0] = '\0';
    const std::string stamp(date);  // 24 characters and its newline
    out << "400 0 " << bodies.size() << " 0" << end;
    out << "15 MERU MRISO13584 11 ACIS 6.0 NT " << stamp.size() << ' '
        << (stamp.empty() ? stamp : stamp.substr(0, stamp.size() - 1)) << end;
    out << "1 9.9999999999999995e-007 1e-10" << end;
    int index = 0;
    for (const SATRecords* list : {&bodies, &records})
        for (CACISGeneric* r : *list) {
            // A record takes Count consecutive numbers: after one with index 5 and count 4, the
            // next starts at 9.
            r->SetIndex(index);
            index += r->Count();
        }
    for (CACISGeneric* r : bodies) r->Write(out);
    for (CACISGeneric* r : records) r->Write(out);
    out << "End-of-ACIS-data" << end;
}

void DeleteRecords(SATRecords& records) {
    for (CACISGeneric* r : records) delete r;
    records.clear();
}

}  // namespace mriso::sat
