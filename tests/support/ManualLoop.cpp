#include "support/ManualLoop.h"

#include <chrono>

#ifndef LUMO_SOURCE_DIR
#define LUMO_SOURCE_DIR "."
#endif
#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace testing_support {

bool advanceUntil(const std::function<bool()>& done, double stepMs, double realMs)
{
    auto& loop = runtime::MainLoop::instance();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(realMs);
    while (true) {
        loop.settle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        loop.advance(stepMs);
    }
}

std::string sourcePath(const std::string& relative) { return std::string(LUMO_SOURCE_DIR) + "/" + relative; }

std::string respackPath(const std::string& relative) { return std::string(LUMO_RESPACK_DIR) + "/" + relative; }

}
