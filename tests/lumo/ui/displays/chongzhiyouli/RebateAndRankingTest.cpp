// The recharge rebate's controller (state, rows, claims, window) and the recharge-ranking
// availability, with the game server in process.

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/chongzhiyouli/CZYLItemInfo.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "lumo/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "engine/text/TextField.h"
#include "lumo/ui/displays/chongzhiyouli/PrizeDataInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"
#include "toplevel/RequestConfig.h"

namespace {

using lumo::net::data::huodong::cz::CzHuodongGainRes;
using lumo::net::data::huodong::cz::CzHuodongQueryRes;
using lumo::ui::displays::chongzhiyouli::CZYLItemInfo;
using lumo::ui::displays::chongzhiyouli::PrizeDataInfo;

// Two cumulative tiers (cash 100 and 300) and one repeat tier (cash 60). Built into rows this
// gives seven: title, period, two tiers, title, one tier, description. The row positions and
// lengths checked below depend on this content, so a tier added here shifts them.
const char* const kResource = R"({"info": {"beginTime": "2014-05-01 00:00:00", "endTime": "2014-06-01 12:00:00", "desc": "多充多送"},
    "actions": {"total": {"0": {"cash": 100, "items": {"a": {"id": 0, "count": 50, "level": 0, "type": "yuanBao"}}},
                          "1": {"cash": 300, "items": {"a": {"id": 22030009, "count": 1, "level": 2, "type": "item"}}}},
                "every": {"0": {"cash": 60, "items": {"a": {"id": 0, "count": 9, "level": 0, "type": "yinBi"}}}}}})";

// Tests drive the hub's own rebate manager, either through its receive methods or by assigning its
// held state directly. The server in process records what the manager sends, and rebateRequests()
// reads it back.
class Rebate : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check the code below would go on to use a hub that may not be there.
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        // Five is the lowest level at which the window opens, so tests can open it without further
        // preparation.
        player->level = 5;
        hub()->data()->player = player;
    }
    lumo::ui::data::CzylDataManager& rebate() { return *hub()->data()->czylData; }
    // Builds one query reply. The claim states are JSON text, so "null" gives a reply with no
    // claim information, and the resource is left unset unless asked for. It is parsed anew on
    // each call, so a test may alter its copy.
    static runtime::Value state(int32_t id, int32_t total, const char* gains, bool withResource)
    {
        auto made = runtime::make<CzHuodongQueryRes>();
        made->huoDongId = id;
        made->chargeTotal = total;
        made->resultGainInfo = runtime::JSON::parse(gains);
        if (withResource)
            made->resource = runtime::JSON::parse(kResource);
        return runtime::Value(made);
    }
    // The data of each module-28 request, with its action as "act".
    std::vector<runtime::Value> rebateRequests() const
    {
        std::vector<runtime::Value> sent;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") != "28")
                continue;
            // The action travels in the query string and the arguments in the form field, so both
            // are merged into one value that a test can check together.
            auto data = runtime::JSON::parse(request.formValue("data"));
            data.set("act", std::stoi(request.queryValue("actId")));
            sent.push_back(data);
        }
        return sent;
    }
};

}

TEST_F(Rebate, TheRowsFollowTheContentInSectionsWithTheirClaimStates)
{
    EXPECT_EQ(rebate().getCZYLRenderListData(nullptr, 3)->length(), 0) << "no state";
    // The event id alone is not enough: rows are built from the resource, which this reply lacks.
    rebate().receiveCZYLResult(state(7, 0, "null", false));
    EXPECT_EQ(rebate().getCZYLRenderListData(nullptr, 3)->length(), 0) << "no content";

    // Assigned directly rather than received, so only the row building is exercised. The single
    // claim entry sits at position 0 but carries index 1.
    rebate().res = state(7, 400, R"({"total": [{"index": 1, "value": 2}], "every": []})", true).as<CzHuodongQueryRes>();
    auto rows = rebate().getCZYLRenderListData(nullptr, 3);
    std::vector<std::string> types;
    for (int32_t i = 0; i < rows->length(); ++i)
        types.push_back(rows->getItemAt(i).as<PrizeDataInfo>()->type);
    // A title has the same type as the tiers under it: row 0 heads tiers 2 and 3, row 4 heads tier
    // 5. isShowTitle marks a title, not the type.
    EXPECT_EQ(types, (std::vector<std::string> { "total", "time", "total", "total", "every", "every", "desc" }));
    auto row = [&](int32_t i) { return rows->getItemAt(i).as<PrizeDataInfo>(); };
    EXPECT_TRUE(row(0)->isShowTitle);
    // The time of day is dropped and the dashes become dots: "2014-05-01 00:00:00" is shown as
    // "2014.05.01".
    EXPECT_EQ(row(1)->beginTime, "2014.05.01");
    EXPECT_EQ(row(1)->endTime, "2014.06.01");
    EXPECT_EQ(row(1)->totalCharge, 400);
    EXPECT_EQ(row(2)->ybCount, 100);
    EXPECT_EQ(row(2)->isLingJiang, 0) << "a row without a claim entry";
    // Claim entries are matched by their index field, not by their place in the list: the only
    // entry has index 1, so it lands on the second tier and the first keeps 0.
    EXPECT_EQ(row(3)->isLingJiang, 2);
    EXPECT_EQ(row(3)->index, 1);
    EXPECT_EQ(row(3)->poolid, 3);
    ASSERT_EQ(row(5)->items.size(), 1u);
    // Both currencies have id 0 in the content and are told apart by type: "yinBi" is shown as -2
    // and "yuanBao" as -1, while an "item" keeps its own id.
    EXPECT_EQ(row(5)->items[0]->shownItemId(), -2);
    EXPECT_EQ(row(2)->items[0]->shownItemId(), -1);
    EXPECT_EQ(row(3)->items[0]->shownItemId(), 22030009);
    EXPECT_FALSE(row(5)->isTotal);
    EXPECT_EQ(row(6)->desc, "多充多送");
}

TEST_F(Rebate, AChangedEventAsksOnceForItsContentAndANewTotalKeepsTheContent)
{
    connect();
    rebate().receiveCZYLResult(state(7, 100, R"({"total": [], "every": []})", true));
    EXPECT_TRUE(rebate().czylOpen);
    // Same event id, no resource: the total and the claim states are taken over, and the resource
    // already held is carried across.
    rebate().receiveCZYLResult(state(7, 400, R"({"total": [{"index": 0, "value": 1}], "every": []})", false));
    EXPECT_EQ(rebate().res->chargeTotal, 400);
    EXPECT_FALSE(rebate().res->resource.isNullish()) << "the content stays";
    EXPECT_EQ(rebate().isLingJiang("total", 0), 1);

    // The event changed: one request with content, whose reply replaces the held state.
    server.replyAction(28, 1, std::string(R"({"huoDongId": 8, "chargeTotal": 0, "resultGainInfo": null, "resource": )") + kResource + "}");
    // Id 8 differs from the held 7 and comes without content, which triggers the request. The
    // server's reply has to be set up before this call.
    rebate().receiveCZYLResult(state(8, 0, "null", false));
    // The flag is up only while the request is under way, so it is checked before waiting and
    // again, lowered, after the reply.
    EXPECT_TRUE(rebate().erciUpdate);
    ASSERT_TRUE(waitFor([&] { return rebate().res->huoDongId == 8; }));
    ASSERT_EQ(rebateRequests().size(), 1u);
    EXPECT_TRUE(rebateRequests()[0]["isQueryResource"].toBoolean());
    EXPECT_FALSE(rebate().erciUpdate);
    EXPECT_FALSE(rebate().res->resource.isNullish());
    // Extra frames give a repeated request time to show up, in case the reply itself were taken
    // for another change.
    frames(5);
    EXPECT_EQ(rebateRequests().size(), 1u);

    // The event ended: asked once more, and its answer closes the event and drops a pending
    // window request.
    rebate().gameUIClickbtn = true;
    server.replyAction(28, 1, R"({"huoDongId": 0, "chargeTotal": 0})");
    rebate().receiveCZYLResult(state(0, 0, "null", false));
    ASSERT_TRUE(waitFor([&] { return !rebate().czylOpen; }));
    // The server's record is cumulative: one request for event 8 and one for the ending.
    EXPECT_EQ(rebateRequests().size(), 2u);
    EXPECT_FALSE(rebate().gameUIClickbtn);
    EXPECT_FALSE(rebate().pop);
}

TEST_F(Rebate, TheWindowOpensFromLevelFiveAndAClaimShowsWhatItGave)
{
    connect();
    hub()->data()->player->level = 4;
    rebate().openCZYLWindow();
    EXPECT_FALSE(rebate().pop);
    hub()->data()->player->level = 5;
    rebate().res = state(7, 400, R"({"total": [], "every": []})", true).as<CzHuodongQueryRes>();
    rebate().gameUIClickbtn = true;
    rebate().openCZYLWindow();
    ASSERT_TRUE(rebate().pop);
    EXPECT_FALSE(rebate().gameUIClickbtn);
    auto window = waitForPopUp<lumo::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_list->dataProvider()->length(), 7);

    auto gold = runtime::make<CZYLItemInfo>();
    gold->type = "yuanBao";
    gold->count = 50;
    // The claim reply carries claim states but no items, so what the reward window lists comes
    // from currItems, which must be filled before the result arrives.
    rebate().currItems = { gold };
    rebate().requestCZYLGains(0, "total", 7);
    ASSERT_TRUE(waitFor([&] { return rebateRequests().size() == 1; }));
    auto claim = rebateRequests()[0];
    // Action 2 is the claim; the query for content answered in the test above is action 1.
    EXPECT_EQ(claim["act"].toInt32(), 2);
    EXPECT_EQ(claim["index"].toInt32(), 0);
    EXPECT_EQ(claim["type"].toString(), "total");
    // The event id is passed in as a number but goes out as a string, unlike the index.
    EXPECT_TRUE(claim["huoDongId"].isString());
    EXPECT_EQ(claim["huoDongId"].toString(), "7");
    auto gain = runtime::make<CzHuodongGainRes>();
    gain->success = true;
    gain->resultGainInfo = runtime::JSON::parse(R"({"total": [{"index": 0, "value": 2}], "every": []})");
    rebate().receiveCZYLGainResult(runtime::Value(gain));
    auto shown = popUp<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(shown);
    auto item = shown->items()[size_t(0)].as<lumo::net::data::player::ItemData>();
    EXPECT_EQ(item->itemid, -1);
    EXPECT_EQ(item->quantity, 50);
    EXPECT_EQ(rebate().isLingJiang("total", 0), 2);
    // Row 2 is the first cumulative tier, after the title and the period, so the claim entry with
    // index 0 shows there in the window that is still open.
    EXPECT_EQ(window->_list->dataProvider()->getItemAt(2).as<PrizeDataInfo>()->isLingJiang, 2) << "the list was rebuilt";

    // The first reward window has to go, or the lookup after the failed claim would find it.
    toolkit::core::PopUpManager::removePopUp(shown.get(), true);
    gain->success = false;
    rebate().receiveCZYLGainResult(runtime::Value(gain));
    // A failed claim drops the pending items, so they can't be shown with a later result.
    EXPECT_TRUE(rebate().currItems.empty());
    EXPECT_FALSE(popUp<lumo::ui::displays::bag::LiBaoInfoWindow>());
    window->closeWindow();
    EXPECT_FALSE(rebate().pop);
    EXPECT_FALSE(popUp<lumo::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>());
}

TEST_F(Rebate, TheRankingStateComesFromItsStaticDocumentOnly)
{
    // A manager of its own starts with nothing available, which the first two cases rely on.
    auto ranking = runtime::make<lumo::ui::data::ChongZhiPaiHangDataManager>();
    RequestConfig::staticUrl.clear();
    ranking->requestState();
    EXPECT_EQ(server.requestsTo("chongzhipaihang.json").size(), 0u);

    RequestConfig::staticUrl = server.url("/static/");
    struct Case {
        int status;
        const char* body;
        int32_t available;
        const char* url;
    };
    // The order matters because one manager runs through all cases. The first two leave the
    // initial values, the third sets them, and the last, valid JSON but not an object, must leave
    // the third's values standing.
    const Case cases[] = {
        { 200, "not json", 0, "" },
        { 404, "", 0, "" },
        { 200, R"({"available": 1, "url": "http://127.0.0.1/rank"})", 1, "http://127.0.0.1/rank" },
        { 200, "[1]", 1, "http://127.0.0.1/rank" },
    };
    size_t sent = 0;
    for (auto& c : cases) {
        server.replyText(c.body, c.status, "/chongzhipaihang.json");
        ranking->requestState();
        // The count grows with each case, from 1 to 4, since the server keeps earlier requests.
        ASSERT_TRUE(waitForRequests("chongzhipaihang.json", ++sent));
        // A request seen by the server is not yet a reply handled by the manager; these frames let
        // it arrive.
        frames(5);
        EXPECT_EQ(ranking->available, c.available) << c.body;
        EXPECT_EQ(ranking->url, c.url) << c.body;
    }
    RequestConfig::staticUrl.clear();
}

TEST(RebateRow, TheClaimButtonFollowsTheTierAndItsClaimState)
{
    using Row = lumo::ui::displays::chongzhiyouli::ChongZhiYouLiListRender;
    struct Case {
        bool isTotal;
        int32_t value;
        bool reached;
        const char* skin;
        bool enabled;
    };
    // A cumulative tier follows its claim state alone: 1 is claimable even with reached false, 0
    // is not even with reached true, and 2 is already claimed. For a repeat tier the value is the
    // number of claims left, and it must also be reached. The "enable" skin belongs to a button
    // that can't be pressed yet.
    const Case cases[] = {
        { true, 1, false, "btn_lingqu_click", true },
        { true, 0, true, "btn_lingqu_enable", false },
        { true, 2, true, "btn_lingqu_disabled", false },
        { false, 2, true, "btn_lingqu_click", true },
        { false, 0, true, "btn_lingqu_disabled", false },
        { false, 2, false, "btn_lingqu_enable", false },
    };
    for (auto& c : cases) {
        auto look = Row::buttonLook(c.isTotal, c.value, c.reached);
        EXPECT_EQ(look.enabled, c.enabled) << c.isTotal << c.value << c.reached;
        // Compares the skin for the state the button is actually in: the up skin when enabled, the
        // disabled skin otherwise.
        EXPECT_EQ(std::string(look.enabled ? look.up : look.disabled), c.skin) << c.isTotal << c.value << c.reached;
    }
}

TEST_F(Rebate, TheWindowDrawsEveryRowKindAndARowClaimsOnceInItsGuard)
{
    connect();
    // The second cumulative tier is claimable and the repeat tier has two claims left, so the
    // renderers below have a live button and a count to show.
    rebate().res = state(7, 400, R"({"total": [{"index": 1, "value": 1}], "every": [{"index": 0, "value": 2}]})", true)
                       .as<CzHuodongQueryRes>();
    rebate().openCZYLWindow();
    auto window = waitForPopUp<lumo::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->_list);
    frames(3);
    expectGoldenOf(*window, "rebate_window");

    using Row = lumo::ui::displays::chongzhiyouli::ChongZhiYouLiListRender;
    auto rows = rebate().getCZYLRenderListData(window->getAtlas(lumo::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow::ATLAS),
        window->poolId());
    // Renderers are made on their own and given single rows, so their texts and icons can be read
    // without looking them up inside the list.
    auto period = runtime::make<Row>();
    period->setData(rows->getItemAt(1));
    EXPECT_EQ(period->timeTxt->text(), "2014.05.01-2014.06.01");
    EXPECT_EQ(period->timeTxt22->text(), "累充：400元宝");
    auto title = runtime::make<Row>();
    title->setData(rows->getItemAt(4));
    EXPECT_EQ(title->_titleTfTxt->text(), "额度充值奖励，宝物多多哦！");
    auto every = runtime::make<Row>();
    every->setData(rows->getItemAt(5));
    EXPECT_EQ(every->_timeTxt3->text(), "可领：2次");
    ASSERT_EQ(every->rewardIcons().size(), 1u);
    EXPECT_EQ(every->rewardIcons()[0]->itemid(), -2);
    EXPECT_EQ(every->rewardIcons()[0]->className(), lumo::ui::displays::qiandao::ItemIcon::NAME) << "the sign-in reward icon";
    ASSERT_TRUE(every->rewardIcons()[0]->numText());
    EXPECT_EQ(every->rewardIcons()[0]->numText()->text(), "9");
    auto tier = runtime::make<Row>();
    tier->setData(rows->getItemAt(3));
    ASSERT_TRUE(tier->_btn);
    EXPECT_TRUE(tier->_btn->isEnabled());
    EXPECT_EQ(tier->rewardIcons()[0]->itemid(), 22030009);

    // Two taps with no frame between them: the first sends the claim, the second falls within the
    // guard.
    tier->onLingQu();
    tier->onLingQu();
    ASSERT_TRUE(waitFor([&] { return rebateRequests().size() == 1; }));
    frames(5);
    EXPECT_EQ(rebateRequests().size(), 1u) << "a second tap within the guard sends nothing";
    // The tap itself stores the tier's items for the reward window, one item here, and the dropped
    // tap doesn't add them twice.
    EXPECT_EQ(rebate().currItems.size(), 1u);
    // Moves the loop's clock past the guard, after which the same row sends again.
    loop().advance(1000);
    frames(1);
    tier->onLingQu();
    ASSERT_TRUE(waitFor([&] { return rebateRequests().size() == 2; }));
}

TEST_F(Rebate, AnEventWithoutRepeatTiersKeepsTheRepeatTitleOverNoTiers)
{
    connect();
    auto held = state(7, 100, R"({"total": [{"index": 0, "value": 2}]})", true).as<CzHuodongQueryRes>();
    // Removed before the state is handed over, because the window builds its rows from it on
    // opening. The claim states above have no repeat list either.
    held->resource["actions"].asObject().remove("every");
    rebate().res = held;
    rebate().openCZYLWindow();
    auto window = waitForPopUp<lumo::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->_list);
    frames(3);
    // Both titles, the period, the two total tiers and the description: no repeat tier.
    EXPECT_EQ(window->_list->dataProvider()->length(), 6);
    expectGoldenOf(*window, "rebate_no_every");
}

TEST_F(Rebate, AnAvailableRankingShowsItsButtonOnTheShopAndATapOpensItsPage)
{
    auto& ranking = *hub()->data()->chongZhiPaiHangData;
    // Set directly on the hub's manager before the page opens, so no static document is needed.
    ranking.available = 1;
    ranking.url = server.url("/rank.html");
    rebate().czylOpen = true;
    ASSERT_TRUE(openPage("06"));
    frames(3);
    auto button = hub()->ui()->czhdBtn();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->visible());
    tapOn(*button);
    auto window = waitForPopUp<lumo::ui::displays::pop::URLPopWindow>();
    ASSERT_TRUE(window);
    // A search pinned to position 0 tests for a prefix: the page's address is followed by a "v"
    // parameter whose value is left open.
    EXPECT_EQ(window->url().rfind(ranking.url + "?v=", 0), 0u) << window->url();
    expectGoldenIn(runtime::geom::Rectangle(0, 0, 640, 960), "ranking_page");
}
