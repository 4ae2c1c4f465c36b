// The shell page "0503" and its three tabs: which panel shows and gets which data, the practice
// rules, results and their arrival, the owned and exchange rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "ShellTestBase.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/rendao/JingQiPanel.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoListRender.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoOwenListRender.h"
#include "lumo/ui/displays/rendao/RenDaoPage.h"
#include "lumo/ui/displays/rendao/RenDaoPanel.h"
#include "lumo/ui/displays/rendao/XiuXiPanel.h"
#include "toolkit/controls/List.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::displays::rendao::JingQiListRender;
using lumo::ui::displays::rendao::JingQiPanel;
using lumo::ui::displays::rendao::RenDaoInfoPopWindow;
using lumo::ui::displays::rendao::RenDaoOwenListRender;
using lumo::ui::displays::rendao::RenDaoPage;
using lumo::ui::displays::rendao::RenDaoPanel;
using lumo::ui::displays::rendao::ShellListRow;
using lumo::ui::displays::rendao::XiuXiPanel;
using runtime::Value;

namespace {

// Runs the page on the shared shell tables plus the rows the practice needs, with helpers that
// answer in the server's place and read back what the page sent.
class RenDaoPageTest : public shell_test::ShellTestBase {
protected:
    runtime::Value tables() const override
    {
        Value all = ShellTestBase::tables();
        // spirit refers to the same object as all["Spirit"], so the rows set on it below are part
        // of the tables returned.
        Value spirit = all["Spirit"];
        // A one-attribute shell that grows nothing, sold as it arrives; never on offer.
        spirit["items"].set("26000029", runtime::JSON::parse(
            R"({"name": "ss", "aptitude": "D", "attrType": "ATK", "add": "0", "base": "1", "souleCount": 0})"));
        // The silver price by master: position 0 costs 1000 and each further one 1000 more, up to
        // 5000 at position 4.
        spirit["common"].set("npc", runtime::JSON::parse(
            R"({"0": {"yinbi": 1000}, "1": {"yinbi": 2000}, "2": {"yinbi": 3000}, "3": {"yinbi": 4000}, "4": {"yinbi": 5000}})"));
        // A deep practice costs 50 gold, and three practices are free; the limits in the rule
        // tests come from these two numbers.
        spirit["common"].set("info", runtime::JSON::parse(R"({"yuanbao": 50, "freeCount": 3})"));
        return all;
    }
    void SetUp() override
    {
        ShellTestBase::SetUp();
        // A fatal failure in the base SetUp ends that function alone, so this one has to stop by
        // itself before it uses the hub.
        if (HasFatalFailure())
            return;
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->level = 20;
    }
    lumo::ui::displays::rendao::RenDaoManager& shells() { return *center()->rendaoData; }

    runtime::Ref<RenDaoPage> open(int32_t tab)
    {
        // Must be set before the page opens, because the page reads the remembered tab when it
        // chooses its first panel.
        shells().tabSelect = tab;
        EXPECT_TRUE(openPage("0503"));
        auto p = page<RenDaoPage>();
        // Waits for the panel's own atlas, since a panel is filled in after its textures have
        // come.
        waitFor([&] { return p && p->currentView() && p->currentView()->atlasLoadComplete(); });
        frames(3);
        return p;
    }
    // A plain pointer to the panel on show, or null if that is of another type. The page owns the
    // panel and disposes of it at the next tab change, so fetch it again after one.
    template <class T>
    T* view(RenDaoPage& p)
    {
        return dynamic_cast<T*>(p.currentView());
    }
    // Delivers a typed record to the page over the hub, as a reply would come, and gives it two
    // frames to be drawn.
    template <class R>
    void pushRecord(const std::string& key, const std::string& json)
    {
        hub()->sendDataToUI(key, Value(manager_test::record<R>(json)));
        frames(2);
    }
    // Collects the rows that the list has actually drawn. The frames come first, because the rows
    // are made during drawing and not when the data is set.
    template <class Row>
    std::vector<Row*> rows(lumo::ui::components::VQList& list)
    {
        frames(2);
        std::vector<Row*> out;
        for (int32_t i = 0; i < list.viewPort()->numChildren(); ++i) {
            if (auto* row = dynamic_cast<Row*>(list.viewPort()->getChildAt(i).get()))
                out.push_back(row);
        }
        return out;
    }
    // Stores the panel first, since pos and freeUsed are set on the stored object, and then sends
    // that same object to the page. Store and page therefore agree on the data.
    void panelReply(int32_t pos, int32_t freeUsed, const std::vector<std::string>& spirits)
    {
        storePanel(spirits);
        panel()->pos = pos;
        panel()->freeUsed = freeUsed;
        hub()->sendDataToUI("openRenDaoPage", stored("openRenDaoPage"));
        frames(2);
    }
    void setMoney(double gold, double silver)
    {
        center()->player->yuanbao = gold;
        center()->player->yinbi = silver;
    }
    // The types of the practice requests sent so far in the test. The list keeps growing, so
    // callers compare its size before and after a press.
    std::vector<int32_t> practiceTypes()
    {
        std::vector<int32_t> types;
        for (auto& s : sentOf(32, 5))
            types.push_back(s["type"].toInt32());
        return types;
    }
    std::vector<std::string> storedUids()
    {
        std::vector<std::string> uids;
        for (auto& s : panel()->spirits)
            uids.push_back(s->uid.value_or(""));
        return uids;
    }
};

TEST_F(RenDaoPageTest, TheRememberedTabOpensAndEveryChangeBuildsTheNewTabsPanelAfresh)
{
    auto p = open(1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(view<JingQiPanel>(*p));
    EXPECT_EQ(shells().tabSelect, 1);

    p->tabPanel()->setSelectIndex(0);
    frames(3);
    auto* first = view<XiuXiPanel>(*p);
    ASSERT_TRUE(first);
    // Keeps the old panel alive past the tab change, so that it can be asked whether it was
    // disposed of, and so that the new panel cannot have the same address.
    auto held = std::dynamic_pointer_cast<XiuXiPanel>(first->selfRef());
    p->tabPanel()->setSelectIndex(1);
    frames(3);
    p->tabPanel()->setSelectIndex(0);
    frames(3);
    EXPECT_TRUE(held->isDisposed());
    EXPECT_NE(view<XiuXiPanel>(*p), held.get());
    // Changing tabs also updates the remembered tab, which decides the panel the page opens with
    // next time.
    EXPECT_EQ(shells().tabSelect, 0);

    // A tab index without a tab shows no panel.
    EXPECT_EQ(p->makePanel(3), nullptr);
}

TEST_F(RenDaoPageTest, DataReachesOnlyThePanelOfItsTab)
{
    auto p = open(2);
    ASSERT_TRUE(view<RenDaoPanel>(*p));
    // Opening the page may already have sent such requests, so the last check compares with this
    // number and not with 0.
    const size_t before = sentOf(32, 1).size();
    // Both replies belong to other tabs. The owned panel must stay as it is and nothing may be
    // kept for later.
    panelReply(4, 0, { shell("a", 26000001) });
    pushRecord<lumo::net::data::player::SpiritSoulRes>("requestJingQiRenDaoPage", R"({"soul": 7})");
    EXPECT_TRUE(view<RenDaoPanel>(*p));

    p->tabPanel()->setSelectIndex(1);
    frames(3);
    auto* exchange = view<JingQiPanel>(*p);
    ASSERT_TRUE(exchange);
    waitFor([&] { return exchange->atlasLoadComplete(); });
    frames(2);
    // The 7 that came while another tab was open is not shown; the new panel stays blank until its
    // own request is answered.
    EXPECT_EQ(exchange->soulLine()->text(), "");
    EXPECT_EQ(sentOf(32, 3).size(), 1u);
    // An answer of 0 has to be written out as 0, so that it differs from no answer yet.
    pushRecord<lumo::net::data::player::SpiritSoulRes>("requestJingQiRenDaoPage", R"({"soul": 0})");
    EXPECT_EQ(exchange->soulLine()->text(), "当前拥有彩钻            0");
    // The practice panel asks for its own data.
    p->tabPanel()->setSelectIndex(0);
    frames(3);
    waitFor([&] { return view<XiuXiPanel>(*p) && view<XiuXiPanel>(*p)->atlasLoadComplete(); });
    EXPECT_GT(sentOf(32, 1).size(), before);
}

TEST_F(RenDaoPageTest, TheChangeShellButtonGoesToTheCrewPageWithItsCardsView)
{
    auto p = open(2);
    tapOn(*p->changeButton());
    // The crew page reads this flag to choose its view, so it is already set right after the tap,
    // before the page changes.
    EXPECT_FALSE(center()->teamData->curTeamView);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02"; }));
}

TEST_F(RenDaoPageTest, PracticeRulesTestBusyFullGoldFreeUsesAndSilver)
{
    auto p = open(0);
    auto* x = view<XiuXiPanel>(*p);
    ASSERT_TRUE(x);
    // 99 shells are one short of a full bag. The money and free-use rules are thus tested at the
    // edge where the bag still lets a practice through.
    std::vector<std::string> bag;
    for (int32_t i = 0; i < 99; ++i)
        bag.push_back(shell("s" + std::to_string(i), 26000001));
    // press is the button's handler and sent the type expected in the request: 0 for one practice,
    // 10 for ten and 1 for a deep one. Position 1 costs 2000 silver, so 2000 is enough, 1999.9 is
    // not, and ten practices also start with 2000. A single free use left lets ten start without
    // silver. Rows with a notice send nothing, so their -1 is not compared.
    struct Case {
        const char* what;
        int32_t pos, freeUsed;
        double gold, silver;
        void (XiuXiPanel::*press)();
        const char* notice;
        int32_t sent;
    } cases[] = {
        { "free use, no silver", 3, 1, 0, 0, &XiuXiPanel::onXiuXi, nullptr, 0 },
        { "ten on a free use", 3, 2, 0, 0, &XiuXiPanel::onXiuShiCi, nullptr, 10 },
        { "silver at the master's price", 1, 3, 0, 2000, &XiuXiPanel::onXiuXi, nullptr, 0 },
        { "ten tests one practice's price", 1, 3, 0, 2000, &XiuXiPanel::onXiuShiCi, nullptr, 10 },
        { "silver short", 1, 3, 0, 1999.9, &XiuXiPanel::onXiuXi, "银币不足", -1 },
        { "deep with gold", 0, 3, 50, 0, &XiuXiPanel::onQianXiu, nullptr, 1 },
        { "deep short", 0, 3, 49.9, 0, &XiuXiPanel::onQianXiu, "元宝不足", -1 },
    };
    for (const auto& c : cases) {
        panelReply(c.pos, c.freeUsed, bag);
        setMoney(c.gold, c.silver);
        const auto before = practiceTypes();
        (x->*c.press)();
        const auto after = practiceTypes();
        // A refused press must say why and leave the list of requests as it was.
        if (c.notice) {
            EXPECT_EQ(noticeTexts().back(), c.notice) << c.what;
            EXPECT_EQ(after.size(), before.size()) << c.what;
        } else {
            ASSERT_EQ(after.size(), before.size() + 1) << c.what;
            EXPECT_EQ(after.back(), c.sent) << c.what;
        }
        // A practice under way answers every button until its result comes.
        if (!c.notice) {
            // The first request has no answer yet, so the next press must be turned away by the
            // busy rule before money or bag are looked at.
            x->onXiuXi();
            EXPECT_EQ(noticeTexts().back(), "报告船长，正在购买中") << c.what;
            EXPECT_EQ(practiceTypes().size(), after.size()) << c.what;
            // The reply ends the practice under way; without it each later row would meet the busy
            // notice.
            panelReply(c.pos, c.freeUsed, bag);
            frames(40);
        }
    }
    // One hundred shells in the bag: nothing more is carried.
    bag.push_back(shell("s99", 26000001));
    // All three free uses are open again, so silver cannot be the reason for the refusal; the full
    // bag is.
    panelReply(0, 0, bag);
    frames(40);
    const size_t before = practiceTypes().size();
    x->onXiuXi();
    EXPECT_EQ(noticeTexts().back(), "船长！我们无法携带更多的贝壳了！");
    EXPECT_EQ(practiceTypes().size(), before);
}

TEST_F(RenDaoPageTest, ThePanelShowsTheMasterFreeUsesOrPriceAndClampsPositions)
{
    auto p = open(0);
    auto* x = view<XiuXiPanel>(*p);
    ASSERT_TRUE(x);
    // Positions outside 0 to 4 are pulled to the nearer end: 9 becomes 4 and -2 becomes 0. The
    // deep practice is open at 0 and 2 and closed at 3 and 4. With all three free uses spent, the
    // price shows in place of the counter.
    struct Case {
        int32_t pos, freeUsed;
        int32_t shownPos;
        bool deep;
        bool freeShown;
        const char* counter;
    } cases[] = {
        { 2, 1, 2, true, true, "免费次数：1/3" },
        { 3, 3, 3, false, false, "免费次数：3/3" },
        { 9, 0, 4, false, true, "免费次数：0/3" },
        { -2, 3, 0, true, false, "免费次数：3/3" },
    };
    for (const auto& c : cases) {
        panelReply(c.pos, c.freeUsed, {});
        EXPECT_EQ(x->pos(), c.shownPos) << c.pos;
        EXPECT_EQ(x->qianXiuButton()->isEnabled(), c.deep) << c.pos;
        EXPECT_EQ(x->freeCountText()->visible(), c.freeShown) << c.pos;
        // Counter and price exclude each other, but both texts are kept up to date while hidden,
        // as the next two checks show.
        EXPECT_EQ(x->yinbiLabel()->visible(), !c.freeShown) << c.pos;
        EXPECT_EQ(x->freeCountText()->text(), c.counter) << c.pos;
        // Follows the clamped position: a pos of 9 is shown as 4 and so costs 5000.
        EXPECT_EQ(x->yinbiLabel()->text(), std::to_string((c.shownPos + 1) * 1000)) << c.pos;
        // The marker and the face frame may differ in width, so their centres are compared and not
        // their left edges.
        auto* frame = x->faceBorder(c.shownPos);
        EXPECT_NEAR(x->selectedBorder()->x() + x->selectedBorder()->width() / 2, frame->x() + frame->width() / 2, 0.01) << c.pos;
    }
}

TEST_F(RenDaoPageTest, TenPracticesKeepTheShellsThatAreNotSoldAndSayWhatCame)
{
    auto p = open(0);
    panelReply(0, 3, { shell("old", 26000001) });
    // Eight shells to keep and two, x1 and x2, that are sold as they arrive.
    std::string list;
    for (int32_t i = 0; i < 8; ++i)
        list += shell("k" + std::to_string(i), 26000002) + ",";
    list += shell("x1", 26000029) + "," + shell("x2", 26000030);
    pushRecord<lumo::net::data::player::SpiritMultiLearnRes>("xiuXiRenDaoTenSuccess",
        R"({"pos": 2, "freeUsed": 3, "gainSoul": 40, "spirit": [)" + list + "]}");
    // The first number counts the shells kept, the second is gainSoul from the reply, and the
    // third counts the shells sold.
    EXPECT_EQ(noticeTexts().back(), "购买得到8个天阙贝, 40个彩钻,出售2个天阙贝");
    auto uids = storedUids();
    // The eight kept and the old one make nine; the two sold never stay in the store.
    ASSERT_EQ(uids.size(), 9u);
    // Each new shell goes to the front, so the last of the reply stands first and the old one ends
    // up last.
    EXPECT_EQ(uids.front(), "k7");
    EXPECT_EQ(uids.back(), "old");
    // The grid follows 500 ms later, scrolled to its bottom: three rows, one step down.
    auto* x = view<XiuXiPanel>(*p);
    frames(40);
    ASSERT_TRUE(x->list());
    // Nine shells in rows of four need three rows.
    EXPECT_EQ(x->list()->dataProvider()->length(), 3);
    // One step down is 170 units times the scale, but no further than the list can scroll.
    EXPECT_DOUBLE_EQ(x->list()->verticalScrollPosition(), std::min(x->list()->maxVerticalScrollPosition(),
        170 * lumo::common::Constants::uiScale()));
    // The panel has come to rest, so the next practice is not held up.
    EXPECT_FALSE(x->moving());
}

TEST_F(RenDaoPageTest, APractisedShellIsSoldOnlyWhenNoneOfItsAttributesGrows)
{
    auto p = open(0);
    auto* x = view<XiuXiPanel>(*p);
    panelReply(0, 0, {});
    struct Case {
        const char* what;
        int32_t itemid;
        bool kept;
    } cases[] = {
        { "one attribute that grows", 26000001, true },
        // Its growth lives in its two per-level values: it stays.
        { "two attributes", 26000003, true },
        { "one attribute that grows nothing", 26000029, false },
    };
    for (const auto& c : cases) {
        // The store carries over from row to row, so the uid includes the itemid and cannot match
        // a shell of an earlier row.
        const std::string uid = std::string("new-") + std::to_string(c.itemid);
        // Starts the practice that the pushed result answers; the free uses are untouched, so no
        // silver is needed.
        x->requestXiuXi(0);
        pushRecord<lumo::net::data::player::SpiritLearnRes>("xiuXiRenDaoSuccess",
            R"({"pos": 1, "freeUsed": 1, "gainSoul": 0, "spirit": )" + shell(uid, c.itemid) + "}");
        // The shell enters the store as soon as the result comes, even one that will be sold. It
        // leaves again after its flight, so the store is read twice.
        EXPECT_EQ(storedUids().front(), uid) << c.what;
        EXPECT_TRUE(x->moving()) << c.what;
        // Arrival after 500 ms, a 0.3 s flight, and a sold shell's 0.5 s coin.
        frames(120);
        const auto uids = storedUids();
        // A count of 1 also shows that the arrival does not add the shell a second time.
        EXPECT_EQ(std::count(uids.begin(), uids.end(), uid), c.kept ? 1 : 0) << c.what;
        EXPECT_FALSE(x->moving()) << c.what;
    }
    // A result without a shell flies nothing and adds nothing.
    const size_t before = storedUids().size();
    x->requestXiuXi(0);
    pushRecord<lumo::net::data::player::SpiritLearnRes>("xiuXiRenDaoSuccess", R"({"pos": 1, "freeUsed": 2, "gainSoul": 0})");
    frames(40);
    EXPECT_EQ(storedUids().size(), before);
    // The practice must end without a flight too, or the panel would stay busy for good.
    EXPECT_FALSE(x->moving());
}

TEST_F(RenDaoPageTest, OwnedRowsShowBonusesWearerAndLevelAndLevelTheShellUp)
{
    // Three kinds of row: one attribute above level 1, two attributes, and one attribute at level
    // 1.
    storePanel({ shell("hp", 26000004, 5), shell("two", 26000003, 1, 0, 0, 1), shell("atk", 26000001, 1) });
    auto p = open(2);
    auto* owned = view<RenDaoPanel>(*p);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->caption()->text(), "您所拥有的天阙贝");
    auto drawn = rows<RenDaoOwenListRender>(*owned->list());
    ASSERT_EQ(drawn.size(), 3u);
    // The list sorts its rows, so they are looked up by uid and not by their place in the store.
    auto find = [&](const std::string& uid) -> RenDaoOwenListRender* {
        for (auto* r : drawn) {
            if (r->record()->uid == uid)
                return r;
        }
        return nullptr;
    };
    auto* hp = find("hp");
    ASSERT_TRUE(hp);
    // 30 and 3 a level above the first.
    EXPECT_EQ(hp->bonus(0)->text(), "+42");
    // A record built from an owned shell carries the plain "hp"; the row adds "_white" for a shell
    // with one attribute and leaves the two-attribute one below as it is.
    EXPECT_EQ(hp->record()->attType, "hp_white");
    EXPECT_EQ(hp->wearerField()->text(), "");
    EXPECT_EQ(hp->levelField()->text(), "级别：5");
    EXPECT_EQ(hp->bonus(1), nullptr);
    auto* two = find("two");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->bonus(0)->text(), "+10");
    EXPECT_EQ(two->bonus(1)->text(), "+20");
    EXPECT_EQ(two->record()->attType, "attack;define");
    const double s = lumo::common::Constants::uiScale();
    // y grows downwards, so the name in the one-attribute row stands 15 scaled units lower than in
    // the two-attribute row.
    EXPECT_NEAR(find("atk")->nameField()->y() - two->nameField()->y(), 15 * s, 0.01);

    // The same record again draws nothing new; "_white" is not doubled by a redraw.
    auto record = hp->record();
    // A redraw would make a new cell, so an unchanged pointer shows that the row left itself
    // alone.
    auto* cellBefore = hp->cell();
    hp->setData(Value(record));
    EXPECT_EQ(hp->cell(), cellBefore);

    tapOn(*hp->button());
    EXPECT_EQ(shells().enterType, "0503");
    // The very record of the row is handed over, not a copy, and it must be in place before the
    // level-up page builds.
    EXPECT_EQ(shells().shengji_item, record);
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0504"; }));
}

TEST_F(RenDaoPageTest, OwnedCellsOpenTheWindowEvenAfterALongDrag)
{
    storePanel({ shell("a", 26000001) });
    auto p = open(2);
    auto drawn = rows<RenDaoOwenListRender>(*view<RenDaoPanel>(*p)->list());
    ASSERT_EQ(drawn.size(), 1u);
    // Touches are given in stage coordinates, so the cell's bounds are taken relative to the
    // stage.
    auto bounds = drawn[0]->cell()->getBounds(engine->stage().get());
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    touch("began", x, y);
    // Forty pixels sideways would cancel the tap on an exchange row; an owned row opens its window
    // all the same.
    touch("moved", x + 40, y);
    touch("ended", x + 40, y);
    frames(2);
    auto windows = manager_test::openPopUps<RenDaoInfoPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    // Opened from the owned list, the window gets the empty mode and not that of the exchange.
    EXPECT_EQ(windows[0]->from(), "");
}

TEST_F(RenDaoPageTest, ExchangeRowsAskFirstAndTheReplyAddsTheShellToTheOwnedList)
{
    storePanel({ shell("a", 26000001) });
    auto p = open(1);
    auto* exchange = view<JingQiPanel>(*p);
    ASSERT_TRUE(exchange);
    auto drawn = rows<JingQiListRender>(*exchange->list());
    ASSERT_FALSE(drawn.empty());
    auto* row = drawn[0];
    EXPECT_EQ(row->priceField()->text(), std::to_string(row->record()->jingqi));

    // A sideways slide of more than 10 pixels opens nothing; a vertical one does.
    auto bounds = row->cell()->getBounds(engine->stage().get());
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    touch("began", x, y);
    // 11 pixels is just over the limit. The finger goes back to its start before it lifts, so the
    // slide must be remembered from the move and not worked out from the end point.
    touch("moved", x + 11, y);
    touch("ended", x, y);
    frames(2);
    EXPECT_TRUE(manager_test::openPopUps<RenDaoInfoPopWindow>().empty());
    touch("began", x, y);
    touch("moved", x, y + 30);
    touch("ended", x, y + 30);
    frames(2);
    auto windows = manager_test::openPopUps<RenDaoInfoPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->from(), "duihuan");
    // Clears the information window, so that the dialog of the next step stands alone.
    toolkit::core::PopUpManager::removeAllPopup();

    tapOn(*row->button());
    auto dialogs = manager_test::openPopUps<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(dialogs.size(), 1u);
    // Nothing may go out before the question is answered; the request follows from clickOk.
    EXPECT_TRUE(sentOf(32, 4).empty());
    dialogs[0]->clickOk();
    auto asked = sentOf(32, 4);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["itemid"].toInt32(), row->record()->itemid);
    EXPECT_EQ(JingQiListRender::confirmText("X"), "是否确认兑换天阙贝[X]？");

    // The reply carries the new total of coloured diamonds and the shell; the panel shows the one
    // and stores the other.
    pushRecord<lumo::net::data::player::SpiritExchangeRes>("duihuanJingQiSuccess",
        R"({"soul": 12, "spirit": )" + shell("got", 26000002) + "}");
    EXPECT_EQ(noticeTexts().back(), "成功兑换天阙贝");
    EXPECT_EQ(exchange->soulLine()->text(), "当前拥有彩钻            12");
    // An exchanged shell is added at the end, unlike a practised one, which goes to the front.
    EXPECT_EQ(storedUids(), (std::vector<std::string> { "a", "got" }));
}

}

namespace {

// The shell cell on the pack's own rows: one of every grade there, counted and bare, sealed and
// empty.
class RenDaoCellPicture : public shell_test::ShellTestBase {
protected:
    // Puts an empty set in place of the base's test rows, so that none of them stands in for the
    // pack's.
    Value tables() const override { return Value::newObject(); }
};

TEST_F(RenDaoCellPicture, EveryGradeCountedOrBareSealedAndEmpty)
{
    // The cells load their textures into a pool of their own, which the test has to release at the
    // end.
    const int32_t pool = lumo::common::image::ResTexturePool::getInstance().addOnePool({});
    auto board = runtime::make<engine::display::Sprite>();
    board->addChild(runtime::make<engine::display::Quad>(640, 960, 0x202020));
    // The order gives the picture's layout, so a changed order also changes the expected image.
    const int32_t ids[] = { 26000029, 26000030, 26000031, 26000035, 26000042, 26000043 };
    const double u = lumo::common::Constants::uiScale();
    // Fourteen cells: 0 to 5 show a count, 6 to 11 are the same shells without one, and 12 and 13
    // have no shell.
    for (size_t i = 0; i < std::size(ids) * 2 + 2; ++i) {
        const bool extra = i >= std::size(ids) * 2;
        auto cell = runtime::make<lumo::ui::displays::rendao::RenDaoCell>(extra ? 0 : ids[i % std::size(ids)], pool, true);
        // Of the two extra cells, 12 is even and gets the seal, while 13 stays empty.
        cell->setFengYin(extra && i % 2 == 0);
        if (!extra) {
            cell->setShowCount(i < std::size(ids));
            // The count is also set on the cells that don't show it, so the picture proves that it
            // stays hidden there.
            cell->setCount(int32_t(i % std::size(ids)) + 1);
        }
        // Four cells to a row, 150 units apart, with rows 170 units apart. Cell 13 is in column 1
        // of row 3, at 180 and 660 before scaling.
        cell->setX((30 + double(i % 4) * 150) * u);
        cell->setY((150 + double(i / 4) * 170) * u);
        board->addChild(cell);
    }
    engine->stage()->addChild(board);
    // The picture must wait until nothing is loading any more, or it would catch cells without
    // their textures.
    ASSERT_TRUE(waitFor([&] { return !lumo::ui::common::Loading::isLoading(); }));
    frames(5);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "cells", "lumo/golden/rendao"), "");
    // The board goes first, because its cells still draw from the pool that is released next.
    board->removeFromParent(true);
    lumo::common::image::ResTexturePool::getInstance().releaseOnePool(pool);
}

}
