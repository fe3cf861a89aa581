// A shared library that is no parts program: it lacks D99999.
extern "C" __attribute__((visibility("default"))) int notAPart() { return 1; }
