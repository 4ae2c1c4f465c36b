// Crew page benchmark: the real hub and shell on the resource pack, headless at 640 x 960,
// every frame drawn, page "02" on a stored crew of 200 members (line-up limit 200), every card
// full (three skills, three pieces of equipment, fates). Paired rounds:
//   A: CPU per frame while the head strip is dragged from end to end and back, then the card
//      list swiped over 40 pages;
//   B: CPU per frame while a plain list of the same members (name and level rows) is dragged as
//      far over as many frames.
// C is a "teamRes" of the same crew handed to the open page up to its first drawn frame.
// The goal is A / B at most 3: only the shown card and its neighbours cost a frame.
//
//   bench_crew_page [--rounds N] [--pack DIR]
//
// The last line printed is
//   crew_page: members=200 page_us=A list_us=B build_ms=C ratio=R

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "runtime/JSON.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

#ifndef LUMO_RESPACK_DIR
#define LUMO_RESPACK_DIR "respack"
#endif

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;
using lumo::ui::displays::team::TeamPage;

constexpr int MEMBERS = 200;
constexpr int STRIP_FRAMES = 120;
constexpr int PAGES = 40;
constexpr int FRAMES_PER_PAGE = 3;
constexpr int ROW_HEIGHT = 48;
constexpr int ROLE_IDS[] = { 10010001, 10010002, 10010003, 10010004, 10010005, 10010006, 10010007, 10010008 };
constexpr const char* ROLE_NAMES[] = { "林风", "苏雨", "萧白", "叶青", "楚云", "韩月", "秦川", "沈星" };

// The reference row: the member's name and level in one text.
class MemberRow : public lumo::ui::components::VQListRender {
public:
    void setData(const runtime::Value& value) override
    {
        _data = value;
        if (!_text) {
            _text = lumo::ui::components::layout::text(600, ROW_HEIGHT, "", 20, 0x442E13);
            addChild(_text);
        }
        _text->setText(value.isObject() ? value["name"].toString() + "  Lv." + value["level"].toString() : "");
    }
    using VQListRender::setData;
    double height() override { return ROW_HEIGHT * lumo::common::Constants::uiScale(); }

private:
    runtime::Ref<engine::text::TextField> _text;
};

using bench_support::cpuMs;
using bench_support::median;

const auto& hub() { return GameHandle::getInstance(); }

runtime::Ref<lumo::net::data::player::TeamRes> crew()
{
    std::string members;
    for (int i = 0; i < MEMBERS; ++i) {
        const std::string slot = std::to_string(i);
        const int role = ROLE_IDS[i % 8];
        auto skill = [&](int pos, int id) {
            return R"({"uid":"s)" + slot + "-" + std::to_string(pos) + R"(","itemid":)" + std::to_string(id) + R"(,"level":2,"memberPos":)"
                + std::to_string(pos) + R"(,"teamMember":)" + slot + R"(,"tuoBen":[]})";
        };
        auto equip = [&](int pos, int id) {
            return R"({"uid":"e)" + slot + "-" + std::to_string(pos) + R"(","itemid":)" + std::to_string(id)
                + R"(,"strength":10,"jingLianLevel":1,"memberPos":)" + std::to_string(pos) + R"(,"teamMember":)" + slot + "}";
        };
        members += std::string(i ? "," : "") + R"({"teamMember":)" + slot + R"(,"role":{"role_id":)" + std::to_string(role)
            + R"(,"level":)" + std::to_string(30 + i % 40) + R"(,"shenjia":2000,"total_attr":{"hp":3000,"atk":300,"def":200,"mp":30}},)"
            + R"("skills":[)" + skill(0, 21010001) + "," + skill(1, 21010002) + "," + skill(2, 21010003) + "],"
            + R"("equips":[)" + equip(0, 22010001) + "," + equip(1, 22020006) + "," + equip(2, 22030009) + "],"
            + R"("spirits":[],"total_shenjia":2600,"combines":[0]})";
    }
    auto res = runtime::make<lumo::net::data::player::TeamRes>();
    res->fromObject(runtime::JSON::parse(R"({"name":"bench","level":60,"team":{"members":[)" + members
        + R"(],"chengJiu":[]},"team_capacity":200,"chengJiu":[{"id":101,"level":2,"available":true}],)"
        + R"("formation":{"open":1,"formStates":[1,0]}})"));
    return res;
}

void storePlayer()
{
    auto& data = *hub()->data();
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 20;
    data.initPlayerData(player);
    // The line-up limit of the player's level, as the pack's table would give it.
    data.playerDat = runtime::JSON::parse(R"({"level":20,"team_limit":200})");
}

// CPU milliseconds per frame while the scroller goes from `from` to `to` and back over the frames.
template <class Scrolled>
double sweepPerFrame(Scrolled& scroller, bool horizontal, double to, int framesCount)
{
    auto& loop = runtime::MainLoop::instance();
    const double start = cpuMs();
    for (int i = 1; i <= framesCount; ++i) {
        const int step = i <= framesCount / 2 ? i : framesCount - i;
        const double at = to * step / (framesCount / 2);
        if (horizontal)
            scroller.setHorizontalScrollPosition(at);
        else
            scroller.setVerticalScrollPosition(at);
        loop.runFrames(1);
    }
    return cpuMs() - start;
}

}

int main(int argc, char** argv)
{
    int rounds = 5;
    std::string pack = LUMO_RESPACK_DIR;
    bench_support::readPageArgs(argc, argv, rounds, pack);
    bench_support::HeadlessShell shell;
    if (!shell.start(pack, "crew_page"))
        return 1;
    for (int guide : { 1, 2, 3, 4, 5, 6, 19 })
        lumo::ui::displays::guide::GuideManager::getInstance().finishOneGuide(guide);
    storePlayer();
    auto& loop = runtime::MainLoop::instance();
    const int cardFrames = PAGES * FRAMES_PER_PAGE;
    const int pageFramesCount = STRIP_FRAMES + cardFrames;
    std::vector<double> pageFrames, listFrames, builds;
    size_t cards = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        hub()->data()->saveClintData(ClientDataType::TEAM_RES, crew());
        if (!bench_support::openPage("01") || !bench_support::openPage("02"))
            return 1;
        auto page = hub()->getUiFromStage<TeamPage>();
        if (!page || !page->headList() || !page->listLayer() || !page->listLayer()->scroll())
            return 1;
        loop.runFrames(3);
        cards = page->listLayer()->cells().size();

        // C: the crew handed again, refilled in place, up to the drawn frame.
        auto fresh = crew();
        const double t0 = cpuMs();
        hub()->sendDataToUI(ClientDataType::TEAM_RES, fresh);
        loop.runFrames(1);
        const double c = cpuMs() - t0;
        loop.runFrames(2);

        // A: the strip end to end and back, then the cards over 40 pages and back.
        auto* strip = page->headList();
        auto* cardScroll = page->listLayer()->scroll();
        strip->setHorizontalScrollPosition(0);
        cardScroll->setHorizontalScrollPosition(0);
        loop.runFrames(2);
        double a = sweepPerFrame(*strip, true, strip->maxHorizontalScrollPosition(), STRIP_FRAMES);
        a += sweepPerFrame(*cardScroll, true, std::min(cardScroll->maxHorizontalScrollPosition(), PAGES * cardScroll->width()), cardFrames);
        a /= pageFramesCount;

        // B: a plain virtualised list of the same members in the card list's place.
        runtime::ValueArray rows;
        for (int i = 0; i < MEMBERS; ++i)
            rows.push_back(runtime::JSON::parse(std::string(R"({"name":")") + ROLE_NAMES[i % 8] + R"(","level":)" + std::to_string(30 + i % 40) + "}"));
        auto plain = runtime::make<lumo::ui::components::VQList>();
        plain->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
        plain->setItemRendererType(toolkit::controls::ItemRendererType::of<MemberRow>());
        plain->setDataProvider(runtime::make<toolkit::data::ListCollection>(runtime::Value::newArray(rows)));
        plain->setX(0);
        plain->setY(page->listLayer()->y());
        plain->setWidth(lumo::common::Constants::StageWidth());
        plain->setHeight(cardScroll->height());
        page->listLayer()->setVisible(false);
        page->addChild(plain);
        loop.runFrames(3);
        plain->setVerticalScrollPosition(0);
        loop.runFrames(2);
        const double b = sweepPerFrame(*plain, false, plain->maxVerticalScrollPosition(), pageFramesCount) / pageFramesCount;
        plain->removeFromParent(true);
        page->listLayer()->setVisible(true);
        loop.runFrames(2);
        // The first round warms the atlases, the pack's tables and the icons.
        if (round >= 1) {
            pageFrames.push_back(a * 1000);
            listFrames.push_back(b * 1000);
            builds.push_back(c);
        }
    }
    const double a = median(pageFrames), b = median(listFrames);
    std::fprintf(stderr, "cards=%zu\n", cards);
    std::fflush(stderr);
    std::printf("crew_page: members=%d page_us=%.1f list_us=%.1f build_ms=%.3f ratio=%.2f\n", MEMBERS, a, b, median(builds),
        b > 0 ? a / b : 0);
    std::fflush(stdout);
    shell.stop();
    return 0;
}
