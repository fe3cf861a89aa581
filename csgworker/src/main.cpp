// merucadc: computes one mesh Boolean for the kernel.
#include "meru/csgworker/worker.h"

int main(int argc, char** argv) { return meru::csgworker::RunWorker(argc, argv); }
