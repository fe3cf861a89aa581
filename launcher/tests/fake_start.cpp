// A stand-in for the viewer: writes its arguments, one a line, to $LAUNCHER_FAKE_START_RECORD
// (a FIFO the test reads), then the bytes of the file named last.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    const char* record = std::getenv("LAUNCHER_FAKE_START_RECORD");
    if (!record) return 2;
    std::string out;
    for (int i = 1; i < argc; ++i) out += std::string(argv[i]) + "\n";
    if (argc > 1) {
        std::ifstream in(argv[argc - 1], std::ios::binary);
        out.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::FILE* f = std::fopen(record, "wb");
    if (!f) return 3;
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
    return 0;
}
