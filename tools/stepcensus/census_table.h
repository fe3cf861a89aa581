// The census's verdicts: one per file from its facts, and the totals printed at the end.
#pragma once
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "census_file.h"

namespace meru::census {

// What became of a file; the names as the census prints them.
enum class Verdict {
    Whole,         // accepted with at least the solids the file declares
    Fewer,         // accepted with fewer
    RefusedClass,  // refused naming a class of the file
    Refused,       // refused naming none ("the file holds no solid")
    Failed,        // the import crashed or did not end
};
const char* VerdictName(Verdict v);

// What became of the write-back of an accepted file under --check.
enum class Check {
    None,        // not checked
    VolumeOk,    // as many solids, volume within the tolerance of OpenCASCADE's reading of the file
    VolumeOff,   // as many solids, the volume off
    Lost,        // OpenCASCADE reads fewer solids from the write-back than the kernel imported
    NotWritten,  // nothing written, or OpenCASCADE cannot read it
};
const char* CheckName(Check c);

struct FileResult {
    Verdict verdict = Verdict::Failed;
    Check check = Check::None;
    double deviation = 0;  // the write-back's volume against the file's, relative
    // The parts' box against OpenCASCADE's box of the file: the largest difference of a coordinate
    // (mm), off when beyond the tolerance of the file box's largest extent.
    double boxDeviation = 0;
    bool boxOff = false;
    // OpenCASCADE's own solids of the file fail its check: its volume of the file, the measure
    // of the write-back, may be wrong (a face it covers twice).
    bool fileInvalid = false;
};

// The verdict of a file the child answered for, or of one it did not (facts empty).
FileResult Judge(const std::optional<FileFacts>& facts, double tolerance);

// The line printed for a file: verdict, solids against declared, check, path, refusal; a box off
// follows the path as "box-off <mm>", a file whose solids OpenCASCADE finds invalid as
// "occt-invalid", one whose volume is that of OpenCASCADE's faces taken once round their surface
// as "occt-rewrapped".
std::string FileLine(const std::string& path, const std::optional<FileFacts>& facts, const FileResult& r);

// The solids each file declares (by its path in the folder) as FileLine printed them; lines of
// other text (the totals) are passed over.
std::map<std::string, int> DeclaredSolids(std::istream& census);

class Totals {
public:
    void Add(const FileResult& r);
    // The totals as a table in Markdown.
    std::string Table(bool checked) const;

private:
    int m_files = 0;
    std::map<Verdict, int> m_verdicts;
    std::map<Check, int> m_checks;
    int m_boxOff = 0;
    int m_fileInvalid = 0;
};

}  // namespace meru::census
