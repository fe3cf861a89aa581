/*
 * Packs a command line into byte records for a viewer that is already running, and unpacks them
 * there. HandOverRecords builds the records on the sender's side; the decoders read them back. A
 * direct record is a four-byte flag, low byte first, followed by two text fields of fixed size,
 * while a path record is a one-byte flag and a text ending in NUL.
 */
#include "meru/viewer/copy_data.h"

#include <cstring>
#include <filesystem>

namespace meru::viewer {
namespace {

// A text field read with a bound: up to its NUL or the field's end.
std::string boundedText(std::string_view field) {
    std::size_t nul = field.find('\0');
    return std::string(field.substr(0, nul));
}

void putU32(std::string& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t getU32(std::string_view in) {
    uint32_t v = 0;
    // The step through unsigned char keeps bytes from 0x80 up from being sign-extended over the
    // higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return v;
}

// The running viewer works in a folder of its own: a relative path of the sender's command line
// is made absolute in the sender's working folder.
std::string senderPath(const std::string& path) {
    // An empty path means that none was given, and must not turn into the working folder.
    if (path.empty()) return path;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

std::optional<std::string> EncodeCopyDataDirect(bool bom, std::string_view commandFile, std::string_view catalogPath) {
    // A text that exactly fills its field is accepted. It then has no NUL, which boundedText
    // allows for by stopping at the end of the field.
    if (commandFile.size() > kCopyDataTextField || catalogPath.size() > kCopyDataTextField) return std::nullopt;
    std::string record(kCopyDataDirectSize, '\0');
    putU32(record, 0, bom ? 1 : 0);
    std::memcpy(record.data() + 4, commandFile.data(), commandFile.size());
    std::memcpy(record.data() + 4 + kCopyDataTextField, catalogPath.data(), catalogPath.size());
    return record;
}

std::string EncodeCopyDataPath(bool bom, std::string_view path) {
    std::string record(1, bom ? '\1' : '\0');
    record += path;
    record += '\0';
    return record;
}

std::optional<CopyDataDirect> DecodeCopyDataDirect(std::string_view bytes) {
    if (bytes.size() < kCopyDataDirectSize) return std::nullopt;
    CopyDataDirect out;
    out.bomFlag = getU32(bytes);
    out.commandFile = boundedText(bytes.substr(4, kCopyDataTextField));
    out.catalogPath = boundedText(bytes.substr(4 + kCopyDataTextField, kCopyDataTextField));
    return out;
}

std::optional<CopyDataPath> DecodeCopyDataPath(std::string_view bytes) {
    // The flag byte is required, but the text may be empty or lack its NUL.
    if (bytes.empty()) return std::nullopt;
    return CopyDataPath{bytes[0] == 1, boundedText(bytes.substr(1))};
}

// The result can hold several records, in the order exchange import, DXF import, direct access.
// Both imports carry the same file. A direct record that does not fit is left out, and the path
// that was too long goes to skipped if the caller passed a list.
std::vector<instance::Record> HandOverRecords(const CappCmdLineInfo& cmd, std::vector<std::string>* skipped) {
    std::vector<instance::Record> records;
    const std::string importFile = senderPath(cmd.m_strImportFile);
    if (cmd.m_bImportExchange) records.push_back({kCopyDataImport, EncodeCopyDataPath(cmd.m_bBOM, importFile)});
    if (cmd.m_bImportDXF) records.push_back({kCopyDataDXF, EncodeCopyDataPath(cmd.m_bBOM, importFile)});
    if (cmd.m_bDirectAccess) {
        const std::string commandFile = senderPath(cmd.m_strFileName), catalog = senderPath(cmd.m_strCatalogPath);
        if (auto r = EncodeCopyDataDirect(cmd.m_bBOM, commandFile, catalog)) {
            records.push_back({kCopyDataDirect, std::move(*r)});
        } else if (skipped) {
            skipped->push_back(commandFile.size() > kCopyDataTextField ? commandFile : catalog);
        }
    }
    return records;
}

}  // namespace meru::viewer
