// A STEP export that runs out of memory part way writes nothing: one allocation half way through
// the export is refused, and the export must fail and leave no file rather than finish one short
// of faces.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>
#include <regex>

#include "exchange_fixture.h"
#include "solid_models.h"

namespace step_write_failure_test {

// While g_refused is not 0, allocations are counted, and the one of that number is refused.
std::atomic<long> g_refused{0};
std::atomic<long> g_counted{0};

void* allocate(std::size_t size) {
    if (g_refused.load(std::memory_order_relaxed) != 0 &&
        g_counted.fetch_add(1, std::memory_order_relaxed) + 1 == g_refused.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Counts the allocations for the scope's life, refusing the one of the number given (none for a
// number beyond them).
struct AllocationRefused {
    explicit AllocationRefused(long number) {
        g_counted = 0;
        g_refused = number;
    }
    ~AllocationRefused() { g_refused = 0; }
    static long Counted() { return g_counted.load(); }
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
    // The second export makes what the first left behind (the mesh) no more: the third makes the
    // same allocations, and runs out of memory half way.
    long allocations = 0;
    {
        AllocationRefused counting(std::numeric_limits<long>::max());
        exportSTEP(1);
        allocations = AllocationRefused::Counted();
    }
    ASSERT_TRUE(engine_->LastExportWritten());
    std::filesystem::remove(path("out.stp"));
    {
        AllocationRefused refused(allocations / 2);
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
