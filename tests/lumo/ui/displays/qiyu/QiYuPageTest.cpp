// The activity hub: which cells it builds, when it rebuilds them, where arriving items go and
// what happens when a cell goes.

#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/ActivityHeaderList.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/CanBaiCell.h"
#include "lumo/ui/displays/qiyu/ConsumeRebateCell.h"
#include "lumo/ui/displays/qiyu/ContinuousLandingCell.h"
#include "lumo/ui/displays/qiyu/LaMianCell.h"
#include "lumo/ui/displays/qiyu/LevelPrizeCell.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "lumo/ui/displays/qiyu/ZhiDianCell.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/displays/qiyu/InvPrizeCell.h"
#include "lumo/ui/displays/qiyu/MonthCardCell.h"
#include "lumo/ui/displays/qiyu/XuYuanCell.h"
#include "lumo/ui/displays/qiyu/ZhaoCaiCell.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::qiyu::ActivityCell;
using lumo::ui::displays::qiyu::QiYuPage;
namespace qiyu = lumo::ui::displays::qiyu;
namespace huodong = lumo::net::data::huodong;

namespace {

// Fills a new T through its own fromObject, the call that turns parsed JSON into fields, so a test
// names only the fields that matter to it.
template <class T>
runtime::Ref<T> record(const char* json)
{
    auto res = runtime::make<T>();
    res->fromObject(runtime::JSON::parse(json));
    return res;
}

// Fixture with a player of level 13. With nothing stored, that level builds just LaMianCell and
// CanBaiCell, so whatever else shows up in a list comes from what the test itself stored or
// changed.
class QiYuPageTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so its failure has
        // to be looked for here before hub() is used.
        if (HasFatalFailure())
            return;
        // The fixture and the data centre hold the same PlayerData. A test that writes
        // player->level therefore changes what the page reads, without storing anything again.
        player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = 13;
        hub()->data()->player = player;
    }
    void TearDown() override
    {
        // Both of these are static and outlive the fixture: a height measured by one test, or the
        // switches another test turned on, would otherwise reach the next one.
        lumo::ui::data::QiYuDataManager::pageHeight = NAN;
        lumo::game::GlobalVars::setting = nullptr;
        DialogTest::TearDown();
    }
    // Opens the hub and gives it two frames before the caller looks at it. A function that returns
    // a value cannot use ASSERT, so a failed opening is only recorded here and callers assert on
    // the returned page.
    runtime::Ref<QiYuPage> open()
    {
        EXPECT_TRUE(openPage("04"));
        auto hubPage = page<QiYuPage>();
        frames(2);
        return hubPage;
    }
    lumo::ui::data::QiYuDataManager& manager() { return *hub()->data()->qiyuData; }
    // The class names of the cells, in list order, without their package.
    static std::vector<std::string> cells(QiYuPage& hubPage)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < hubPage.cellCount(); ++i) {
            // The package is cut at its last colon. A name without one stays whole, because rfind
            // then gives npos and npos + 1 wraps round to 0.
            auto name = hubPage.cellAt(i)->className();
            names.push_back(name.substr(name.rfind(':') + 1));
        }
        return names;
    }
    // Key and record share one T, so storing a record under the key of another type does not
    // compile.
    template <class T>
    void store(const lumo::game::dataCenter::DataKey<T>& key, const runtime::Ref<T>& value)
    {
        hub()->data()->saveClintData(key, value);
    }
    // For keys typed as a plain runtime::Value, which take an array or a wrapped record. The
    // template above accepts only a Ref of the key's own type.
    void storeValue(const lumo::game::dataCenter::DataKey<runtime::Value>& key, const runtime::Value& value)
    {
        hub()->data()->saveClintData(key, value);
    }
    // Three guidances, stored as the reply would be.
    void storeGuidances()
    {
        // The ids 1 to 3 differ on purpose from the list positions 0 to 2, so taking one for the
        // other would show in the indexes the tests compare.
        storeValue(ClientDataType::ZHIDIAN_DATA,
            runtime::Value(record<huodong::ZhidianQueryResult>(
                R"({"now":0,"zhidians":[{"id":1,"exp":10,"time":0},{"id":2,"exp":20,"time":0},{"id":3,"exp":30,"time":60}]})")));
    }
    // Collects the index each guidance cell holds, in list order, and skips cells of other
    // classes. A place in the result is the rank among the guidances, not the page position: with
    // two other cells in front, result 0 belongs to page 2.
    std::vector<int32_t> guidanceIndexes(QiYuPage& hubPage)
    {
        std::vector<int32_t> indexes;
        for (int32_t i = 0; i < hubPage.cellCount(); ++i) {
            if (auto guidance = std::dynamic_pointer_cast<qiyu::ZhiDianCell>(hubPage.cellAt(i)))
                indexes.push_back(guidance->zhiDianIndex());
        }
        return indexes;
    }
    runtime::Ref<lumo::net::data::player::PlayerData> player;
};

// routeOf needs no page, so this is a plain TEST without the dialog fixture. The route key names
// the cell an item is handed to; counted tells whether its arrival moves the batch towards a
// rebuild.
TEST(QiYuPageRoutes, EachKeyGoesToItsRouteKeyAndCountsAsTheTableSays)
{
    // Each row holds the arriving key, the key of its cell and the counted flag. The flag cannot
    // be derived from the keys: LevelPrizeGainRes goes to another key's cell and counts, while
    // tanBaoOpen keeps its own key and does not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { "LevelPrizeData", "LevelPrizeData", true },
        { "LevelPrizeGainRes", "LevelPrizeData", true },
        { "zhaocaiQuery", "zhaocaiQuery", true },
        { "zhaocaiResult", "zhaocaiQuery", false },
        { "zhaocaiMsg", "zhaocaiQuery", false },
        { "langhuanfudiQuery", "langhuanfudiQuery", true },
        { "langhuanfudiResult", "langhuanfudiQuery", false },
        { "continuousLoginResult", "continuousLoginResult", true },
        { "continuousPrizeResult", "continuousLoginResult", true },
        { "consumeRebateQuery", "consumeRebateQuery", true },
        { "consumeRebateGain", "consumeRebateQuery", false },
        { "tanBaoOpen", "tanBaoOpen", false },
        { "caiQuan", "caiQuan", false },
        { "caiQuanResult", "caiQuan", false },
        { "kaorouDianCanRes", "kaorouFirstPage", false },
        { "kaorouFirstPage", "kaorouFirstPage", true },
        { "xiulianOpen", "xiulianOpen", false },
        { "xiulianResult", "xiulianOpen", false },
        { "monthCardQuery", "monthCardQuery", true },
        { "monthCardGain", "monthCardQuery", true },
        { "InvitationCodeQuery", "InvitationCodeQuery", true },
        { "InvitationCodeGain", "InvitationCodeQuery", false },
        { "laMian", "laMian", false },
        { "CanBaiQueryResult", "CanBaiQueryResult", false },
    };
    for (auto& [key, routeKey, counted] : cases) {
        auto route = QiYuPage::routeOf(key);
        EXPECT_EQ(route.key, routeKey) << key;
        EXPECT_EQ(route.counted, counted) << key;
    }
}

// Nothing is stored, so the level alone decides. The order is fixed and not that of unlocking:
// XiuLianCell joins at the end at 14, but TanBaoCell, which comes at 15, goes in second place.
TEST_F(QiYuPageTest, TheCellsFollowThePlayersLevel)
{
    const std::pair<int32_t, std::vector<std::string>> cases[] = {
        { 13, { "LaMianCell", "CanBaiCell" } },
        { 14, { "LaMianCell", "CanBaiCell", "XiuLianCell" } },
        { 15, { "LaMianCell", "TanBaoCell", "CanBaiCell", "XiuLianCell" } },
    };
    for (auto& [level, expected] : cases) {
        // The level has to be set before the page opens, as the list is made on opening.
        player->level = level;
        auto hubPage = open();
        ASSERT_TRUE(hubPage);
        EXPECT_EQ(cells(*hubPage), expected) << level;
        // Leaves the hub, so that the next round opens it anew with its own level.
        ASSERT_TRUE(openPage("01"));
    }
}

// Traces the batch that opening starts. One uncounted arrival leaves the count at 0, three counted
// ones bring it to 3, and the fourth rebuilds the list and ends the batch, which pageRequested()
// shows by turning false.
TEST_F(QiYuPageTest, ABatchRebuildsAtItsFourthCountedArrivalThenAtEach)
{
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    EXPECT_TRUE(hubPage->pageRequested());
    auto rebate = record<huodong::ConsumeHuodongQueryRes>(R"({"remain":3600,"consume":0,"nodes":[]})");
    // Stored after the hub has opened, so the list does not have it yet. The rebate cell turning
    // up later is the sign that a rebuild took place.
    store(ClientDataType::CONSUME_REBATE_QUERY, rebate);
    auto invitation = runtime::Value(record<huodong::InvPrizeQueryRes>(R"({"nodes":[],"invid":"ab"})"));
    // Neither an uncounted arrival nor the third counted one rebuilds.
    hubPage->setData(ClientDataType::INVITATION_CODE_GAIN.name, invitation);
    // The same key arrives three times and counts three times: arrivals are counted, not distinct
    // keys.
    for (int i = 0; i < 3; ++i)
        hubPage->setData(ClientDataType::INVITATION_CODE_QUERY.name, invitation);
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "CanBaiCell" }));
    // This value belongs to another key, which does not matter here: the key decides the count,
    // and the rebuilt list takes its cells from the stored data, not from the pushed value.
    hubPage->setData(ClientDataType::MONTH_CARD_GAIN.name, invitation);
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "ConsumeRebateCell", "CanBaiCell" }));
    EXPECT_FALSE(hubPage->pageRequested());
    // After the batch every counted arrival rebuilds: the rebate ended.
    auto meal = hubPage->cellAt(0);
    // With remain at 3600 the rebate had a cell; at 0 it no longer gets one, so this single
    // arrival shortens the list from three cells to two.
    rebate->remain = 0;
    hubPage->setData(ClientDataType::CONSUME_REBATE_QUERY.name, runtime::Value(rebate));
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "CanBaiCell" }));
    EXPECT_EQ(hubPage->cellAt(0), meal) << "a cell of the same class at the same place is reused";
    // CanBaiCell stood at 2 while the rebate cell was there. The position kept for its key must be
    // renewed with the list, or its items would go to the wrong place.
    EXPECT_EQ(hubPage->cellPosition(ClientDataType::CANBAI_QUERY_RESULT.name), 1);
}

TEST_F(QiYuPageTest, ContinuousLoginListsReachTheirCellsElementByElement)
{
    // Each element of the stored array gets a cell of its own, so three logins give three
    // ContinuousLandingCells at positions 1 to 3. The id "new" differs from the numbers because it
    // selects another icon.
    auto list = runtime::Value::newArray();
    for (const char* id : { "new", "7", "8" })
        list.push(runtime::Value(record<huodong::ContinuousLoginQueryResult>(
            (std::string(R"({"huoDongId":")") + id + R"(","loginDay":1})").c_str())));
    storeValue(ClientDataType::CONTINUOUS_LANDING_RESULT, list);
    // The stored list builds the cells at once when the hub opens.
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "ContinuousLandingCell", "ContinuousLandingCell",
                                   "ContinuousLandingCell", "CanBaiCell" }));
    // The header strip runs parallel to the cells: strip[1] is the icon of cell 1, the login with
    // id "new", and strip[2] that of the login with id "7".
    auto strip = hubPage->headerList()->dataProvider();
    EXPECT_EQ(strip[1]["icon"].toString(), "qiyu_landing2_icon");
    EXPECT_EQ(strip[2]["icon"].toString(), "qiyu_landing_icon");
    auto arrived = runtime::Value::newArray();
    // Two elements for three cells: element 0 goes to cell 1, element 1 to cell 2, and cell 3 gets
    // nothing. Plain strings are enough, since only the way to the cell is examined.
    arrived.push("first");
    arrived.push("second");
    hubPage->setData(ClientDataType::CONTINUOUS_PRIZE_RESULT.name, arrived);
    auto keptBy = [&](int32_t position) {
        return std::dynamic_pointer_cast<ActivityCell>(hubPage->cellAt(position))->kept(ClientDataType::CONTINUOUS_PRIZE_RESULT.name);
    };
    EXPECT_EQ(keptBy(1).toString(), "first");
    EXPECT_EQ(keptBy(2).toString(), "second");
    EXPECT_TRUE(keptBy(3).isUndefined());
}

// With four cells, page 0 has the cells 0 and 1 built, and page 3 has 2 and 3. Moving from one end
// to the other must therefore build two displays and let two go.
TEST_F(QiYuPageTest, OnlyTheCurrentCellAndItsNeighboursAreBuiltAndItemsWaitInTheOthers)
{
    player->level = 15;
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    ASSERT_EQ(cells(*hubPage).size(), 4u);
    // Reads the state of all the cells afresh at each call, so the same lambda serves before and
    // after the page change.
    auto built = [&] {
        std::vector<bool> states;
        for (int32_t i = 0; i < hubPage->cellCount(); ++i)
            states.push_back(hubPage->cellAt(i)->isCreate());
        return states;
    };
    EXPECT_EQ(hubPage->currentPage(), 0);
    // The cells lay out for the list, which ends on the bottom menu's top: nothing of theirs
    // stands under the menu.
    EXPECT_EQ(lumo::ui::data::QiYuDataManager::pageHeight, lumo::common::Constants::MainBoardHeight() - hubPage->scroll()->y());
    // This also fails for a height that was never set, because a comparison with NAN is false.
    EXPECT_GT(lumo::ui::data::QiYuDataManager::pageHeight, 0);
    EXPECT_EQ(built(), (std::vector<bool> { true, true, false, false }));
    // An item for a cell whose display is not built is kept and drawn when it is.
    auto care = std::dynamic_pointer_cast<ActivityCell>(hubPage->cellAt(2));
    // Cell 2 lies outside the built pair 0 and 1. The key is an uncounted one, so the arrival does
    // not move the batch forward.
    hubPage->setData(ClientDataType::CANBAI_QUERY_RESULT.name, runtime::Value("care"));
    EXPECT_FALSE(care->built());
    EXPECT_EQ(care->kept(ClientDataType::CANBAI_QUERY_RESULT.name).toString(), "care");
    // Taken before the page changes, as the two remembered pages are separate fields of the same
    // manager and a mix-up would write this one.
    const int32_t fightHubPage = manager().showFirePage;
    hubPage->onPageChanged(3);
    EXPECT_EQ(built(), (std::vector<bool> { false, false, true, true }));
    EXPECT_TRUE(care->built());
    // The activity hub remembers its own page; the fight hub's stays.
    EXPECT_EQ(manager().showPage, 3);
    EXPECT_EQ(manager().showFirePage, fightHubPage);
    // The training cell becoming current asks for the seclusion state.
    EXPECT_TRUE(std::dynamic_pointer_cast<qiyu::xiulian::XiuLianCell>(hubPage->curentPageView.lock()));
    // The count is 1 although this cell was already built once as the neighbour of page 0:
    // becoming current sends the request, being built does not.
    hubPage->onPageChanged(1);
    EXPECT_EQ(std::dynamic_pointer_cast<qiyu::tanbao::TanBaoCell>(hubPage->cellAt(1))->openRequests(), 1);
}

// Removing a guidance has to renumber the cells behind it, their keys and the current page
// together. Cells that kept the old indexes would show or thank another guidance than the stored
// list holds there.
TEST_F(QiYuPageTest, AGuidanceThankedLeavesTheOthersTheirOwnIndexesAndItems)
{
    storeGuidances();
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    hubPage->setData(ClientDataType::ZHIDIAN_DATA.name, manager().getQiYuAcitivities()[0]);
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "CanBaiCell", "ZhiDianCell", "ZhiDianCell", "ZhiDianCell" }));
    EXPECT_EQ(guidanceIndexes(*hubPage), (std::vector<int32_t> { 0, 1, 2 }));
    // Page 4 is the last of the five, so one removal leaves the current page past the end.
    hubPage->onPageChanged(4);
    // The manager takes the guidance out of the stored list, then tells the hub.
    auto stored = hub()->data()->getDataByType(ClientDataType::ZHIDIAN_DATA).as<huodong::ZhidianQueryResult>();
    // The ids 2 and 3 now sit at list positions 0 and 1, and the hub has to arrive at the same
    // numbering.
    stored->zhidians.erase(stored->zhidians.begin());
    hubPage->finishedOneZhiDian(0);
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "CanBaiCell", "ZhiDianCell", "ZhiDianCell" }));
    // The cells behind it now stand for list positions 0 and 1, as the stored list does.
    EXPECT_EQ(guidanceIndexes(*hubPage), (std::vector<int32_t> { 0, 1 }));
    // A guidance's key ends in its index, and the position counts all cells: index 0 is at page 2
    // behind LaMianCell and CanBaiCell. Index 2 is gone with the renumbering and gives -1.
    EXPECT_EQ(hubPage->cellPosition("ZhiDianData_0"), 2);
    EXPECT_EQ(hubPage->cellPosition("ZhiDianData_1"), 3);
    EXPECT_EQ(hubPage->cellPosition("ZhiDianData_2"), -1);
    // The current page was past the end: the last cell is current and built.
    EXPECT_EQ(hubPage->currentPage(), 3);
    EXPECT_TRUE(hubPage->cellAt(3)->isCreate());
    // Thanking the second one now names the cell that shows it.
    hubPage->finishedOneZhiDian(1);
    EXPECT_EQ(guidanceIndexes(*hubPage), (std::vector<int32_t> { 0 }));
}

// Taking a cell out moves the ones behind it forward, and the positions kept for their keys must
// move too. CanBaiCell goes from 2 to 1; an item sent to the old place would be lost to it.
TEST_F(QiYuPageTest, ItemsAfterARemovedCellReachTheirOwnCells)
{
    storeValue(ClientDataType::LEVEL_PRIZE_DATA, runtime::Value(record<huodong::LevelPrizeQueryRes>(R"({"levels":[3,5]})")));
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    hubPage->setData(ClientDataType::LEVEL_PRIZE_DATA.name, hub()->data()->getDataByType(ClientDataType::LEVEL_PRIZE_DATA));
    ASSERT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "LevelPrizeCell", "CanBaiCell" }));
    // The level record stays in the data centre, so the cell goes because of this call and not
    // because its data is gone.
    hubPage->hideHuoDongPage();
    EXPECT_EQ(cells(*hubPage), (std::vector<std::string> { "LaMianCell", "CanBaiCell" }));
    hubPage->setData(ClientDataType::CANBAI_QUERY_RESULT.name, runtime::Value("care"));
    auto care = std::dynamic_pointer_cast<ActivityCell>(hubPage->cellAt(1));
    EXPECT_EQ(care->kept(ClientDataType::CANBAI_QUERY_RESULT.name).toString(), "care");
    EXPECT_EQ(hubPage->cellPosition(ClientDataType::LEVEL_PRIZE_DATA.name), -1);
}

TEST_F(QiYuPageTest, TheRememberedPageOrAPreselectedActivityIsShownFirst)
{
    player->level = 15;
    // Level 15 gives four cells with pages 0 to 3, so a remembered 9 is out of range and is
    // brought down to 3.
    manager().showPage = 9;
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    // Past the rows: the last cell.
    EXPECT_EQ(hubPage->currentPage(), 3);
    ASSERT_TRUE(openPage("01"));
    // The preselection goes by the key of an activity instead of a page number, and it wins over
    // the remembered page. LaMianCell stands first, hence page 0.
    manager().showPageType = ClientDataType::LA_MIAN_DATA.name;
    hubPage = open();
    EXPECT_EQ(hubPage->currentPage(), 0);
    EXPECT_EQ(manager().showPageType, ClientDataType::LA_MIAN_DATA.name);
    // The preselection outlives the opening and is cleared by a timer. The extra 100 ms put the
    // clock clearly past that moment.
    loop().advance(QiYuPage::SHOW_TYPE_MS + 100);
    EXPECT_EQ(manager().showPageType, "");
}

TEST_F(QiYuPageTest, TheCellsTickStopsWithItsDisplayTheCacheAndDisposal)
{
    // A minimal cell whose whole interface is its tick. The using line makes ticking() callable
    // from the test, and the counter shows whether the listener still runs.
    struct Ticking : ActivityCell {
        void initUI() override { startTick(runtime::listener(this, &Ticking::onTick)); }
        void onTick() { ++ticks; }
        using ActivityCell::ticking;
        int ticks = 0;
    };
    // Each way of ending gets a fresh cell: 0 removes the display only, 1 puts the cell in the
    // cache, 2 disposes of it.
    for (int ending = 0; ending < 3; ++ending) {
        auto cell = runtime::make<Ticking>();
        cell->createUIWidthData();
        EXPECT_TRUE(cell->ticking());
        // The count is 1 with no time passed: startTick calls its listener once straight away.
        EXPECT_EQ(cell->ticks, 1);
        if (ending == 0)
            cell->removeDisExceptData();
        else if (ending == 1)
            cell->addToCache();
        else
            cell->dispose();
        EXPECT_FALSE(cell->ticking()) << ending;
        // Time passes after the ending, so the count confirms what the flag says: a listener that
        // was still registered could raise it.
        loop().advance(3000);
        EXPECT_EQ(cell->ticks, 1) << ending;
    }
}

}

// Every welfare cell of a full hub builds from its stored record as the strip reaches it, with
// every picture it names in the pack (the page test runs in strict mode).
TEST_F(QiYuPageTest, EveryWelfareCellBuildsFromItsStoredRecord)
{
    // The invitation and month card cells depend on these switches as well as on their stored
    // records. The setting is global, and TearDown takes it away again.
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    setting->openInv = true;
    setting->openMonthCard = true;
    lumo::game::GlobalVars::setting = setting;
    player->level = 10;
    store(ClientDataType::TEAM_RES, record<lumo::net::data::player::TeamRes>(R"({"team": {"members": [{"role": {"role_id": 10010001}}]}})"));
    auto logins = runtime::Value::newArray();
    logins.push(runtime::Value(record<huodong::ContinuousLoginQueryResult>(
        R"({"huoDongId": "new", "loginDay": 2, "info": {"desc": "d", "beginTime": "0"}, "gainInfo": {"1": 2, "2": 1},
            "actions": {"1": {"1": {"type": "yinBi", "count": 10}}, "2": {"1": {"type": "item", "id": 24010001, "count": 1}}}})")));
    storeValue(ClientDataType::CONTINUOUS_LANDING_RESULT, logins);
    store(ClientDataType::CONSUME_REBATE_QUERY, record<huodong::ConsumeHuodongQueryRes>(
        R"({"remain": 600, "consume": 300, "nodes": [{"amount": 100, "fetched": 1}, {"amount": 500}]})"));
    store(ClientDataType::ZHAOCAI_QUERY, record<huodong::ZhaoCaiRes>(R"({"left": 2, "cost": 50, "endTime": 3600, "msg": ["a"]})"));
    store(ClientDataType::INVITATION_CODE_QUERY, record<huodong::InvPrizeQueryRes>(
        R"({"invid": "Q1", "nodes": [{"tasknum": 2, "complete": 1}, {"tasknum": 1, "complete": 1}]})"));
    store(ClientDataType::MONTH_CARD_QUERY, record<huodong::MonthCardHuodongQueryRes>(R"({"remain": 0, "consume": 120})"));
    storeValue(ClientDataType::LEVEL_PRIZE_DATA, runtime::Value(record<huodong::LevelPrizeQueryRes>(R"({"levels": [3]})")));
    store(ClientDataType::XU_YUAN_DATA, record<huodong::XuyuanData>(R"({"freeCount": 0, "vipCount": 0, "soulId": 10010001})"));
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    auto names = cells(*hubPage);
    // Looks for each wanted class by name and ignores order and further cells, so cells that come
    // without a stored record do not disturb it.
    for (const char* wanted : { "ContinuousLandingCell", "ConsumeRebateCell", "ZhaoCaiCell", "InvPrizeCell", "MonthCardCell",
             "LevelPrizeCell", "XuYuanCell" })
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    for (int32_t i = 0; i < hubPage->cellCount(); ++i) {
        hubPage->onPageChanged(i);
        auto cell = std::dynamic_pointer_cast<ActivityCell>(hubPage->cellAt(i));
        ASSERT_TRUE(cell) << names[static_cast<size_t>(i)];
        // A display may need several frames to be ready, so each cell gets up to 5000 ms. EXPECT
        // lets the loop go on after a failure, so one run names each cell that did not build.
        EXPECT_TRUE(waitFor([&] { return cell->built(); }, 5000)) << names[static_cast<size_t>(i)];
    }
    // Back to the first: the cells far from it let their displays go.
    hubPage->onPageChanged(0);
    // At least seven cells are in the list by now, so the last one is no neighbour of page 0 and
    // its display must be gone.
    frames(3);
    EXPECT_FALSE(std::dynamic_pointer_cast<ActivityCell>(hubPage->cellAt(hubPage->cellCount() - 1))->built());
}

// The page reaches under the bottom menu; a button the seclusion cell sets at the foot of what
// is seen stands above the menu, and a tap on it reaches the cell.
TEST_F(QiYuPageTest, AButtonAtACellsFootLiesAboveTheBottomMenuAndTakesItsTap)
{
    // 14 is the lowest level in the table above at which XiuLianCell is built.
    player->level = 14;
    auto hubPage = open();
    ASSERT_TRUE(hubPage);
    const double menuTop = lumo::common::Constants::MainBoardHeight();
    // Makes sure the menu's top lies below the list's top and still inside the stage; otherwise
    // the comparison with the button's bottom would prove nothing.
    ASSERT_GT(menuTop, hubPage->scroll()->y());
    ASSERT_LT(menuTop, lumo::common::Constants::StageHeight);
    auto names = cells(*hubPage);
    auto at = std::find(names.begin(), names.end(), "XiuLianCell");
    ASSERT_NE(at, names.end());
    const auto index = static_cast<int32_t>(at - names.begin());
    // Both calls are needed: scrolling brings the cell into view for the tap, while the page
    // change has its display built.
    hubPage->scroll()->scrollToPageIndex(index);
    hubPage->onPageChanged(index);
    auto cell = std::dynamic_pointer_cast<qiyu::xiulian::XiuLianCell>(hubPage->cellAt(index));
    ASSERT_TRUE(cell);
    // The button is asked for only once the cell is built, and the wait ends when both hold.
    ASSERT_TRUE(waitFor([&] { return cell->built() && cell->helpButton(); }, 5000));
    frames(2);
    // The button's own y is relative to its parent, so its bounds are taken in the stage's
    // coordinates, the ones menuTop is in.
    auto bounds = cell->helpButton()->getBounds(engine->stage().get());
    EXPECT_LE(bounds.y + bounds.height, menuTop);
    tapOn(*cell->helpButton());
    // The help window loads no atlas: it is there once it is added.
    EXPECT_TRUE(waitFor([&] { return popUp<lumo::ui::components::VQHelpWindow>() != nullptr; }));
}
