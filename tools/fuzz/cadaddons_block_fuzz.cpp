// Fuzz target: clipboard data of the format "MeruTessaron" through both CAD add-ons, each against
// its recording stand-in: TSACAD13 gets the bytes with the AutoCAD format and version, ts_me10e
// with ME10's, so that every input reaches the record walks. A total length that the data cannot
// hold is set to the data's length (the header checks themselves are simple and tested apart).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "meru/acad13/tsacad13.h"
#include "meru/clipboard.h"
#include "meru/fs.h"
#include "meru/me10/ts_me10e.h"
#include "recording_ads_host.h"
#include "recording_me10_host.h"

namespace {

void Put32(std::string& b, std::size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

struct Setup {
    meru::config::Store profile;
    Setup() {
        // The clipboard store writes each input through; in memory that costs nothing.
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
        auto folder = meru::fs::RunFolder::create("fuzz-cadaddons");
        if (!folder) std::abort();
        setenv("TMPDIR", folder->release().c_str(), 1);
        profile.setString("Software\\Meru\\Tessaron\\TESSARON", "APPNAME", "/nonexistent/tsrnkiv");
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();  // the request loop's last line
    }
};

void RunAcad(std::string bytes, const meru::config::Store& profile) {
    using namespace meru::acad13;
    Put32(bytes, 0, 512);
    Put32(bytes, 4, 0x120200);
    if (!meru::clipboard::setData("MeruTessaron", bytes)) std::abort();
    ResetForTests();
    testing::RecordingAdsHost host;
    host.requests = {RQXLOAD, testing::kRunCommand};
    host.keywordAnswers = {{RTNORM, "I"}};
    host.points = {{0, 0, 0}, {1, 1, 0}};
    host.rotations = {0.5};
    AddOnEnvironment env;
    env.profile = &profile;
    AdsMain(host, 0, nullptr, env);
    host.WriteDxf();
}

void RunMe10(std::string bytes, const meru::config::Store& profile) {
    using namespace meru::me10;
    Put32(bytes, 0, 1024);
    Put32(bytes, 4, 0x71000);
    if (!meru::clipboard::setData("MeruTessaron", bytes)) std::abort();
    ResetForTests();
    testing::RecordingMe10Host host;
    AddOnEnvironment env;
    env.profile = &profile;
    InstallHost(host, env);
    init_load_init();
    host.tokens = {testing::Point(3, 4)};
    host.Run("TESSARON_INS");
    if (!host.held.empty()) std::abort();  // ME10 memory that the add-on did not give back
    ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    if (size < 32 || size > (1u << 20)) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    int32_t total;
    std::memcpy(&total, bytes.data() + 8, 4);
    if (total < 32 || static_cast<std::size_t>(total) > size) Put32(bytes, 8, static_cast<int32_t>(size));
    RunAcad(bytes, setup.profile);
    RunMe10(bytes, setup.profile);
    return 0;
}
