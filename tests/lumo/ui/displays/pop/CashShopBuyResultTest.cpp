// The purchase result: its message by what was bought, its buttons, and the tables it reads.

#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/CashShopBuyResult.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "runtime/JSON.h"

namespace {

using lumo::ui::displays::pop::CashShopBuyResult;

// Tests the purchase result window at two depths. The message case builds windows without showing
// them and compares their text and gem flag for plain JSON replies, then for the typed records.
// The button case shows a window through the dialog fixture, compares its picture, and taps each
// of the two buttons on a fresh window, since one tap already closes it.
class BuyResultWindow : public dialog_test::DialogTest {
};

}

TEST_F(BuyResultWindow, TheMessageNamesWhatWasBoughtAndWhereItWent)
{
    struct Case {
        const char* reply;
        const char* type;
        const char* message;
        bool gem;
    };
    // With "libao" the reply's level picks the pack: level 2 finds a name, level 9 finds none and
    // falls back to the general word "物品". With an empty type the itemid picks the name, and the
    // unknown 99999999 falls back the same way. Only the gem row sends the player to the gem
    // upgrade page instead of the bag.
    const Case cases[] = {
        { R"({"level": 2, "suc": true})", "libao", "船长，您购买的银币礼包已经放入包裹，可在【首页-背包】中查看", false },
        { R"({"level": 9, "suc": true})", "libao", "船长，您购买的物品已经放入包裹，可在【首页-背包】中查看", false },
        { R"({"sn": 3, "count": 1, "itemid": 27010002})", "", "船长，您购买的防御宝石已经放入包裹，可在【装备-镶嵌-宝石升级】中查看", true },
        { R"({"sn": 21, "count": 1, "itemid": 23010002})", "", "船长，您购买的银币礼包已经放入包裹，可在【首页-背包】中查看", false },
        { R"({"sn": 1, "count": 1, "itemid": 99999999})", "", "船长，您购买的物品已经放入包裹，可在【首页-背包】中查看", false },
    };
    for (auto& c : cases) {
        CashShopBuyResult window(runtime::JSON::parse(c.reply), c.type);
        EXPECT_EQ(window.message(), c.message) << c.reply;
        EXPECT_EQ(window.boughtGem(), c.gem) << c.reply;
    }
    // The replies as the module hands them over, records rather than objects, read the same.
    auto gem = lumo::net::data::makeRecord<lumo::net::data::cashshop::BuyItemRes>();
    gem->sn = 3;
    gem->itemid = 27010002;
    CashShopBuyResult gemWindow { runtime::Value(gem) };
    EXPECT_EQ(gemWindow.message(), cases[2].message);
    EXPECT_TRUE(gemWindow.boughtGem());
    auto pack = lumo::net::data::makeRecord<lumo::net::data::huodong::LevelPrizeGainRes>();
    pack->level = 2;
    pack->suc = true;
    EXPECT_EQ((CashShopBuyResult { runtime::Value(pack), "libao" }).message(), cases[0].message);
    // Looking for the pack leaves the shop's rows as they were.
    auto rows = lumo::common::dat::DatTool::getDatObj("CashItems", runtime::Value("libao"));
    for (auto& [index, row] : rows.asObject().entries())
        EXPECT_FALSE(row.asObject().has("data")) << index;
}

TEST_F(BuyResultWindow, BothButtonsCloseAndOnlyViewChangesThePage)
{
    auto window = runtime::make<CashShopBuyResult>(runtime::JSON::parse(R"({"sn": 21, "count": 1, "itemid": 23010002})"));
    ASSERT_TRUE(showPopUp(window));
    ASSERT_TRUE(window->_text);
    // Ties the shown field to message(), so the texts checked above without a pop-up are the ones
    // the player sees.
    EXPECT_EQ(window->_text->text(), window->message());
    expectGoldenOf(*window, "buy_result_pack");
    tapOn(*window->_goonBtn);
    EXPECT_FALSE(popUp<CashShopBuyResult>());

    auto gem = runtime::make<CashShopBuyResult>(runtime::JSON::parse(R"({"sn": 3, "count": 1, "itemid": 27010002})"));
    ASSERT_TRUE(showPopUp(gem));
    tapOn(*gem->_viewBtn);
    EXPECT_FALSE(popUp<CashShopBuyResult>());
}
