// The dig's prize window: the money pictures by amount, the prize's name by its kind and
// what a window of several entries shows.

#include "engine/text/TextField.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/entry/EntryGolden.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"

using lumo::ui::displays::qiyu::langhuanfudi::PrizePopWindow;

namespace {

// One prize in the form the window reads. type decides how itemid is used: 4 is a skill whose
// level is in select, while the money kinds 2 and 3 take no item id here.
runtime::Value entry(int32_t itemid, int32_t count, int32_t type, int32_t select = 0)
{
    auto e = runtime::Value::newObject();
    e.set("itemid", runtime::Value(itemid));
    e.set("count", runtime::Value(count));
    e.set("type", runtime::Value(type));
    e.set("select", runtime::Value(select));
    return e;
}

TEST(PrizePopWindowPictures, GoldAndSilverTakeTheirAmountsBand)
{
    struct Case {
        int32_t type, count;
        const char* picture;
    };
    // The cases sit at the edges of the bands. Gold up to 100 has one picture, 101 the next, and
    // 1000 and 1001 differ again. Silver changes after 300000 and then at 1000000 itself. Other
    // kinds have no money picture and give null.
    const Case cases[] = { { 2, 0, "yuanbao_l" }, { 2, 100, "yuanbao_l" }, { 2, 101, "yuanbao" }, { 2, 1000, "yuanbao_b" },
        { 2, 1001, "yuanbao_la" }, { 3, 300000, "yinbi_s" }, { 3, 300001, "yinbi" }, { 3, 999999, "yinbi" }, { 3, 1000000, "yinbi_b" },
        { 1, 100, nullptr }, { 4, 100, nullptr } };
    for (const auto& c : cases) {
        const char* picture = PrizePopWindow::moneyPicture(c.type, c.count);
        // Null is turned into an empty string on both sides, because building a std::string from a
        // null pointer is undefined.
        EXPECT_EQ(picture ? std::string(picture) : "", c.picture ? std::string(c.picture) : "") << c.type << " " << c.count;
    }
}

class PrizePopWindowTest : public dialog_test::DialogTest {};

TEST_F(PrizePopWindowTest, TheLineNamesThePrizeByItsKind)
{
    struct Case {
        runtime::Value entry;
        const char* text;
    };
    // A skill adds a line with its level, a fragment is named as such, and money needs no id. An
    // id without a known item leaves the name empty but keeps the count, and an empty value gives
    // a count of 0.
    const Case cases[] = {
        { entry(21010001, 1, 4, 3), "破浪斩×1 \n等级：3" },
        { entry(13010001, 5, 1), "寒铁刀的碎片×5" },
        { entry(22010001, 1, 1), "寒铁刀×1" },
        { entry(24000043, 2, 1), "船精灵×2" },
        { entry(0, 50, 2), "元宝×50" },
        { entry(0, 300000, 3), "苏兰×300000" },
        { entry(24999999, 1, 1), "×1" },
        { runtime::Value(), "×0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrizePopWindow::prizeText(c.entry), c.text);
}

TEST_F(PrizePopWindowTest, ASkillPrizeShowsTheSkillsIconWithItsLevelUnderTheName)
{
    auto window = runtime::make<PrizePopWindow>(runtime::Value::newArray({ entry(21010001, 1, 4, 3) }));
    ASSERT_TRUE(showPopUp(window));
    ASSERT_TRUE(window->nameText());
    EXPECT_EQ(window->nameText()->text(), "破浪斩×1 \n等级：3");
    // A skill's icon is found in another way than an item's or the money pictures, so its presence
    // is checked on its own before the whole window is compared.
    EXPECT_TRUE(window->icon());
    frames(2);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "dig_prize_skill", "lumo/golden/qiyu_games"), "");
}

TEST_F(PrizePopWindowTest, OnlyTheFirstEntryShowsAndOkCloses)
{
    // The second entry differs in kind, name and count, so any mixing of the two would show in the
    // text.
    auto window = runtime::make<PrizePopWindow>(runtime::Value::newArray({ entry(0, 1001, 2), entry(24000043, 2, 1) }));
    ASSERT_TRUE(showPopUp(window));
    ASSERT_TRUE(window->nameText());
    EXPECT_EQ(window->nameText()->text(), "元宝×1001");
    EXPECT_TRUE(window->icon());
    backKey();
    EXPECT_EQ(popUpCount(), 0u);
    // No entries at all: an empty line, no crash.
    auto empty = runtime::make<PrizePopWindow>(runtime::Value("no list"));
    ASSERT_TRUE(showPopUp(empty));
    // A value that is not a list is treated like an empty entry: no name and a count of 0.
    EXPECT_EQ(empty->nameText()->text(), "×0");
}


TEST_F(PrizePopWindowTest, ThePoolGoesWithTheWindowHoweverItIsRemoved)
{
    auto& pools = lumo::common::image::ResTexturePool::getInstance();
    auto window = runtime::make<PrizePopWindow>(runtime::Value::newArray({ entry(24000043, 2, 1) }));
    ASSERT_TRUE(showPopUp(window));
    // The id is read while the window is still up, since it is needed after the removal to look
    // for the pool.
    const int32_t pool = window->poolid();
    EXPECT_TRUE(pools.getPoolByIndex(pool));
    // Taken off by the pop-up layer, never through its own close.
    toolkit::core::PopUpManager::removeAllPopup();
    // One frame for the removal to finish before the pool is looked up again.
    frames(1);
    EXPECT_FALSE(pools.getPoolByIndex(pool));
}

}
