// The dice board's square: its name, frame and picture by prize, and the flip.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemInfo.h"
#include "TanBaoTest.h"

using lumo::ui::displays::qiyu::tanbao::TanBaoItemIcon;
using lumo::ui::displays::qiyu::tanbao::TanBaoItemInfo;

namespace {

runtime::Ref<TanBaoItemInfo> prize(int32_t type, int32_t level, int32_t count)
{
    auto info = runtime::make<TanBaoItemInfo>();
    // One code fills both itemid and type, so these cases don't cover a record where the two
    // differ.
    info->itemid = info->type = type;
    info->level = level;
    info->count = count;
    return info;
}

TEST(TanBaoItemIconLooks, NamesFramesAndPictures)
{
    struct Case {
        int32_t type, level, count;
        const char* name;
        const char* picture;
    };
    // Kinds -3 and -4 name their grade, -5 its text alone, and the others the amount. Pictures
    // change at amounts too: for gold of level 2, 100 gives yuanbao_l and 101 gives yuanbao. The
    // last row has no known kind: its name is only the amount and its picture is empty.
    const Case cases[] = {
        { -6, 2, 2, "骰子\rx2", "shaizi_1" },
        { -5, 5, 1, "下次三倍奖励", "sanbei_prize" },
        { -4, 6, 1, "神秘材料\r等级：6", "cailiao_6" },
        { -3, 2, 1, "技能\r等级：2", "renshu_2" },
        { -2, 1, 300000, "苏兰\rx300000", "yinbi_s" },
        { -2, 2, 1000001, "苏兰\rx1000001", "yinbi_b" },
        { -1, 2, 100, "元宝\rx100", "yuanbao_l" },
        { -1, 2, 101, "元宝\rx101", "yuanbao" },
        { -1, 3, 1001, "元宝\rx1001", "yuanbao_la" },
        { -1, 3, -5, "元宝\rx-5", "yuanbao_la" },
        { 0, 0, 3, "\rx3", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TanBaoItemIcon::nameOf(*prize(c.type, c.level, c.count)), c.name) << c.type << " " << c.count;
        // pictureOf takes the count before the level, the reverse of prize(); swapping two int32_t
        // arguments would still compile.
        EXPECT_EQ(TanBaoItemIcon::pictureOf(c.type, c.count, c.level).region, c.picture) << c.type << " " << c.count;
    }
    EXPECT_TRUE(TanBaoItemIcon::pictureOf(-1, 5, 0).shared);
    EXPECT_FALSE(TanBaoItemIcon::pictureOf(-4, 5, 0).shared);
    EXPECT_EQ(TanBaoItemIcon::frameOf(0), "bg_1");
    EXPECT_EQ(TanBaoItemIcon::frameOf(3), "bg_3");
    // Grades outside the frames take the nearest one: 0 gets bg_1 and 6 gets bg_5.
    EXPECT_EQ(TanBaoItemIcon::frameOf(6), "bg_5");
}

class TanBaoItemIconTest : public tanbao_test::TanBaoTest {
protected:
    // Counts the text fields among the tile's direct children; one nested deeper is not found.
    static int32_t texts(TanBaoItemIcon& tile)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < tile.numChildren(); ++i)
            n += std::dynamic_pointer_cast<engine::text::TextField>(tile.getChildAt(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(TanBaoItemIconTest, AHighGradeGlowsAndARedrawLeavesOneName)
{
    auto page = openBoard();
    ASSERT_TRUE(page);
    auto* tile = page->tile(3);
    tile->setItemInfo(prize(-4, 6, 1));
    tile->setItemInfo(prize(-4, 6, 1));
    // Setting the prize twice must replace the name field; a redraw that only added one would give
    // 2 here.
    EXPECT_EQ(texts(*tile), 1);
    EXPECT_TRUE(tile->glowing());
    // itemName() leaves out the line break that nameOf() puts between the name and the grade.
    EXPECT_EQ(tile->itemName(), "神秘材料等级：6");
    // No record keeps the prize shown.
    tile->setItemInfo(nullptr);
    EXPECT_TRUE(tile->getCell());
    tile->setItemInfo(prize(24000053, 2, 1));
    EXPECT_EQ(tile->itemName(), "青鸾令牌x1");
    // The glow of the grade 6 prize has to go when a grade 2 prize takes the square.
    EXPECT_FALSE(tile->glowing());
    tile->removeCell();
    EXPECT_FALSE(tile->getCell());
    // removeCell() takes the prize away but leaves the square's frame standing.
    EXPECT_TRUE(tile->frame());
}

TEST_F(TanBaoItemIconTest, ATouchFlipsToTheBackAndBackAgain)
{
    auto page = openBoard();
    ASSERT_TRUE(page);
    auto* tile = page->tile(1);
    // An empty square does not flip.
    tapOn(*tile);
    EXPECT_FALSE(tile->flipping());
    tile->setItemInfo(prize(-1, 2, 50));
    tapOn(*tile);
    ASSERT_TRUE(tile->flipping());
    // The back shows before the turn is over, so the face and the end of the flip are awaited
    // separately.
    ASSERT_TRUE(waitFor([&] { return !tile->showsFront(); }));
    ASSERT_TRUE(waitFor([&] { return !tile->flipping(); }));
    // Still the back a second after the touch; the front again about 1.5 s after it.
    EXPECT_FALSE(tile->showsFront());
    // Both conditions are needed, because the front can show while the second turn is still
    // running.
    ASSERT_TRUE(waitFor([&] { return tile->showsFront() && !tile->flipping(); }));
}

}
