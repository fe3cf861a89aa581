// In sanitizer builds the leak check runs once the tests have ended, while every library a test
// loaded is still loaded. LeakSanitizer's own check at exit runs after the static destructors,
// which unload the parts libraries the tests held; it then reads the thread-local blocks of a
// library already unloaded and crashes now and then ("Tracer caught signal 11"). A check made
// here reports the same leaks (memory the statics still hold is reachable either way) and the
// check at exit is skipped.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class LeakCheckAtEnd : public ::testing::Environment {
public:
    void TearDown() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
    }
};

[[maybe_unused]] ::testing::Environment* const kLeakCheckAtEnd =
    ::testing::AddGlobalTestEnvironment(new LeakCheckAtEnd);

}  // namespace
