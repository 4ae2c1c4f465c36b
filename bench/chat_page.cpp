// Chat page benchmark: the real hub and UI shell on the resource pack, headless at 640 x 960,
// the chat page "0110" on the world tab over 12 stored lines of 59 UTF-16 units, one turn of
// 1/60 s a frame, every frame drawn. Paired rounds:
//   A  a frame in which a world line arrives (stored, pushed, the list rebuilt and drawn);
//   I  an idle frame;
//   B  the 24 text fields of those rows made and drawn on their own.
// burst is the history reply (13 world lines, 3 guild lines) to its drawn frame; flood is
// 1,000 world lines come in one frame, to its drawn frame, and flood_mb what the process's
// resident memory grew by over it.
//
//   bench_chat_page [--lines N] [--pack DIR]
//
// The last line printed is
//   chat_page: lines=N line_us_med=A idle_us_med=I text_us_med=B burst_ms=U flood_ms=F flood_mb=M ratio=R
// with R = (A - I) / B: a line in a busy channel should cost at most twice the texts it draws;
// a flood should cost about what the burst does (F within a few U), and hold no more (M near 0).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/chat/ChatElementRender.h"
#include "lumo/ui/displays/chat/ChatPage.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/MainLoop.h"
#include "runtime/Strings.h"
#include "runtime/gpu/GpuContext.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using lumo::ui::common::Loading;


// A line of 59 units: a name, and the text varied by its number so no two draw alike.
std::string message(int n)
{
    std::string text = "海上第" + std::to_string(n) + "号消息：";
    while (runtime::str::length(text) < 59)
        text += char('a' + (n + int(text.size())) % 26);
    return runtime::str::substr(text, 0, 59);
}

runtime::Value line(int n, int position = 2)
{
    auto record = runtime::make<lumo::net::data::message::MessageChat>();
    record->position = position;
    record->name = "船长" + std::to_string(n % 50);
    record->vip = n % 4;
    record->message = message(n);
    return runtime::Value(record);
}

struct Shell {
    bench_support::HeadlessShell shell;
    const runtime::Ref<lumo::ui::data::MessageDataManager>& store() const
    {
        return lumo::game::handlers::GameHandle::getInstance()->data()->msgData;
    }
    // One turn: game time moves 1/60 s, the frame is processed and drawn, the GPU done.
    double turn()
    {
        auto start = Clock::now();
        auto& loop = runtime::MainLoop::instance();
        loop.runFrames(1);
        shell.headless.engine->context()->finish();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
};

// Resident bytes of the process, in MB.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096 / (1 << 20);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The rows' 24 text fields as a row makes them, added, drawn and taken away.
double textsAlone(Shell& s, int first)
{
    const double u = lumo::common::Constants::uiScale();
    auto holder = runtime::make<engine::display::Sprite>();
    auto start = Clock::now();
    for (int i = 0; i < 12; ++i) {
        auto name = runtime::make<engine::text::TextField>(int(640), int(25 * u),
            lumo::ui::displays::chat::ChatElementRender::senderLine("船长", 3), "Verdana", 12, 0, false);
        name->setFontSize(lumo::ui::fonts::FontSize::NORMAL());
        name->setBold(true);
        name->setY(i * 135 * u);
        holder->addChild(name);
        auto body = runtime::make<engine::text::TextField>(int(640 - 180 * u), int(40 * u), message(first + i), "Verdana", 12, 0, false);
        body->setFontSize(lumo::ui::fonts::FontSize::NORMAL());
        body->setBold(true);
        body->setY(i * 135 * u + 30 * u);
        holder->addChild(body);
    }
    s.shell.headless.engine->stage()->addChild(holder);
    s.turn();
    double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    holder->removeFromParent(true);
    s.turn();
    return us;
}

}

int main(int argc, char** argv)
{
    int lines = 300;
    std::string pack = LUMO_RESPACK_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--lines") == 0)
            lines = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--pack") == 0)
            pack = argv[i + 1];
    }
    Shell s;
    if (!s.shell.start(pack, "chat_page"))
        return 1;
    auto& ui = bench_support::HeadlessShell::ui();
    for (int i = 0; i < 12; ++i)
        s.store()->onMessageChat(line(i));
    ui->swapPage("0110");
    for (int i = 0; i < 600 && !(ui->nowPageIndex() == "0110" && !Loading::isLoading()); ++i)
        s.turn();
    auto page = lumo::game::handlers::GameHandle::getInstance()->getUiFromStage<lumo::ui::displays::chat::ChatPage>();
    if (!page || !page->currentView()) {
        std::fprintf(stderr, "the chat page did not open\n");
        return 1;
    }
    for (int i = 0; i < 30; ++i)
        s.turn();

    // The history reply: every line of it stored and pushed, then its drawn frame.
    auto burstStart = Clock::now();
    for (int i = 0; i < 13; ++i)
        s.store()->onMessageChat(line(100 + i));
    for (int i = 0; i < 3; ++i)
        s.store()->onMessageFamilyChat(line(200 + i, 3));
    s.turn();
    double burstMs = std::chrono::duration<double, std::milli>(Clock::now() - burstStart).count();

    std::vector<double> lineUs, idleUs, textUs;
    for (int n = 0; n < lines; ++n) {
        auto start = Clock::now();
        s.store()->onMessageChat(line(1000 + n));
        s.turn();
        lineUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        idleUs.push_back(s.turn());
        textUs.push_back(textsAlone(s, 1000 + n));
    }

    const double residentBefore = residentMb();
    auto floodStart = Clock::now();
    for (int i = 0; i < 1000; ++i)
        s.store()->onMessageChat(line(5000 + i));
    s.turn();
    double floodMs = std::chrono::duration<double, std::milli>(Clock::now() - floodStart).count();
    const double floodMb = residentMb() - residentBefore;

    double a = median(lineUs), idle = median(idleUs), b = median(textUs);
    std::printf("chat_page: lines=%d line_us_med=%.1f idle_us_med=%.1f text_us_med=%.1f burst_ms=%.2f flood_ms=%.1f flood_mb=%.1f "
                "ratio=%.2f\n",
        lines, a, idle, b, burstMs, floodMs, floodMb, b > 0 ? (a - idle) / b : 0);
    std::fflush(stdout);
    s.shell.stop();
    return 0;
}
