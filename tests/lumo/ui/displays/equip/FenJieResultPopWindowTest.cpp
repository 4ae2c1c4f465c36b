// The decomposition result: count, gains three to a line with their names (or ids), silver;
// and the forge page's number icon.

#include "EquipDialogTest.h"
#include "engine/text/TextField.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/chongzhu/FenJieResultPopWindow.h"
#include "lumo/ui/displays/chongzhu/Icon.h"
#include "../../components/WidgetAtlas.h"

using lumo::net::data::player::EquipSmeltRes;
using lumo::ui::displays::chongzhu::FenJieResultPopWindow;
using lumo::ui::displays::chongzhu::Icon;

namespace {

// Keeps no state of its own: res builds the server record, and the tests either format it directly
// through resultText or hand it to a real window.
class FenJieResultPopWindowTest : public equip_test::EquipDialogTest {
protected:
    static runtime::Ref<EquipSmeltRes> res(const std::string& json)
    {
        // The record is filled through fromObject from parsed text, so a key left out of the JSON,
        // such as "items" in the shorter cases, keeps whatever a freshly made record holds.
        auto made = runtime::make<EquipSmeltRes>();
        made->fromObject(runtime::JSON::parse(json));
        return made;
    }
};

}

TEST_F(FenJieResultPopWindowTest, GainsGoThreeToALineEachEndingInASpace)
{
    // Seven gains split as 3 + 3 + 1, so the last line holds a single entry. 24019999 has no name
    // to show, and its id is printed instead.
    auto seven = res(R"({"equips": ["a", "b"], "yinbi": 350, "items": [
        {"itemid": 24010001, "quantity": 1}, {"itemid": 24010002, "quantity": 2}, {"itemid": 24010003, "quantity": 3},
        {"itemid": 24010001, "quantity": 4}, {"itemid": 24010002, "quantity": 5}, {"itemid": 24010003, "quantity": 6},
        {"itemid": 24019999, "quantity": 7}]})");
    EXPECT_EQ(FenJieResultPopWindow::resultText(*seven),
        "分解装备2件\n\n获得：喇叭:1 罗盘:2 望远镜:3 \n喇叭:4 罗盘:5 望远镜:6 \n24019999:7 \n苏兰：350");
    // With no gains the heading still stands, followed by one line break and the silver, even when
    // that is 0.
    EXPECT_EQ(FenJieResultPopWindow::resultText(*res(R"({"equips": ["a"], "yinbi": 0})")), "分解装备1件\n\n获得：\n苏兰：0");
}

TEST_F(FenJieResultPopWindowTest, ShowsTheResultAndClosesOnOk)
{
    auto window = runtime::make<FenJieResultPopWindow>(res(R"({"equips": ["a"], "yinbi": 12})"));
    ASSERT_TRUE(showPopUp(window));
    EXPECT_EQ(window->titleField()->text(), "分解结果");
    EXPECT_EQ(window->descField()->text(), "分解装备1件\n\n获得：\n苏兰：12");
    tapOn(*window->okButton());
    // The test still holds the window, so this checks that it has left the display, not that it
    // was destroyed.
    EXPECT_FALSE(popUp<FenJieResultPopWindow>());
}

TEST_F(FenJieResultPopWindowTest, TheIconNumberStaysBetweenAnUpdatedAndASetImage)
{
    auto atlas = widget_test::colourAtlas({ { "a", 30, 20 }, { "b", 30, 20 } });
    auto icon = runtime::make<Icon>("a", 5, atlas);
    EXPECT_EQ(icon->countField()->text(), "5");
    // The number begins at the picture's right edge, which is 30 for the picture "a".
    EXPECT_DOUBLE_EQ(icon->countField()->x(), icon->image()->width());
    icon->update("b", 7);
    EXPECT_EQ(icon->countField()->text(), "7");
    // A higher child index is drawn later, so after update the new picture lies over the number,
    // while setIcon puts its picture at index 0, under it.
    EXPECT_GT(icon->getChildIndex(icon->image().get()), icon->getChildIndex(icon->countField().get())) << "on top";
    icon->setIcon("a");
    EXPECT_EQ(icon->getChildIndex(icon->image().get()), 0) << "beneath the number";
    // One picture and one number: neither change of image leaves the former picture behind.
    EXPECT_EQ(icon->numChildren(), 2);
    icon->setText("x9");
    EXPECT_EQ(icon->countField()->text(), "x9");
    // The icon was never put on a display list here, so the test disposes of it itself.
    icon->dispose();
}
