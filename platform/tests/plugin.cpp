// Stands in for an outside library loaded by its Windows name.
extern "C" __attribute__((visibility("default"))) int TSCLEAR() { return 42; }
