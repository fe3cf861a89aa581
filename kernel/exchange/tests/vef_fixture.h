// A facade whose exchange files go to a private temporary folder of the test, with helpers that
// build parts with BOM and connection points.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "ExchangeFiles.h"
#include "InfoPoints.h"
#include "Part.h"
#include "meru/fs.h"

class VefTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = meru::fs::RunFolder::create("vef test");  // a blank in every path
        ASSERT_TRUE(folder_);
        if (const char* tmp = getenv("TMPDIR")) callersTmp_ = tmp;
        setenv("TMPDIR", folder_->path().c_str(), 1);
        engine_ = std::make_unique<CMRISO13584>();
    }
    // The next test's folder is made where the caller's was, not in this test's removed one.
    void TearDown() override {
        engine_.reset();
        if (callersTmp_)
            setenv("TMPDIR", callersTmp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    Part& part() { return *engine_->CurrentPart(); }
    std::filesystem::path exchangeDir() { return *mriso::ExchangeTempDir(); }
    // A BOM point fixed in the CAD database (cad 1) or left in the construction database (cad 0).
    int bomPoint(const char* t0, const char* t1, const char* t2, const char* t3, const char* t5, const char* t6 = "",
                 const char* t7 = "", int cad = 1, double x = 0) {
        const int p = engine_->PNT_CARTESIAN_ABSOLUTE(x, 0, 0, 0);
        const int id = engine_->INFGE1(p, 1, 0, cad);
        engine_->INFAD_BOMINFO(id, t0, t1, t2, t3, "", t5, t6, t7, "", "", "", "", 0);
        return id;
    }
    int namedBomPoint(const char* name) { return bomPoint("", "", name, "", ""); }
    // The text ExportCADtoFile writes, as stored (CR LF line ends).
    std::string exportText(int code, bool groups = false) {
        const auto file = folder_->path() / "out.vef";
        EXPECT_TRUE(engine_->ExportCADtoFile(code, file.c_str(), groups));
        return meru::fs::readFile(file).value_or("<no file>");
    }
    static std::string crlf(const std::string& lf) {
        std::string out;
        for (char c : lf) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }

    std::optional<meru::fs::RunFolder> folder_;
    std::optional<std::string> callersTmp_;
    std::unique_ptr<CMRISO13584> engine_;
};
