#pragma once

// The real hub and UI shell on the resource pack, headless at 640 x 960, for the benchmarks
// that run the game's own pages and managers: storage in a fresh temporary folder, the pack's
// unpacked resources as the application folder, and the login page shown.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "../tests/support/HeadlessEngine.h"
#include "engine/display/Stage.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "runtime/filesystem/File.h"
#include "runtime/gpu/GpuDevice.h"
#include "toplevel/Game.h"

namespace bench_support {

class HeadlessShell {
public:
    static const std::shared_ptr<lumo::ui::GameUI>& ui() { return lumo::game::handlers::GameHandle::getInstance()->ui(); }

    // False, with the reason on stderr, when the shell did not reach its login page.
    bool start(const std::string& pack, const std::string& name)
    {
        std::string storage = "/tmp/" + name + ".XXXXXX";
        if (!mkdtemp(storage.data())) {
            std::perror("mkdtemp");
            return false;
        }
        _storage = storage;
        runtime::filesystem::File::setApplicationStorageDirectoryPath(storage);
        runtime::filesystem::File::setDocumentsDirectoryPath(storage + "/Documents");
        runtime::filesystem::File::setApplicationDirectoryPath(pack + "/unpacked");
        headless.start(640, 960, true);
        if (!headless.engine->context()) {
            std::fprintf(stderr, "no GPU context: %s\n", headless.engine->fatalError().c_str());
            return false;
        }
        headless.engine->start();
        lumo::common::Constants::setStageWidth(640);
        lumo::common::Constants::StageHeight = 960;
        lumo::common::Constants::refreshRatioScreen();
        game = runtime::make<Game>(Game::DEVELOP_MOD, "VQ");
        headless.engine->stage()->addChild(game);
        using lumo::ui::common::Loading;
        auto& loop = runtime::MainLoop::instance();
        for (int i = 0; i < 5000 && !(ui() && ui()->nowPageIndex() == "00" && !Loading::isLoading()); ++i)
            loop.advance(1);
        if (!ui() || ui()->nowPageIndex() != "00") {
            std::fprintf(stderr, "the shell did not start on %s\n", pack.c_str());
            return false;
        }
        return true;
    }

    // Pages go before the services they release into.
    void stop()
    {
        lumo::ui::common::UICacheManager2::getInstance().destory();
        if (game)
            game->removeFromParent(true);
        game = nullptr;
    }

    ~HeadlessShell()
    {
        if (_storage.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(_storage, ignored);
    }

    testing_support::HeadlessEngine headless;
    runtime::Ref<Game> game;

private:
    std::string _storage;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The page benchmarks' command line: --rounds N (at least 1) and --pack DIR over the defaults;
// --smoke, for the test run's brief play, walks, batches and checks every frame as ever but
// rasterises none aimed at the back buffer (the software renderer's work, nearly all a headless
// frame costs), so its figures are not the benchmark's.
inline void readPageArgs(int argc, char** argv, int& rounds, std::string& pack)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            runtime::gpu::GpuDevice::skipBackBufferRaster = true;
        else if (i + 1 == argc)
            break;
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[++i];
    }
}

// The process's CPU time, in milliseconds.
inline double cpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Runs frames until done() holds, at most limit of them; whether it held.
template <class F>
bool frames(F done, int limit = 600)
{
    auto& loop = runtime::MainLoop::instance();
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        loop.runFrames(1);
    }
    return done();
}

// Switches the shell to a page and runs frames until it shows with nothing loading.
inline bool openPage(const std::string& code)
{
    lumo::game::handlers::GameHandle::getInstance()->ui()->swapPage(code);
    return frames([&] {
        return lumo::game::handlers::GameHandle::getInstance()->ui()->nowPageIndex() == code && !lumo::ui::common::Loading::isLoading();
    });
}

}
