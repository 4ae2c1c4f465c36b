// The widget factory: number images, the password score, the mobile and mail checks, buttons,
// item cells and radios made from the shell's atlases.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Errors.h"
#include "support/PageTest.h"
#include "toolkit/controls/Radio.h"
#include "WidgetAtlas.h"

using engine::display::Image;
using lumo::common::Constants;
using lumo::ui::GameUI;
using lumo::ui::common::VQCommonUI;

namespace {

// Every test here calls a static factory of VQCommonUI and reads the result back from its
// children, skins or icons. The pictures are told apart by their region of an atlas, which this
// fixture's one helper looks up by name.
class WidgetCommonUI : public testing_support::PageTest {
protected:
    // Whether the image shows the atlas's region of that name.
    static bool shows(const engine::display::DisplayObject* object, const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name)
    {
        // The cast gives null both for a null object and for a child that is not an Image, so a
        // missing piece makes the check fail instead of crashing the test.
        auto* image = dynamic_cast<const Image*>(object);
        if (!image || !atlas)
            return false;
        auto expected = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(name));
        auto actual = std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture());
        // Regions count as the same when their clipping rectangles are equal. The texture objects
        // and the atlas behind them are not compared, so equal rectangles in two atlases would
        // match as well.
        return expected && actual && expected->clipping().equals(actual->clipping());
    }
};

TEST_F(WidgetCommonUI, PasswordScoresAddLengthLettersDigitsOthersAndTheBonus)
{
    struct Case {
        const char* password;
        uint32_t score;
    };
    // Each sum is written in the order length, letters, digits, other characters, bonus. "aB1!" is
    // 5 for four characters, 20 for mixed case, 10 for one digit, 10 for one other character and 5
    // for having all of these, 50 in total. The same text in one case, "ab1!", gets 10 for its
    // letters and a bonus of 3. Eight characters reach 25 for length, three digits reach 20, and
    // two other characters reach 25.
    const Case cases[] = {
        { "", 0 },
        { "abc", 5 + 10 },
        { "abcdefgh", 25 + 10 },
        { "abcdEFGH12", 25 + 20 + 10 + 2 },
        { "aB1!", 5 + 20 + 10 + 10 + 5 },
        { "aBcDe12!?", 25 + 20 + 10 + 25 + 5 },
        { "ab1!", 5 + 10 + 10 + 10 + 3 },
        { "12345", 10 + 20 },
        { "____", 5 },                      // the underscore is a word character
        { "密码", 5 + 25 },                 // other characters, one per code unit
        { "Abcd123!@#", 25 + 20 + 20 + 25 + 5 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQCommonUI::getPasswordCounter(c.password), c.score) << c.password;
}

TEST_F(WidgetCommonUI, MobileNumbersStartWith13Or15Or18AndMayHaveALeadingZero)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Without the optional leading zero a number has exactly eleven digits. The cases one digit
    // short, one digit long and with a leading space show that the whole text must match, unlike
    // the mail check below.
    const Case cases[] = {
        { "13812345678", true },
        { "15012345678", true },
        { "18912345678", true },
        { "013812345678", true },
        { "14812345678", false },
        { "1381234567", false },
        { "138123456789", false },
        { " 13812345678", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQCommonUI::validateMobile(c.text), c.valid) << c.text;
}

TEST_F(WidgetCommonUI, MailAddressesAreFoundAnywhereInTheText)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // A match inside a sentence is enough, but the part after the @ needs a dot:
    // "player@localhost" fails although it has a name and a host.
    const Case cases[] = {
        { "player@example.com", true },
        { "first.last+tag@mail.example.org", true },
        { "write to player@example.com today", true },
        { "player@localhost", false },
        { "player.example.com", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQCommonUI::validateMail(c.text), c.valid) << c.text;
}

TEST_F(WidgetCommonUI, NumberImagesSetTheDigitsSideBySide)
{
    const double u = Constants::uiScale();
    auto zero = VQCommonUI::getNumberImage(0);
    // Zero must still give one digit; a loop that stops when the value reaches 0 would leave the
    // sprite empty.
    ASSERT_EQ(zero->numChildren(), 1);
    EXPECT_TRUE(shows(zero->getChildAt(0).get(), GameUI::atlas_number, "0"));
    EXPECT_DOUBLE_EQ(zero->getChildAt(0)->scaleX(), u);

    // The prefix goes before every character, the minus sign included, so -25 looks up "hei_-",
    // "hei_2" and "hei_5".
    auto negative = VQCommonUI::getNumberImage(-25, "hei_");
    ASSERT_EQ(negative->numChildren(), 3);
    const char* names[] = { "hei_-", "hei_2", "hei_5" };
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        auto digit = negative->getChildAt(i);
        EXPECT_TRUE(shows(digit.get(), GameUI::atlas_number, names[i])) << names[i];
        EXPECT_DOUBLE_EQ(digit->x(), x);
        EXPECT_DOUBLE_EQ(digit->y(), 0);
        // Each digit starts where the previous one ends plus a gap of 3 scaled units. With a scale
        // of 1 and images 10 wide the digits would stand at 0, 13 and 26.
        x += digit->width() + 3 * u;
    }
}

TEST_F(WidgetCommonUI, AMissingTextureIsAnArgumentErrorNamingIt)
{
    engine::utils::StrictMode::setHandler(nullptr);
    try {
        VQCommonUI::getNumberImage(7, "gold_");
        // Reached only when nothing was thrown; without it a factory that returned quietly would
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const runtime::ArgumentError& error) {
        // The quotes are part of the search, so the message must give the full region name, prefix
        // and digit together.
        EXPECT_NE(std::string(error.what()).find("\"gold_7\""), std::string::npos) << error.what();
    }
    try {
        VQCommonUI::getItemCell("no_such_icon");
        ADD_FAILURE() << "no error";
    } catch (const runtime::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("\"no_such_icon\""), std::string::npos) << error.what();
    }
    // A null atlas has to end in the same error type as an unknown name.
    EXPECT_THROW(VQCommonUI::getButton(nullptr, "btn"), runtime::ArgumentError);
    EXPECT_THROW(VQCommonUI::getQERadio(nullptr), runtime::ArgumentError);
}

TEST_F(WidgetCommonUI, ButtonsTakeOnlyTheSkinsAndIconsNamed)
{
    auto atlas = GameUI::atlas_popupwindow;
    // Only the up skin is named, so the other three slots must stay null and not fall back to it.
    auto plain = VQCommonUI::getButton(atlas, "btn_close_upskin");
    EXPECT_TRUE(shows(plain->defaultSkin().get(), atlas, "btn_close_upskin"));
    EXPECT_EQ(plain->downSkin(), nullptr);
    EXPECT_EQ(plain->defaultIcon(), nullptr);
    EXPECT_EQ(plain->downIcon(), nullptr);
    EXPECT_FALSE(plain->defaultSkin()->touchable());

    // The arguments are skin, down skin, icon and down icon. The skin regions serve again as
    // icons, and up and down differ in each pair, so swapped down and default arguments would
    // show.
    auto full = VQCommonUI::getButton(atlas, "btn_close_upskin", "btn_close_downskin", "btn_close_upskin",
        "btn_close_downskin");
    EXPECT_TRUE(shows(full->downSkin().get(), atlas, "btn_close_downskin"));
    EXPECT_TRUE(shows(full->defaultIcon().get(), atlas, "btn_close_upskin"));
    EXPECT_TRUE(shows(full->downIcon().get(), atlas, "btn_close_downskin"));
}

TEST_F(WidgetCommonUI, ItemCellsStackBackgroundFrameAndPicture)
{
    const double u = Constants::uiScale();
    struct Case {
        runtime::Ref<lumo::ui::components::VQToolkitControl> (*make)();
        const char* icon;
    };
    const Case cases[] = {
        { &VQCommonUI::getYuanBaoCell, "yuanbao" },
        { &VQCommonUI::getYuanBaoCellLittle, "yuanbao_l" },
        { &VQCommonUI::getYuanBaoCellBig, "yuanbao_b" },
        { &VQCommonUI::getYuanBaoCellLarge, "yuanbao_la" },
        { &VQCommonUI::getYinBiCell, "yinbi" },
        { &VQCommonUI::getYinBiCellSmall, "yinbi_s" },
        { &VQCommonUI::getYinBiCellBig, "yinbi_b" },
    };
    for (const auto& c : cases) {
        auto cell = c.make();
        // The static sprite stays first; the three pictures follow as the cell's own children.
        ASSERT_EQ(cell->numChildren(), 4) << c.icon;
        const char* names[] = { "head_5", "icon_item", c.icon };
        for (int i = 0; i < 3; ++i) {
            // Index 0 is the cell's static sprite, so picture i is child i + 1.
            auto piece = cell->getChildAt(i + 1);
            EXPECT_TRUE(shows(piece.get(), GameUI::atlas_icon, names[i])) << names[i];
            EXPECT_DOUBLE_EQ(piece->scaleX(), u);
            EXPECT_DOUBLE_EQ(piece->scaleY(), u);
            EXPECT_FALSE(piece->touchable());
            // The background sits at the cell's origin, while the frame and the picture are both
            // inset by 5 in mx and my.
            const double offset = i == 0 ? 0 : 5;
            EXPECT_NEAR(piece->mx(), offset, 1e-9) << names[i];
            EXPECT_NEAR(piece->my(), offset, 1e-9) << names[i];
        }
    }
}

TEST_F(WidgetCommonUI, RadiosShowTheDotOverAWiderInvisibleTouchArea)
{
    auto atlas = widget_test::colourAtlas({ { "radio_normal", 20, 20 }, { "radio_selected", 20, 20 } });
    auto radio = VQCommonUI::getQERadio(atlas);
    auto skin = radio->defaultSkin();
    ASSERT_TRUE(skin);
    // Both states share one skin object, so selecting the radio changes nothing but the icon.
    EXPECT_EQ(radio->defaultSelectedSkin(), skin);
    EXPECT_DOUBLE_EQ(skin->scaleX(), 25);
    EXPECT_DOUBLE_EQ(skin->scaleY(), 8);
    EXPECT_DOUBLE_EQ(skin->alpha(), 0);
    // An alpha of 0 hides the skin, but it must stay touchable, because it is what makes the area
    // that takes taps larger than the dot.
    EXPECT_TRUE(skin->touchable());
    EXPECT_EQ(radio->iconPosition(), "manual");
    EXPECT_TRUE(shows(radio->defaultIcon().get(), atlas, "radio_normal"));
    EXPECT_TRUE(shows(radio->defaultSelectedIcon().get(), atlas, "radio_selected"));
    EXPECT_DOUBLE_EQ(radio->defaultIcon()->scaleX(), Constants::uiScale());
}

}
