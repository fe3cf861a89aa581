// Shared by the command-file reader tests: the text written to a private file, the messages and
// trace lines recorded, and looks into the current part's databases.
#pragma once
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"
#include "InfoPoints.h"
#include "ObjectGroup.h"
#include "SolidObject.h"
#include "TDB.h"
#include "exchange_fixture.h"
#include "meru/trace.h"
#include "meru/ui.h"

class CommandFileTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        previousRecorder_ = mriso::SetTraceRecorder([this](std::string_view t) { traces_.emplace_back(t); });
        previousSink_ = mriso::SetMessageSink(&sink_);
    }
    void TearDown() override {
        mriso::SetMessageSink(previousSink_);
        mriso::SetTraceRecorder(std::move(previousRecorder_));
        ExchangeTest::TearDown();
    }

    // A new facade; the old one goes first so that the new one is the process's engine.
    void freshEngine() {
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
    }
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (*folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    bool traced(const std::string& line) const {
        for (const auto& t : traces_)
            if (t == line || t == line + "\n") return true;
        return false;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : sink_.messages) out.push_back(m.text);
        return out;
    }

    // The entities of a database's root group, in the group's order.
    static std::vector<BasisPrimitiv*> entities(const TDB& db) {
        std::vector<BasisPrimitiv*> out;
        for (int i = 0; i < db.rootGroup()->entityCount(); ++i) out.push_back(db.rootGroup()->entityAt(i));
        return out;
    }
    template <class T>
    static std::vector<T*> entitiesOf(const TDB& db) {
        std::vector<T*> out;
        for (BasisPrimitiv* e : entities(db))
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
        return out;
    }

    meru::ui::RecordingSink sink_;
    meru::ui::Sink* previousSink_ = nullptr;
    std::vector<std::string> traces_;
    meru::trace::Recorder previousRecorder_;
};

inline void ExpectBound(const Bound& b, CVec3 min, CVec3 max, double tolerance = 1e-4) {
    EXPECT_NEAR(b.MinX(), min.x, tolerance);
    EXPECT_NEAR(b.MinY(), min.y, tolerance);
    EXPECT_NEAR(b.MinZ(), min.z, tolerance);
    EXPECT_NEAR(b.MaxX(), max.x, tolerance);
    EXPECT_NEAR(b.MaxY(), max.y, tolerance);
    EXPECT_NEAR(b.MaxZ(), max.z, tolerance);
}
