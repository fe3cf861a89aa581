// A STEP export that runs out of memory part way writes nothing: the growth of large text buffers
// is refused while the export runs (the faces of a solid are held back in one until they are known
// to close), and the export must fail and leave no file rather than finish one short of faces.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <regex>

#include "exchange_fixture.h"
#include "solid_models.h"

namespace step_write_failure_test {

// Text buffers of at least this many bytes fail to grow while it is not 0. A string's buffer holds
// its characters and a terminating zero, and grows to twice its capacity: its allocations have
// an odd size, while those of vectors of points, triangles and ids are multiples of 8.
std::atomic<std::size_t> g_refusedFrom{0};

void* allocate(std::size_t size) {
    const std::size_t limit = g_refusedFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit && size % 2 == 1) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Refuses the growth of large text buffers for the scope's life.
struct LargeTextRefused {
    explicit LargeTextRefused(std::size_t from) { g_refusedFrom = from; }
    ~LargeTextRefused() { g_refusedFrom = 0; }
};

// A whole turn of a profile with a zigzag side of many steps: one face a side, each small, a file
// of some megabytes.
void RevolvedZigzag(CMRISO13584& e, int steps) {
    std::vector<CVec3> corners;
    for (int i = 0; i <= steps; ++i) corners.emplace_back(10 + (i % 2), 0, 0.5 * i);
    corners.emplace_back(5, 0, 0.5 * steps);
    corners.emplace_back(5, 0, 0);
    const int profile = e.APS_GEN(Polygon(e, corners), 0, nullptr, 0);
    auto point = [&](double x, double y, double z) { return e.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
    e.SLD_REVOLUTION(profile, 360, e.A1P_GEN(point(0, 0, 0), e.DIR_COMPONENT(0, 0, 1, 0), 0), 1);
}

std::size_t count(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class StepWriteFailure : public ExchangeTest {};

TEST_F(StepWriteFailure, OutOfMemoryLeavesNoFile) {
    constexpr int kSteps = 1000;
    RevolvedZigzag(*engine_, kSteps);
    engine_->SurfaceModel(1);
    const std::string whole = exportSTEP(1);
    ASSERT_TRUE(engine_->LastExportWritten());
    ASSERT_EQ(count(whole, "ADVANCED_FACE("), std::size_t(kSteps + 3));
    std::filesystem::remove(path("out.stp"));
    {
        LargeTextRefused refused(whole.size() / 4);
        engine_->ExportSTEP(path("out.stp").c_str(), true, false);
    }
    EXPECT_FALSE(engine_->LastExportWritten());
    EXPECT_FALSE(std::filesystem::exists(path("out.stp"))) << count(read("out.stp"), "ADVANCED_FACE(") << " faces";
}

}  // namespace step_write_failure_test

void* operator new(std::size_t size) { return step_write_failure_test::allocate(size); }
void* operator new[](std::size_t size) { return step_write_failure_test::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return step_write_failure_test::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& n) noexcept { return operator new(size, n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
