// A small program that the platform tests start: it exits, sleeps, prints or posts messages, is
// killed in the middle of its writes, or draws off-screen.
#include "meru/atomic_file.h"
#include "meru/msgchannel.h"
#include "meru/offscreen_gl.h"

#include <GL/gl.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string mode = argv[1];
    if (mode == "exit" && argc == 3) return std::atoi(argv[2]);
    if (mode == "sleep" && argc == 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
        return 0;
    }
    if (mode == "echo") {
        for (int i = 2; i < argc; ++i) std::printf("[%s]", argv[i]);
        const char* v = std::getenv("MERU_CHILD_VALUE");
        std::printf("%s\n", v ? v : "");
        return 0;
    }
    if (mode == "post" && argc >= 3) {
        int fd = std::atoi(argv[2]);
        for (int p = 0; p <= 100; p += 50) meru::msgchannel::post(fd, "CSG_PROGRESS", p, -7);
        meru::msgchannel::post(fd, "CSG_FINISHED", 1, 0);
        return 0;
    }
    if (mode == "killed-writer") {
        // Each file half written, then the end a killed writer meets.
        std::vector<std::unique_ptr<meru::fs::AtomicFile>> files;
        for (int i = 2; i < argc; ++i) {
            files.push_back(std::make_unique<meru::fs::AtomicFile>(argv[i]));
            std::fputs("half a fi", files.back()->stream());
            std::fflush(files.back()->stream());
        }
        std::raise(SIGKILL);
    }
    if (mode == "offscreen-gl") {
        // A context of the size of a part's picture, drawn into and read back.
        std::string error;
        auto gl = meru::gl::OffscreenGL::create(800, 600, &error);
        if (!gl) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return gl->readPixels().at(0) == 255 ? 0 : 4;
    }
    return 3;
}
