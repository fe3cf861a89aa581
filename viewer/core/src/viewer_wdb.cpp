/*
 * Connects the catalog's database access to the viewer: failures reported by the catalog become
 * error boxes, and one WdbFiles object, created on first use, serves the whole program. Loading a
 * table goes through that shared object, so its catalog path and open files carry over from call
 * to call until resetWdbFiles.
 */
#include "meru/viewer/viewer_wdb.h"

#include <string>

#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {
namespace {

class ViewerReporter : public catalog::WdbReporter {
public:
    void cannotOpen(const std::string& path) override { ErrorBox(msg::CannotOpenFile, path); }
    void notADatabase(const std::string& path) override { ErrorBox(msg::NotADatabaseFile, path); }
    void olderVersion(const std::string& path) override { ErrorBox(msg::DatabaseOlder, path); }
    void newerVersion(const std::string& path) override { ErrorBox(msg::DatabaseNewer, path); }
    // Shows two boxes in turn, first the folder concerned, then the general database message.
    void noDatabaseFiles(const std::string& folder) override {
        ErrorBox(msg::NoDatabaseFiles, folder);
        ErrorBox(msg::DatabaseProblem);
    }
    void databaseProblem() override { ErrorBox(msg::DatabaseProblem); }
    void readError(const std::string& name) override { ErrorBox(msg::DatabaseReadError, name); }
    void notFound(std::string_view key, const catalog::WdbMiss&) override { ErrorBox(msg::StandardNotFound, key); }
    void outOfMemory() override { ErrorBox(msg::NotEnoughMemory); }
};
}  // namespace

catalog::WdbReporter& viewerWdbReporter() {
    static ViewerReporter reporter;
    return reporter;
}

catalog::WdbFiles& wdbFiles() {
    // Fetching the reporter here completes it first, so it is also destroyed after the files that
    // refer to it.
    static catalog::WdbFiles files(viewerWdbReporter());
    return files;
}

void resetWdbFiles() {
    wdbFiles().close();
    wdbFiles().setCatalogPath({});
    wdbFiles().clearIndexReadCount();
}

// Calls the overload that takes the files and reduces its outcome to a number: 0 for Loaded, 3 for
// every other result.
std::unique_ptr<catalog::CharacteristicTable> LoadCharacteristicTable(std::string_view standardName, uint32_t key,
                                                                      int& status) {
    catalog::TableLoad outcome;
    auto table = LoadCharacteristicTable(wdbFiles(), standardName, key, outcome);
    status = outcome == catalog::TableLoad::Loaded ? 0 : 3;
    return table;
}

}  // namespace meru::viewer
