// A parts program for the tests: its D99999 runs the drawing body that the test installed, so
// that a test draws through the shared routines inside a real part session.
#include <cstdint>

using FixtureBody = void (*)();
namespace {
FixtureBody g_body = nullptr;
}

extern "C" __attribute__((visibility("default"))) void TivrendFixtureSetBody(FixtureBody body) { g_body = body; }

extern "C" __attribute__((visibility("default"))) void D99999(char*, int32_t, int32_t*, double*, char*, int32_t,
                                                              int32_t* status) {
    if (g_body)
        g_body();
    else
        *status = 9;
}
