#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DemoPage.h"
#include "engine/core/Engine.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Host.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Stage.h"
#include "runtime/filesystem/File.h"
#include "runtime/system/Heap.h"

namespace {

const char* USAGE =
    "Usage: game [options]\n"
    "  --headless           no window; the GPU runs on EGL without a display\n"
    "  --frames N           stop after N drawn frames\n"
    "  --screenshot FILE    write the back buffer after the last frame as PNG\n"
    "  --app-dir DIR        the application directory (packaged resources; default: the\n"
    "                       resource pack of the build, build/respack/app)\n"
    "  --storage-dir DIR    the per-user storage directory\n"
    "  --window-scale S     window pixels per stage pixel (default 1)\n"
    "  --help               this text\n";

struct Options {
    bool headless = false;
    long frames = -1;
    std::string screenshot;
    std::string appDir;
    std::string storageDir;
    double windowScale = 1.0;
};

// Returns false (after printing why) for arguments we do not understand.
bool parse(int argc, char** argv, Options& o, bool& help)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v))
                return false;
            char* end = nullptr;
            o.frames = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.frames < 1 || o.frames > 100000000) {
                std::fprintf(stderr, "game: --frames takes a positive whole number\n");
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return false;
        } else if (a == "--app-dir") {
            if (!value(o.appDir))
                return false;
        } else if (a == "--storage-dir") {
            if (!value(o.storageDir))
                return false;
        } else if (a == "--window-scale") {
            if (!value(v))
                return false;
            char* end = nullptr;
            o.windowScale = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(o.windowScale >= 0.1 && o.windowScale <= 8)) {
                std::fprintf(stderr, "game: --window-scale takes a number from 0.1 to 8\n");
                return false;
            }
        } else {
            std::fprintf(stderr, "game: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

bool writeScreenshot(const engine::core::Engine& engine, const std::string& path)
{
    const auto& context = engine.context();
    if (!context || context->isDisposed() || context->backBufferWidth() == 0) {
        std::fprintf(stderr, "game: nothing was drawn to take a screenshot of\n");
        return false;
    }
    auto shot = runtime::make<runtime::display::BitmapData>(context->backBufferWidth(), context->backBufferHeight(), false, 0);
    context->drawToBitmapData(*shot);
    auto png = runtime::display::ImageCodec::encodePng(*shot);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        std::fprintf(stderr, "game: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    runtime::system::keepHeap();
    Options options;
    bool help = false;
    if (!parse(argc, argv, options, help)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    using namespace runtime;
#ifdef LUMO_DEFAULT_APP_DIR
    // Without --app-dir the game runs on the placeholder resource pack the build wrote.
    if (options.appDir.empty() && std::filesystem::is_directory(LUMO_DEFAULT_APP_DIR))
        options.appDir = LUMO_DEFAULT_APP_DIR;
#endif
    if (!options.appDir.empty())
        filesystem::File::setApplicationDirectoryPath(options.appDir);
    if (!options.storageDir.empty())
        filesystem::File::setApplicationStorageDirectoryPath(options.storageDir);

    display::HostOptions hostOptions;
    hostOptions.headless = options.headless;
    hostOptions.windowScale = options.windowScale;
    auto& host = display::Host::instance();
    auto stage = host.open(hostOptions);
    stage->setColor(0x1E283C);

    auto app = desktop::NativeApplication::nativeApplication();
    app->invoke(std::vector<std::string>(argv + 1, argv + argc));

    auto lumoEngine = make<engine::core::Engine>(engine::core::RootClass::of<DemoPage>("DemoPage"), stage);
    lumoEngine->start();
    long framesDrawn = 0;
    stage->addEventListener("enterFrame", Listener::fn([&] {
        if (lumoEngine->root())
            ++framesDrawn;
    }));
    auto& loop = MainLoop::instance();
    int code = 0;
    while (!loop.quitRequested()) {
        loop.runFrames(1);
        if (!lumoEngine->fatalError().empty()) {
            std::fprintf(stderr, "game: %s\n", lumoEngine->fatalError().c_str());
            code = 1;
            break;
        }
        if (options.frames > 0 && framesDrawn >= options.frames)
            break;
    }
    if (code == 0 && !options.screenshot.empty() && !writeScreenshot(*lumoEngine, options.screenshot))
        code = 1;
    if (app->exitRequested())
        code = app->exitCode();
    lumoEngine->dispose();
    lumoEngine = nullptr;
    stage = nullptr;
    host.close();
    return code;
}
