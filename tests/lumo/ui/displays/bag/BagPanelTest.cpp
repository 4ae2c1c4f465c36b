// The bag page: its order, what a push does while it shows and while it does not, and items no
// row can show.

#include <gtest/gtest.h>

#include <algorithm>

#include "BagTestBase.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/displays/bag/BagItemRender.h"
#include "lumo/ui/displays/bag/BagPanel.h"

using lumo::ui::displays::bag::BagPanel;
using namespace bag_test;

namespace {

// Fixture for tests of the page as a whole, which read the order of the rows and of the stored bag
// side by side.
class BagPanelTest : public BagTestBase {
protected:
    // Takes no items, so a test stores its bag first. The tests then assert on the returned page,
    // which comes back even if the wait ran out.
    runtime::Ref<BagPanel> open()
    {
        EXPECT_TRUE(openPage("0105"));
        auto p = page<BagPanel>();
        waitFor([&] { return p && p->atlasLoadComplete() && p->list(); });
        frames(2);
        return p;
    }
    static std::vector<int32_t> rowIds(const BagPanel& p)
    {
        std::vector<int32_t> ids;
        for (auto& row : p.rows())
            ids.push_back(row->itemData()->itemid);
        return ids;
    }
};

TEST_F(BagPanelTest, ListsGiftPacksThenBoxesThenTheRestEachByItemId)
{
    storeBag({ item(AID), item(KEY), item(PACK_TWO), item(BOX), item(PACK), item(EXP_CARD), item(SPECIAL) });
    auto p = open();
    ASSERT_TRUE(p);
    // The box precedes the aid although its id is higher, 25000001 against 24000001. The key has
    // no place of its own and falls among the rest by id.
    const std::vector<int32_t> order { PACK, PACK_TWO, BOX, AID, EXP_CARD, KEY, SPECIAL };
    EXPECT_EQ(rowIds(*p), order);
    // The page sorts the stored bag itself, not just a copy for its rows.
    EXPECT_EQ(storedIds(), order);
    EXPECT_EQ(p->title()->text(), BagPanel::CAPTION);
    // Rows are stacked at their height and 5 units apart.
    ASSERT_GE(p->rows().size(), 2u);
    const auto& rows = p->rows();
    EXPECT_DOUBLE_EQ(rows[1]->y() - rows[0]->y(), rows[0]->renderHeight() + 5 * lumo::common::Constants::uiScale());
}

TEST_F(BagPanelTest, AnEmptyBagShowsTheCaptionOverAnEmptyList)
{
    storeBag({});
    auto p = open();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->rows().empty());
    EXPECT_TRUE(p->title()->visible());
}

TEST_F(BagPanelTest, ItemsNoRowCanShowAreLeftOutOfTheRowsButStayInTheStoredBag)
{
    // 99000001 is of no kind; 25999999 is a special item without a record.
    storeBag({ item(BOX), item(99000001, 4), item(25999999, 2), item(AID) });
    auto p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(rowIds(*p), (std::vector<int32_t> { BOX, AID }));
    // Both counts come from the stored bag, so leaving an item without a row must not remove it
    // from the data.
    EXPECT_EQ(center()->bagData->getItemCount(25999999), 2);
    EXPECT_EQ(center()->bagData->getItemCount(99000001), 4);
    // The second row lies directly under the first, with no gap for the two skipped items.
    EXPECT_EQ(p->rows()[1]->y(), p->rows()[0]->renderHeight() + 5 * lumo::common::Constants::uiScale());
}

TEST_F(BagPanelTest, PushesOfOneFrameRebuildOnceAndKeepTheScroll)
{
    // Ten items make the list long enough to be scrolled to 120, and it stays so after the key is
    // gone.
    storeBag({ item(AID, 3), item(BOX, 2), item(KEY, 1), item(SPECIAL, 1), item(INHERIT, 1), item(PRACTICE, 1),
        item(RENAME, 1), item(EXP_CARD, 1), item(PACK, 1), item(PACK_TWO, 1) });
    auto p = open();
    ASSERT_TRUE(p);
    p->list()->setVerticalScrollPosition(120);
    const int32_t before = p->rebuilds();
    serverPush(7, 3, item(BOX, 5));
    // A pushed quantity of 0 takes the item out of the bag, so its row disappears.
    serverPush(7, 3, item(KEY, 0));
    frames(3);
    // Only a lower bound is checked, as the two server pushes need not fall in the same frame. The
    // exact count is checked below with direct calls.
    EXPECT_GE(p->rebuilds(), before + 1);
    EXPECT_DOUBLE_EQ(p->list()->verticalScrollPosition(), 120);
    auto ids = rowIds(*p);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), KEY), 0);
    // Index 2 is the box, behind the two gift packs.
    EXPECT_EQ(p->rows()[2]->numField()->text(), "数量：5");

    // Two pushes before the next frame rebuild once.
    const int32_t once = p->rebuilds();
    p->receiveData("BagData", stored("BagData"));
    p->receiveData("BagData", stored("BagData"));
    frames(2);
    EXPECT_EQ(p->rebuilds(), once + 1);
}

TEST_F(BagPanelTest, APushWhileThePageIsOffTheStageOnlySortsTheStoredBag)
{
    storeBag({ item(AID) });
    auto p = open();
    ASSERT_TRUE(p);
    const int32_t before = p->rebuilds();
    // As when the shell has taken the page off the stage for another.
    p->inStage = false;
    storeBag({ item(AID), item(BOX), item(PACK) });
    p->receiveData("BagData", stored("BagData"));
    frames(3);
    EXPECT_EQ(p->rebuilds(), before);
    // The bag was stored as aid, box, pack, so this order shows that the push sorted it even
    // though no row was rebuilt.
    EXPECT_EQ(storedIds(), (std::vector<int32_t> { PACK, BOX, AID }));
    // Put back so that the teardown meets the page in the state in which it was opened.
    p->inStage = true;
}

}
