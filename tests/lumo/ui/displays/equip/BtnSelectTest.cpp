// The two-state filter button: its skins and label, and the handler that every selection calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/chongzhu/BtnSelect.h"
#include "runtime/Ecma.h"
#include "support/PageTest.h"
#include "../../components/WidgetAtlas.h"

using lumo::common::Constants;
using lumo::ui::displays::chongzhu::BtnSelect;

namespace {

class BtnSelectTest : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Both skins are plain 40 x 40 regions, so the sizes and positions expected below follow
        // from 40 and the interface scale alone.
        atlas = widget_test::colourAtlas({ { "btn_select", 40, 40 }, { "btn_selected", 40, 40 } });
    }
    runtime::Ref<engine::textures::TextureAtlas> atlas;
};

TEST_F(BtnSelectTest, StartsUnselectedWithTheLabelRightOfTheSkin)
{
    auto button = runtime::make<BtnSelect>("武器", atlas);
    double u = Constants::uiScale();
    ASSERT_TRUE(button->defaultSkin() && button->selectedSkin() && button->descTf());
    EXPECT_FALSE(button->isSelect());
    EXPECT_FALSE(button->selectedSkin()->visible());
    EXPECT_TRUE(button->defaultSkin()->touchable());
    // The selected skin lies on top but takes no touches, so they reach the default skin beneath
    // it in either state.
    EXPECT_FALSE(button->selectedSkin()->touchable());
    EXPECT_DOUBLE_EQ(button->defaultSkin()->width(), 40 * u);
    EXPECT_EQ(button->descTf()->text(), "武器");
    EXPECT_DOUBLE_EQ(button->descTf()->x(), 40 * u);
    double h = button->descTf()->height();
    // The label is centred vertically on whole numbers: the difference is cut to an integer and
    // then halved, rounding down. With a scale of 1 and a label 25 high, 40 - 25 = 15 gives 7, not
    // 7.5.
    EXPECT_DOUBLE_EQ(button->descTf()->y(), double(runtime::ecma::toInt32(40 * u - h) >> 1));
    // The selected skin is drawn over the default one.
    EXPECT_GT(button->getChildIndex(button->selectedSkin().get()), button->getChildIndex(button->defaultSkin().get()));
    button->dispose();
}

TEST_F(BtnSelectTest, EverySelectionCallsTheHandlerAndDeselectionNever)
{
    auto button = runtime::make<BtnSelect>("防具", atlas);
    std::vector<std::string> calls;
    button->selectedHandler = [&](const std::string& label) { calls.push_back(label); };
    button->setIsSelect(true);
    EXPECT_TRUE(button->selectedSkin()->visible());
    // Selecting a button that is already selected calls the handler again, which makes two calls
    // in all; the deselection that follows adds none.
    button->setIsSelect(true);
    button->setIsSelect(false);
    EXPECT_FALSE(button->selectedSkin()->visible());
    EXPECT_FALSE(button->isSelect());
    EXPECT_EQ(calls, (std::vector<std::string> { "防具", "防具" }));
    button->dispose();
    // A button selected after it went calls nothing.
    button->setIsSelect(true);
    // The count stays at two because the handler is no longer reached after dispose.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BtnSelectTest, SelectingWithoutAHandlerOnlyShowsTheSkin)
{
    auto button = runtime::make<BtnSelect>("饰品", atlas);
    // The handler is optional: with none set, selecting still changes the state and the skin.
    button->setIsSelect(true);
    EXPECT_TRUE(button->isSelect());
    EXPECT_TRUE(button->selectedSkin()->visible());
    button->dispose();
}

}
