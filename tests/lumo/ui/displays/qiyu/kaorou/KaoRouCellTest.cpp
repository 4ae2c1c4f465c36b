// The feast cell: the sub-page each key and state leads to, and the pages kept or replaced.

#include "engine/display/Stage.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDataManager.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::net::data::huodong::TeaQueryResult;
using namespace lumo::ui::displays::qiyu::kaorou;

namespace {

// Builds the state that the feast replies carry. drinkCount decides the page, and coupons is the
// number that the exchange page shows as its total.
runtime::Value teaState(int32_t drinkCount, int32_t pos = 0, int32_t chooseCount = 0, int32_t coupons = 12)
{
    auto s = runtime::make<TeaQueryResult>();
    s->drinkCount = drinkCount;
    s->pos = pos;
    s->chooseCount = chooseCount;
    s->teaBagCount = coupons;
    s->teaBagCountToday = 2;
    s->yuanbaoCost = 20;
    return runtime::Value(s);
}

runtime::Value member(int32_t roleid = 5)
{
    return lumo::ui::data::support::makeRow({ { "roleid", roleid }, { "potentialOfTea", 3 }, { "totalPotentialOfTea", 40 } });
}

}

TEST(KaoRouCellRoutes, AStateGoesToTheExchangeWithoutPondsAndToTheFirstPageWithoutAMember)
{
    struct Case {
        const char* key;
        int32_t drinks;
        bool chosen;
        const char* route;
    };
    // With no drinks left the query reply leads to the exchange, whether or not a member is
    // chosen. With drinks but no member it leads to the first page, and with both the key stays as
    // it is.
    const Case cases[] = {
        { "kaorouDianCanRes", 0, false, "kaorouDuiHuan" },
        { "kaorouDianCanRes", 0, true, "kaorouDuiHuan" },
        { "kaorouDianCanRes", 1, false, "kaorouFirstPage" },
        { "kaorouDianCanRes", 2, true, "kaorouDianCanRes" },
        // Only the query and order replies are rerouted.
        { "kaorouKaiChiRes", 0, false, "kaorouKaiChiRes" },
        { "kaorouDuiHuanRes", 0, false, "kaorouDuiHuanRes" },
        { "kaorouDianCan", 0, false, "kaorouDianCan" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(KaoRouCell::routeOf(c.key, teaState(c.drinks), c.chosen), c.route) << c.key << " " << c.drinks;
}

class KaoRouCellTest : public dialog_test::DialogTest {
protected:
    void TearDown() override
    {
        // The chosen member is kept in the hub's data rather than in the cell, so it is cleared
        // here, before the base class tears down. The null checks cover a SetUp that failed before
        // there was a hub.
        if (hub() && hub()->data())
            hub()->data()->kaorouData->dianCanData = runtime::Value::null();
        DialogTest::TearDown();
    }
    runtime::Ref<KaoRouCell> shown()
    {
        auto cell = runtime::make<KaoRouCell>();
        engine->stage()->addChild(cell);
        cell->createUIWidthData();
        EXPECT_TRUE(waitFor([&] { return cell->built(); }));
        return cell;
    }
    template <class T>
    static runtime::Ref<T> page(const KaoRouCell& cell)
    {
        // The cast gives null for a page of another type, so testing the result also tests which
        // page is shown.
        return std::dynamic_pointer_cast<T>(cell.currentPage());
    }
};

TEST_F(KaoRouCellTest, TheFirstStateWithoutPondsShowsTheExchangeEvenBeforeAMemberIsChosen)
{
    auto cell = shown();
    EXPECT_TRUE(page<KaoRouFirstPage>(*cell));
    // No member has been chosen here, yet the missing drinks are looked at first and lead to the
    // exchange instead of the first page.
    cell->setData(ClientDataType::KAOROU_DIANCAN_RES.name, teaState(0));
    auto exchange = page<KaoRouDuiHuanPage>(*cell);
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->totalQuan(), 12);
    // Told to switch to the exchange again: the page stays.
    cell->setData(ClientDataType::KAOROU_DUIHUAN.name, teaState(0, 0, 0, 40));
    // Comparing the pointers shows that the page was kept. A new exchange page would pass a mere
    // type check as well.
    EXPECT_EQ(page<KaoRouDuiHuanPage>(*cell), exchange);
    EXPECT_DOUBLE_EQ(cell->height(), 700);
}

TEST_F(KaoRouCellTest, APickedMemberLeadsToOneOrderingPageThatLaterPicksOnlyUpdate)
{
    auto cell = shown();
    cell->setData(ClientDataType::KAOROU_DIANCAN_RES.name, teaState(1));
    EXPECT_TRUE(page<KaoRouFirstPage>(*cell));
    // The pick is both stored in the manager and sent to the cell, as the stored member is what
    // later replies are routed by.
    hub()->data()->kaorouData->dianCanData = member(5);
    cell->setData(ClientDataType::KAOROU_DIANCAN.name, member(5));
    auto ordering = page<KaoRouDianCanPage>(*cell);
    ASSERT_TRUE(ordering);
    EXPECT_EQ(ordering->roleId(), 5);
    // The page's atlas must be loaded before the second pick, so that the pick meets a finished
    // page and tests the update, not the first build.
    ASSERT_TRUE(waitFor([&] { return ordering->atlasLoadComplete(); }));
    frames(1);
    cell->setData(ClientDataType::KAOROU_DIANCAN.name, member(7));
    EXPECT_EQ(page<KaoRouDianCanPage>(*cell), ordering);
    // The page object is the same as before, but it now stands for member 7.
    EXPECT_EQ(ordering->roleId(), 7);
    // Nothing null, false or unknown builds anything.
    cell->setData(ClientDataType::KAOROU_DIANCAN_RES.name, runtime::Value::null());
    cell->setData(ClientDataType::KAOROU_DIANCAN_RES.name, runtime::Value(false));
    EXPECT_EQ(page<KaoRouDianCanPage>(*cell), ordering);
    cell->setData("kaorouSomething", teaState(1));
    EXPECT_EQ(page<KaoRouDianCanPage>(*cell), ordering);
}

TEST_F(KaoRouCellTest, APondReplyOverTheExchangeBuildsAnOrderingPageOfTheKeptMember)
{
    // The tea replies name no member, so the ordering page built below can take the 9 only from
    // here.
    hub()->data()->kaorouData->dianCanData = member(9);
    auto cell = shown();
    cell->setData(ClientDataType::KAOROU_DUIHUAN.name, teaState(0));
    ASSERT_TRUE(page<KaoRouDuiHuanPage>(*cell));
    // This key is not rerouted. As the exchange is showing, there is no ordering page to update
    // and one has to be built.
    cell->setData(ClientDataType::KAOROU_KAICHI_RES.name, teaState(1));
    auto ordering = page<KaoRouDianCanPage>(*cell);
    ASSERT_TRUE(ordering);
    EXPECT_EQ(ordering->roleId(), 9);
    // Dropped by the list and built again: the same state comes back.
    cell->removeDisExceptData();
    // Dropping the view also lets go of the page, so the rebuild below has to work from the kept
    // state and not from a page left over.
    EXPECT_FALSE(cell->currentPage());
    cell->createUIWidthData();
    EXPECT_TRUE(page<KaoRouDianCanPage>(*cell));
}
