// The CAD exchange export: the whole exchange text of the current part or of the assembly, into
// a file or onto the clipboard (and then, for the SolidWorks-with-CADBAS kind, through the
// outside converter).
#include <memory>
#include <sstream>

#include "BlockDigest.h"
#include "CMRISO13584.h"
#include "CVec3.h"
#include "Diagnostics.h"
#include "ExchangeFiles.h"
#include "ExchangeHeader.h"
#include "ExportReport.h"
#include "InfoPoints.h"
#include "Part.h"
#include "WrittenReals.h"
#include "meru/clipboard.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/ui.h"

namespace {

// Builds the exchange text of the current part or of the assembly in memory and hands it over only
// once every step has succeeded. ExportCADtoFile puts it together in a fixed order: an optional
// block table, the format line, then the body. With a block table the parts are exported to
// temporary files first, and the body is copied from those same files, so each checksum in the
// table belongs to the text that follows. ExportCAD runs this into a temporary file, puts its text
// on the clipboard and, for code 51, starts the converter.
constexpr int kCadHeaderVersion = 0x0104;
constexpr const char* kRegistryKey = "Software\\Meru\\Tessaron-KIV";
constexpr const char* kConverter = "Meru2CadBas";

// Block files of one export; deleted when the export is done with them.
class BlockFiles {
public:
    // Runs on each return from the export, failed ones included. The error_code form of remove
    // keeps a file that can't be deleted from throwing out of the destructor.
    ~BlockFiles() {
        std::error_code ec;
        for (const auto& f : files) std::filesystem::remove(f, ec);
    }
    // The order matters: the body copies the files in the order in which they were added here.
    std::vector<std::string> files;
};

std::string supplierName(const Part& part) { return part.m_supplier.empty() ? "NULL" : part.m_supplier; }

// The entry line of a block file; "NULL" names are digested as empty names.
bool writeEntry(std::ostream& out, const std::string& name, const std::string& file) {
    // The checksum is taken from the file on disk, so the block must be completely written before
    // its entry is made.
    auto checksum = mriso::BlockFileChecksum(file);
    if (!checksum) return false;
    out << mriso::BlockTableEntry(name, name == "NULL" ? std::string() : name, *checksum) << '\n';
    return true;
}

// A part frame written into a new block file.
bool writePartFile(int code, Part& part, bool applyOffset, int partNumber, BlockFiles& blocks, std::string& path) {
    auto file = mriso::NewExchangeTempFile();
    if (!file) return false;
    path = file->string();
    // Listed before anything is written, so a failed export still gets its file deleted.
    blocks.files.push_back(path);
    std::ostringstream text;
    mriso::WatchWrittenReals(text);
    const bool ok = part.exportCAD(code, text, CVec3(), false, applyOffset, blocks.files, partNumber);
    // The write comes first in the condition, so the file is filled even when the part reported a
    // failure; the result is true only if both went well.
    return mriso::WriteExchangeText(*file, text.str()) && ok;
}

std::string registryText(const char* name) {
    // A missing value comes back as an empty string, not as an error.
    return meru::config::store(meru::config::Scope::Machine).getString(kRegistryKey, name).value_or("");
}

// A block without geometry: just an identity matrix between the optional header and the end mark.
void emptyPartBlock(std::ostream& out, bool header) {
    if (header) out << "stl_name \"empty\"\nEOP\n";
    out << "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n\n99999\n";
}

}  // namespace

// The target file is touched only by the last statement, so a false from any earlier check leaves
// what was at the path as it was.
bool CMRISO13584::ExportCADtoFile(int code, const char* path, bool groups) {
    if (!path) return false;
    BlockFiles blocks;
    const bool blockTable = ExportVEFHeader();
    // The groups flag counts only for clip version 1; for other versions it is ignored and the
    // single block form is used.
    const bool groupsForm = groups && m_ClipVersion == 1;
    Part& current = *CurrentPart();
    const mriso::NonFiniteWatch nonFinite;
    std::ostringstream out;
    mriso::WatchWrittenReals(out);
    // Cleared at the start because the refusal is read at the end; one left by an earlier export
    // would otherwise stop this one.
    mriso::exchange::CurrentReport() = {};
    m_lastExport = {};

    // Block table: every block goes through a file of its own first.
    if (blockTable) {
        out << "VEF\n";
        if ((m_DataType == 0 || m_DataType == 1) && groupsForm) {
            out << "2\n" << current.exportBlockCount() << '\n';
            // The text of this pass is thrown away. It is run for the block files it adds to the
            // list, which the table entries and later the body are made from.
            std::ostringstream none;
            mriso::WatchWrittenReals(none);
            if (!current.exportCAD(code, none, CVec3(), true, true, blocks.files, -1)) return false;
            for (const auto& f : blocks.files)
                if (!writeEntry(out, mriso::FindSupplierOfFile(f), f)) return false;
        } else if (m_DataType == 0 || m_DataType == 1) {
            out << "1\n";
            std::string file;
            if (!writePartFile(code, current, false, -1, blocks, file)) return false;
            std::string name = supplierName(current);
            if (m_ClipVersion == 1 && ExportFrDes()) {
                auto dir = mriso::ExchangeTempDir();
                if (!dir || !mriso::WriteExchangeText(*dir / "fnm.tmp", "0 " + file + "\n")) return false;
                // Replaces the part's own supplier name with the one looked up for the file, after
                // the file's path has been put into fnm.tmp.
                name = mriso::FindSupplierOfFile(file);
            }
            if (!writeEntry(out, name, file)) return false;
        } else if (m_DataType == 2) {
            out << "2\n" << m_parts.size() << '\n';
            for (size_t i = 0; i < m_parts.size(); ++i) {
                std::string file;
                // Part numbers start at 1, and the body loop below goes through m_parts in the
                // same order, so entry i and block i belong together.
                if (!writePartFile(code, *m_parts[i], true, static_cast<int>(i) + 1, blocks, file)) return false;
                if (!writeEntry(out, supplierName(*m_parts[i]), file)) return false;
            }
        }
    }

    out << (code == 1 ? "FEATURES" : "CSG");
    if (m_ClipVersion != 1) {
        // The returned array is owned here; the char[] form of unique_ptr releases it with
        // delete[].
        std::unique_ptr<char[]> version(MakeClipVersion());
        out << '*' << version.get() << '\n' << CADSysName(m_CADSys);
    }
    out << '\n';

    // Body: the blocks, copied from their files when there is a block table.
    size_t nextFile = 0;
    // nextFile lives outside the lambda, so calls continue where the last one stopped. With three
    // files, three calls with count 1 copy files 0, 1 and 2; a fourth would copy nothing and still
    // return true.
    auto copyNextBlocks = [&](size_t count) {
        for (size_t end = std::min(blocks.files.size(), nextFile + count); nextFile < end; ++nextFile) {
            auto text = mriso::ReadExchangeText(blocks.files[nextFile]);
            if (!text) return false;
            out << *text;
        }
        return true;
    };
    if (m_DataType == 0 || m_DataType == 1) {
        if (groupsForm) {
            out << "2\n" << current.exportBlockCount() << '\n';
            if (blockTable) {
                if (!copyNextBlocks(blocks.files.size())) return false;
            } else if (!current.exportCAD(code, out, CVec3(), true, true, blocks.files, -1)) {
                return false;
            }
        } else {
            out << "1\n";
            if (blockTable ? !copyNextBlocks(1)
                           : !current.exportCAD(code, out, CVec3(), false, false, blocks.files, -1))
                return false;
        }
    } else if (m_DataType == 2) {
        out << "2\n";
        if (code != 1 && m_asmBOMPoint && ExportAsmBomPoints()) {
            out << "-1\n";
            m_asmBOMPoint->_exportSldWorks(out);
        }
        // For code 1 an empty block goes ahead of the parts and must be counted: three parts give
        // 4 there and 3 for the other codes.
        out << m_parts.size() + (code == 1 ? 1 : 0) << '\n';
        if (m_ClipVersion >= kCadHeaderVersion) mriso::WriteAssemblyHeader(out, m_asmBOMPoint);
        if (code == 1) emptyPartBlock(out, m_ClipVersion >= kCadHeaderVersion);
        for (size_t i = 0; i < m_parts.size(); ++i) {
            if (blockTable
                    ? !copyNextBlocks(1)
                    : !m_parts[i]->exportCAD(code, out, CVec3(), false, true, blocks.files, static_cast<int>(i) + 1))
                return false;
        }
    }
    // Asked only after the body is complete, so that numbers from the block table pass and from
    // the body are both covered before the file is written.
    if (nonFinite.Met()) {
        LogError("CAD Export: the model holds a number that is not finite; nothing written");
        return false;
    }
    // Kept in m_lastExport so that the reason can still be read after the call has returned false.
    m_lastExport.refusal = mriso::exchange::CurrentReport().refusal;
    if (!m_lastExport.refusal.empty()) {
        LogError("CAD Export: %s; nothing written", m_lastExport.refusal.c_str());
        return false;
    }
    return mriso::WriteExchangeText(path, out.str());
}

bool CMRISO13584::ExportCAD(int code, bool deleteTemporary, bool groups) {
    LogInfo("CAD Export: exporting geometry to clipboard, using format %s", code == 1 ? "ProEngineer" : "SolidWorks");
    auto dir = mriso::ExchangeTempDir();
    auto file = mriso::NewExchangeTempFile();
    if (!dir || !file) {
        LogError("CAD Export: no temporary file");
        return false;
    }
    std::error_code ec;
    if (!ExportCADtoFile(code, file->c_str(), groups)) {
        LogError("CAD Export: the exchange text could not be written; the clipboard is left alone");
        // Removed whatever deleteTemporary says, since a failed export has no text worth keeping.
        std::filesystem::remove(*file, ec);
        return false;
    }
    auto text = meru::fs::readFile(*file);
    // The exchange text alone on the clipboard: no form of an earlier export stays beside it.
    if (text) meru::clipboard::clear();
    bool ok = text && meru::clipboard::setText(*text);
    if (!ok) LogError("CAD Export: the clipboard could not take the text");

    // The converter is started only when the clipboard has taken the text. It runs detached, so a
    // true result means that it was started, not that it has finished.
    if (ok && code == 51) {
        const std::string directory = registryText("Directory");
        const std::string cbDir = registryText("cbDir");
        const auto converter = meru::fs::installDir() / kConverter;
        std::string error;
        if (!std::filesystem::exists(converter, ec) ||
            !meru::process::startDetached(converter, {"-if", directory + "/t2c01.mn", "-of", cbDir + "/Meru2CadBas.mn"},
                                          {}, &error)) {
            meru::ui::messageBox("The converter " + converter.string() + " could not be started. " + error,
                                 "CAD Export", meru::ui::Kind::Error);
            // The call now reports failure, but the exchange text stays on the clipboard.
            ok = false;
        }
    }
    // Reached after clipboard and converter failures too. Errors of the removal or copy land in ec
    // and don't change the result.
    if (deleteTemporary)
        std::filesystem::remove(*file, ec);
    else
        std::filesystem::copy_file(*file, *dir / "MRtmp.tid", std::filesystem::copy_options::overwrite_existing, ec);
    return ok;
}
