// The game button (its size from its skins, the click sound only when it goes down, the
// selected look by the down skin, its own text) and the bottom menu's fixed-size button.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "runtime/Errors.h"
#include "runtime/media/AudioOutput.h"
#include "support/PageTest.h"
#include "WidgetAtlas.h"

using engine::display::Image;
using lumo::common::Constants;
using lumo::ui::components::VQButton;

namespace {

// Makes the state reachable from outside, so a test can change it directly without sending
// touches.
class Pressable : public VQButton {
public:
    using VQButton::currentState;
    using VQButton::setCurrentState;
};

class WidgetButton : public testing_support::PageTest {
protected:
    runtime::Ref<Image> skin(const char* name) { return runtime::make<Image>(atlas->getTexture(name)); }
    // The audio output is shared, so tests compare with a count taken beforehand and never expect
    // a fixed number.
    static size_t sounds() { return runtime::media::AudioOutput::instance().channelCount(); }

    void SetUp() override
    {
        PageTest::SetUp();
        atlas = widget_test::colourAtlas({ { "up", 120, 50 }, { "down", 100, 40 } });
    }

    runtime::Ref<engine::textures::TextureAtlas> atlas;
};

TEST_F(WidgetButton, TheSizeIsTheUpSkinsElseTheDownSkinsElseNothing)
{
    double u = Constants::uiScale();
    VQButton bare;
    EXPECT_DOUBLE_EQ(bare.width(), 0);
    EXPECT_DOUBLE_EQ(bare.height(), 0);
    // No text yet: an empty text and no colour to change.
    EXPECT_EQ(bare.text(), "");
    bare.setTextColor(0x123456);
    bare.setText("先");
    ASSERT_TRUE(bare.tf());
    // The text field is sized from the button, and a button without skins is 0 by 0.
    EXPECT_DOUBLE_EQ(bare.tf()->width(), 0);
    EXPECT_DOUBLE_EQ(bare.tf()->height(), 0);

    VQButton downOnly;
    downOnly.setDownSkin(skin("down"));
    EXPECT_DOUBLE_EQ(downOnly.width(), 100 * u);
    EXPECT_DOUBLE_EQ(downOnly.height(), 40 * u);

    VQButton both;
    both.setDefaultSkin(skin("up"));
    both.setDownSkin(skin("down"));
    both.setScale(2);
    // The button's own scale counts too: 120 * 2 = 240, times the interface scale. With both skins
    // present the down skin's 100 plays no part.
    EXPECT_DOUBLE_EQ(both.width(), 240 * u);
    EXPECT_DOUBLE_EQ(both.height(), 100 * u);
    both.setText("确定");
    EXPECT_EQ(both.text(), "确定");
    EXPECT_DOUBLE_EQ(both.tf()->width(), static_cast<int32_t>(both.width()));
    // Counted after the first text, so a second text field added by the next setText would show.
    int32_t children = both.numChildren();
    both.setText("取消");
    EXPECT_EQ(both.numChildren(), children) << "one text field, reused";
    EXPECT_EQ(both.tf()->text(), "取消");
}

TEST_F(WidgetButton, OnlyGoingDownWithItsSoundOnPlaysTheClick)
{
    Pressable button;
    button.setDefaultSkin(skin("up"));
    size_t before = sounds();
    button.setCurrentState(VQButton::STATE_HOVER);
    EXPECT_EQ(sounds(), before);
    button.setCurrentState(VQButton::STATE_DOWN);
    EXPECT_EQ(sounds(), before + 1);
    button.setCurrentState(VQButton::STATE_DOWN);
    EXPECT_EQ(sounds(), before + 1) << "the same state again is no change";

    Pressable silent;
    silent.hasSound = false;
    silent.setCurrentState(VQButton::STATE_DOWN);
    EXPECT_EQ(sounds(), before + 1);

    // An unknown state is refused before anything changes, so the button must still be down
    // afterwards.
    EXPECT_THROW(silent.setCurrentState("pressed"), runtime::ArgumentError);
    EXPECT_EQ(silent.currentState(), VQButton::STATE_DOWN);
}

TEST_F(WidgetButton, SelectionShowsTheDownSkinAndGivesBackTheVeryUpSkin)
{
    VQButton button;
    auto up = skin("up");
    auto down = skin("down");
    button.setDefaultSkin(up);
    button.setDownSkin(down);
    button.setIsSelected(true);
    EXPECT_EQ(button.defaultSkin(), down);
    // Selecting twice is the risky step: if it put the current skin aside again, that would be the
    // down skin, and deselecting could no longer give back the up skin.
    button.setIsSelected(true);
    EXPECT_EQ(button.defaultSkin(), down);
    button.setIsSelected(false);
    EXPECT_EQ(button.defaultSkin(), up);
    // Selected again, then disposed: both skins are released, the one put aside too.
    button.setIsSelected(true);
    // The textures are taken out now because their image counts are read after the button has
    // disposed its skins.
    auto upTexture = up->texture(), downTexture = down->texture();
    // The up skin is put aside but not released, so its texture still counts one image.
    EXPECT_EQ(upTexture->numImages(), 1);
    button.dispose();
    EXPECT_EQ(upTexture->numImages(), 0);
    EXPECT_EQ(downTexture->numImages(), 0);
}

TEST_F(WidgetButton, TheBottomMenuButtonIsASixthOfTheStageWide)
{
    lumo::ui::components::bottomMenu::BtnBottomMenuItem item("02");
    EXPECT_EQ(item.index(), "02");
    // The width is not rounded: 640 / 6 is about 106.67.
    EXPECT_DOUBLE_EQ(item.width(), 640.0 / 6);
    EXPECT_DOUBLE_EQ(item.height(), Constants::uiScale() * 100);
    // The item exists already, so the new width shows that the stage width is read at each call:
    // 960 / 6 = 160.
    Constants::setStageWidth(960);
    EXPECT_DOUBLE_EQ(item.width(), 160);
    // The stage width is static, so it is set back for whatever test runs next.
    Constants::setStageWidth(640);
}

}
