// Page-cycle benchmark: the real hub and UI shell on the resource pack, headless at 640 x 960.
// Each cycle switches through a sample page under a cached code ("01", after the tutorial),
// an uncached code and a full-screen code, then opens and closes a help window. After 100
// warm-up cycles it measures 1,000 and compares the resident memory before and after.
//
//   bench_page_cycle [--cycles N] [--pack DIR]
//
// The last line printed is
//   page_cycle: cycles=N rss_before_kb=A rss_after_kb=B growth_pct=G ms_per_switch=T

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "HeadlessShell.h"
#include "../tests/support/PageTestSamplePage.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/displays/guide/GuideManager.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::ui::GameUI;
using lumo::ui::common::Loading;

class UncachedSample : public testing_support::SamplePage {
public:
    static constexpr const char* NAME = "bench::UncachedSample";
    std::string className() const override { return NAME; }
};

class FullScreenSample : public testing_support::SamplePage {
public:
    static constexpr const char* NAME = "bench::FullScreenSample";
    std::string className() const override { return NAME; }
};

long residentKb()
{
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return -1;
    long size = 0;
    long resident = 0;
    if (std::fscanf(file, "%ld %ld", &size, &resident) != 2)
        resident = -1;
    std::fclose(file);
    return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs frames until `done`, at most `limit` of them.
using bench_support::frames;

const std::shared_ptr<GameUI>& ui() { return bench_support::HeadlessShell::ui(); }

bool open(const char* code)
{
    ui()->swapPage(code);
    return frames([&] { return ui()->nowPageIndex() == code && !Loading::isLoading(); });
}

bool cycle()
{
    for (const char* code : { "01", "9990", "9991" }) {
        if (!open(code)) {
            std::fprintf(stderr, "page %s did not complete\n", code);
            return false;
        }
    }
    auto data = runtime::Value::newObject();
    data.asObject().set("title", runtime::Value("help"));
    data.asObject().set("text", runtime::Value("one\ntwo"));
    auto window = runtime::make<lumo::ui::components::VQHelpWindow>(data, true);
    lumo::ui::common::VQPopUpManager::addPopUp(window, true);
    frames([&] { return !Loading::isLoading(); });
    runtime::MainLoop::instance().runFrames(1);
    window->closeWindow();
    runtime::MainLoop::instance().runFrames(1);
    return true;
}

}

int main(int argc, char** argv)
{
    int cycles = 1000;
    std::string pack = LUMO_RESPACK_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--cycles") == 0)
            cycles = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[i + 1];
    }
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "page_cycle"))
        return 1;
    lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(19);
    using lumo::ui::components::PageClass;
    ui()->registerUiType("01", { PageClass::of<testing_support::SamplePage>() });
    ui()->registerUiType("9990", { PageClass::of<UncachedSample>() });
    ui()->registerUiType("9991", { PageClass::of<FullScreenSample>(), GameUI::FULL_SCREEN });

    for (int i = 0; i < 100; ++i) {
        if (!cycle())
            return 1;
    }
    long before = residentKb();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < cycles; ++i) {
        if (!cycle())
            return 1;
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    long after = residentKb();
    double growth = before > 0 ? 100.0 * (after - before) / before : 0;
    std::printf("page_cycle: cycles=%d rss_before_kb=%ld rss_after_kb=%ld growth_pct=%.2f ms_per_switch=%.3f\n", cycles,
        before, after, growth, ms / (cycles * 3.0));
    std::fflush(stdout);
    shell.stop();
    return 0;
}
