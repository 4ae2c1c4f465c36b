// The gift-pack window: title and line by mode, two columns of rows, names by kind, OK and the
// frame's close both leave it, and the opener's callback runs once.

#include <gtest/gtest.h>

#include <cmath>

#include "BagTestBase.h"
#include "engine/text/TextField.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoItemRanderer.h"
#include "lumo/ui/displays/entry/EntryGolden.h"

using lumo::ui::displays::bag::LiBaoInfoWindow;
using lumo::ui::displays::bag::LiBaoItemRanderer;
using runtime::Value;
using namespace bag_test;

namespace {

class LiBaoInfoWindowTest : public BagTestBase {
protected:
    // The pack's own records, whose pictures the pack holds.
    Value tables() const override { return Value::newObject(); }
    // The items text is parsed as it stands, so it must be a JSON array, and the mode word picks
    // title and line. Tests read the rows only after the atlas has loaded and three frames have
    // passed.
    runtime::Ref<LiBaoInfoWindow> show(const std::string& items, const std::string& mode = "bag")
    {
        auto window = runtime::make<LiBaoInfoWindow>(runtime::JSON::parse(items), mode);
        lumo::ui::common::VQPopUpManager::addPopUp(window, true);
        waitFor([&] { return window->atlasLoadComplete(); });
        frames(3);
        return window;
    }
    // Gives null when the element is not a row of this type, which is why the loop over the rows
    // asserts before it reads a field.
    static runtime::Ref<LiBaoItemRanderer> rowAt(LiBaoInfoWindow& window, int32_t i)
    {
        return std::dynamic_pointer_cast<LiBaoItemRanderer>(window.content()->getElementAt(i));
    }
};

// The title has two forms: "bag" gets the one for received items and the other words get the
// preview one. An unknown word therefore mixes the two, with the preview title over the line that
// "bag" uses.
TEST_F(LiBaoInfoWindowTest, TheModeWordGivesTitleAndLine)
{
    struct Case {
        const char* word;
        const char* title;
        const char* line;
    } cases[] = {
        { "bag", "获得物品", "恭喜您获得" },
        { "libao", "预览物品", "礼包包含以下物品：" },
        { "dongtailibao", "预览物品", "您可获得以下随机一种" },
        { "getlibao", "预览物品", "您已经获得以下物品" },
        { "other", "预览物品", "恭喜您获得" },
    };
    for (const auto& c : cases) {
        auto window = show("[]", c.word);
        ASSERT_TRUE(window->label() && window->titleField()) << c.word;
        EXPECT_EQ(window->titleField()->text(), c.title) << c.word;
        EXPECT_EQ(window->label()->text(), c.line) << c.word;
        EXPECT_EQ(window->content()->numElements(), 0) << c.word;
        window->closeWindow();
        frames(2);
    }
}

// Names come from the item's kind as well as its record, and the last id has no record: its name
// stays empty but it keeps its row and its amount.
TEST_F(LiBaoInfoWindowTest, RowsFillTwoColumnsNamedByKind)
{
    auto window = show(R"([{"itemid": -2, "quantity": 300}, {"itemid": -1, "quantity": 50}, {"itemid": 25010002, "quantity": 2},
        {"itemid": 26000029, "quantity": 1}, {"itemid": 22010001, "quantity": 4}, {"itemid": 28010001, "quantity": 1},
        {"itemid": 27010001, "quantity": 3}, {"itemid": 25099999, "quantity": 1}])");
    ASSERT_EQ(window->content()->numElements(), 8);
    struct Expect {
        const char* name;
        const char* amount;
    } rows[] = { { "苏兰", "300" }, { "元宝", "50" }, { "海鲜饭", "2" }, { "经验贝", "1" }, { "寒铁刀", "4" }, { "刻印", "1" },
        { "攻击宝石", "3" }, { "", "1" } };
    // Layout distances are written in design units and multiplied by this scale.
    const double u = lumo::common::Constants::uiScale();
    for (int32_t i = 0; i < 8; ++i) {
        auto row = rowAt(*window, i);
        ASSERT_TRUE(row && row->nameField() && row->amountField()) << i;
        EXPECT_EQ(row->nameField()->text(), rows[i].name) << i;
        EXPECT_EQ(row->amountField()->text(), rows[i].amount) << i;
        EXPECT_EQ(row->nameField()->color(), LiBaoItemRanderer::SKIN_TEXT) << i;
        EXPECT_EQ(row->amountField()->color(), LiBaoItemRanderer::SKIN_AMOUNT) << i;
        // Rows fill from left to right, so even indices stand at 0 and odd ones at 250 units:
        // index 5 is the right-hand row of the third line.
        EXPECT_DOUBLE_EQ(row->x(), i % 2 ? 250 * u : 0) << i;
        EXPECT_FALSE(std::isnan(row->y()) || std::isnan(row->renderHeight())) << i;
        EXPECT_GT(row->renderHeight(), 0) << i;
    }
    // A column steps by the row's own height and the gap.
    auto third = rowAt(*window, 2);
    // Index 2 is the first row of the second line, so its y is one row height plus the gap of 15
    // units.
    EXPECT_DOUBLE_EQ(third->y(), third->renderHeight() + 15 * u);
    EXPECT_DOUBLE_EQ(rowAt(*window, 3)->renderHeight(), 120 * u) << "a shell row is as tall whatever its icon";
    // This window must be gone before the stage is compared with the picture of the next one.
    window->closeWindow();
    frames(2);

    auto random = show(R"([{"itemid": -1, "quantity": 100}, {"itemid": -2, "quantity": 5000}, {"itemid": 22010001, "quantity": 1}])",
        "dongtailibao");
    frames(3);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "pack_random", "lumo/golden/bag"), "");

    // On a dark skin the amount takes the light colour too.
    auto light = LiBaoItemRanderer::create<LiBaoItemRanderer>(runtime::JSON::parse(R"({"itemid": -1, "quantity": 5})"),
        random->poolId(), 0xFFFFFEu);
    EXPECT_EQ(light->nameField()->color(), 0xFFFFFEu);
    EXPECT_EQ(light->amountField()->color(), 0xFFFFFEu);
}

// The three windows cover OK with a callback, the frame's close with a callback, and OK with none
// set.
TEST_F(LiBaoInfoWindowTest, OkAndTheFrameCloseBothLeaveAndTheCallbackRunsOnce)
{
    int calls = 0;
    auto window = show(R"([{"itemid": -1, "quantity": 50}])");
    // The callback is assigned after the window is already up, so the window has to look it up
    // when it closes, not when it is built.
    window->sureFun = [&] { ++calls; };
    ASSERT_TRUE(window->okButton());
    tapOn(*window->okButton());
    frames(2);
    EXPECT_FALSE(popUpOf<LiBaoInfoWindow>());
    EXPECT_EQ(calls, 1);

    auto second = show(R"([{"itemid": -1, "quantity": 50}])", "libao");
    second->sureFun = [&] { ++calls; };
    ASSERT_TRUE(second->closeButton()) << "a list is never a trap";
    tapOn(*second->closeButton());
    frames(2);
    EXPECT_FALSE(popUpOf<LiBaoInfoWindow>());
    EXPECT_EQ(calls, 2);
    // The window has already left, and closing it a second time must not run the callback again:
    // the count stays at 2.
    second->closeWindow();
    EXPECT_EQ(calls, 2);

    // No callback is set here, so OK must close the window without trying to call one.
    auto plain = show("[]");
    tapOn(*plain->okButton());
    frames(2);
    EXPECT_FALSE(popUpOf<LiBaoInfoWindow>());
}

}
