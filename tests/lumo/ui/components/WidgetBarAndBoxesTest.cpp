// The progress bar (stretched and clipped fills, the value's limits, the text on the bar) and
// the two check boxes (the radio dot and the leaf check box with its disabled look).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "support/PageTest.h"
#include "WidgetAtlas.h"

using lumo::common::Constants;
using lumo::ui::components::LeafCheckBox;
using lumo::ui::components::PointRadioBox;
using lumo::ui::components::VQProgressBar;

namespace {

// The size is in texture pixels. Once a bar has taken the image as a skin it measures that size
// times Constants::uiScale(), which the expectations below have to include.
runtime::Ref<engine::display::Image> colour(int width, int height, uint32_t argb)
{
    return runtime::make<engine::display::Image>(engine::textures::Texture::fromColor(width, height, argb));
}

class WidgetBar : public testing_support::PageTest {
protected:
    // Type 0 stretches the fill and type 1 clips it. The fill is 4 smaller than the background
    // each way, so paddings of 2 leave an even border.
    runtime::Ref<VQProgressBar> bar(int32_t type)
    {
        auto made = runtime::make<VQProgressBar>(type);
        made->setBgSkin(colour(300, 24, 0xFF202020));
        made->setFillSkin(colour(296, 20, 0xFF20C020));
        made->setPaddingLeft(2);
        made->setPaddingTop(2);
        return made;
    }
    void place(const runtime::Ref<VQProgressBar>& b)
    {
        engine->stage()->addChild(b);
        frames(2);
    }
    // How far the fill reaches, in the bar's units.
    static double reach(VQProgressBar& b)
    {
        // A clipped fill keeps its full width, so the clip's width is the one that counts. Without
        // a clip the fill itself is as wide as the value makes it.
        if (auto clip = b.fillLayer()->clipRect())
            return clip->width;
        return b.fillSkin()->width();
    }
};

TEST_F(WidgetBar, TheValueStretchesOrClipsTheFillAndStaysWithinEmptyAndFull)
{
    const double u = Constants::uiScale();
    const double full = 296 * u;
    struct Case {
        double value;
        double fraction;
    };
    // The values run one after another on the same bar, so each must also undo the one before:
    // 0.25 at the end has to bring the fill back from empty. NaN compares false with everything,
    // which makes it a case of its own beside the two limits.
    const Case cases[] = {
        { 0.5, 0.5 },
        { 1.5, 1 },
        { std::numeric_limits<double>::infinity(), 1 },
        { std::numeric_limits<double>::quiet_NaN(), 0 },
        { -0.25, 0 },
        { 0.25, 0.25 },
    };
    for (int32_t type : { 0, 1 }) {
        auto b = bar(type);
        place(b);
        for (const auto& c : cases) {
            b->setValue(c.value);
            frames(1);
            EXPECT_NEAR(reach(*b), full * c.fraction, 1e-9) << "type " << type << " value " << c.value;
        }
        if (type == 1) {
            // Clipped: the fill keeps its size, its holder shows only the left part.
            EXPECT_DOUBLE_EQ(b->fillSkin()->width(), full);
            EXPECT_TRUE(b->fillLayer()->isFlattened());
        }
        // The holder sits at the padding as given: 2 is not multiplied by the scale.
        EXPECT_DOUBLE_EQ(b->fillLayer()->x(), 2);
        EXPECT_DOUBLE_EQ(b->fillLayer()->y(), 2);
    }
}

TEST_F(WidgetBar, TheSameValueTwiceAsksForOneRedraw)
{
    auto b = bar(0);
    place(b);
    b->setValue(0.3);
    // The frame carries out the pending layout and clears its flag, so a flag seen afterwards can
    // only come from the next setValue.
    frames(1);
    EXPECT_FALSE(b->isInvalid(VQProgressBar::QE_PROGRESS_BAR_LAYOUT));
    b->setValue(0.3);
    EXPECT_FALSE(b->isInvalid(VQProgressBar::QE_PROGRESS_BAR_LAYOUT));
    b->setValue(0.4);
    EXPECT_TRUE(b->isInvalid(VQProgressBar::QE_PROGRESS_BAR_LAYOUT));
}

TEST_F(WidgetBar, TheTextIsCentredOnTheFillUnlessGivenAHeight)
{
    auto b = bar(0);
    // These are set before the bar has drawn and has a text field, so the bar must keep them and
    // apply them when it makes one.
    b->setText("120/300");
    b->setTextSize(14);
    b->setFontColor(0xFFEE00);
    place(b);
    const auto& text = b->textField();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "120/300");
    // The width of the background is cut to whole units for the text.
    EXPECT_DOUBLE_EQ(text->width(), static_cast<int>(b->bgSkin()->width()));
    // The first 2 is the top padding, and the rest is half the free height: a fill 20 high and a
    // text 16 high would give 2 + 4 * 0.5 = 4.
    EXPECT_DOUBLE_EQ(text->y(), 2 + (b->fillSkin()->height() - text->height()) * 0.5);
    EXPECT_EQ(text->color(), 0xFFEE00u);
    EXPECT_DOUBLE_EQ(text->fontSize(), 14);
    EXPECT_TRUE(text->bold());

    // A textY other than 0 takes the place of the centring and is used as it is, without padding
    // or scale.
    b->setTextY(5);
    frames(1);
    EXPECT_DOUBLE_EQ(text->y(), 5);

    // Without a fill and with textY 0 the text stays where it is.
    auto bare = runtime::make<VQProgressBar>();
    bare->setBgSkin(colour(200, 20, 0xFF202020));
    place(bare);
    // The 7 is a marker put in by hand: a layout that wrote y would overwrite it.
    bare->textField()->setY(7);
    bare->validateBar();
    frames(1);
    EXPECT_DOUBLE_EQ(bare->textField()->y(), 7);
}

TEST_F(WidgetBar, ABarWithoutABackgroundGetsItsTextWhenTheBackgroundComes)
{
    auto b = runtime::make<VQProgressBar>();
    b->setFillSkin(colour(100, 10, 0xFF20C020));
    b->setText("half");
    b->setValue(0.5);
    place(b);
    // The text takes its width from the background, so it has to wait for one, while the fill is
    // already laid out at half of 100.
    EXPECT_FALSE(b->textField());
    EXPECT_NEAR(b->fillSkin()->width(), 50 * Constants::uiScale(), 1e-9);

    b->setBgSkin(colour(120, 16, 0xFF202020));
    frames(1);
    ASSERT_TRUE(b->textField());
    EXPECT_EQ(b->textField()->text(), "half");
    EXPECT_DOUBLE_EQ(b->textField()->width(), static_cast<int>(b->bgSkin()->width()));
}

TEST_F(WidgetBar, AReplacedSkinIsDisposedAndDisposingTwiceIsHarmless)
{
    auto b = bar(1);
    place(b);
    // The reference keeps the old image alive, so it can still be looked at after the bar has let
    // it go.
    auto first = b->fillSkin();
    b->setFillSkin(colour(296, 20, 0xFF2020C0));
    EXPECT_EQ(first->parent(), nullptr);
    // The new fill must go into the same holder, since that is where the clip is applied.
    EXPECT_EQ(b->fillSkin()->parent(), b->fillLayer().get());
    b->removeFromParent();
    b->dispose();
    b->dispose();
    EXPECT_FALSE(b->fillSkin());
    EXPECT_FALSE(b->textField());
}

class WidgetBoxes : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The ring, the dot, the box and the mark have different sizes, so a position worked out
        // from the wrong one does not match.
        atlas = widget_test::colourAtlas(
            { { "radio_0", 40, 40 }, { "radio_1", 20, 20 }, { "select", 44, 44 }, { "selected", 30, 30 }, { "disabled", 44, 44 } });
        noDisabledLook = widget_test::colourAtlas({ { "select", 44, 44 }, { "selected", 30, 30 } });
    }

    runtime::Ref<engine::textures::TextureAtlas> atlas;
    runtime::Ref<engine::textures::TextureAtlas> noDisabledLook;

    static runtime::Ref<engine::text::TextField> label(const char* text)
    {
        return runtime::make<engine::text::TextField>(120, 30, text);
    }
    // An image counts as shown only if it exists, is a direct child of the box and is visible. A
    // null image is simply not shown, so tests can ask before it has been made.
    static bool shows(const engine::display::DisplayObjectContainer& box, const runtime::Ref<engine::display::Image>& image)
    {
        return image && image->parent() == &box && image->visible();
    }
};

TEST_F(WidgetBoxes, TheRadioDotComesAndGoesWithTheSelectionOnceEach)
{
    const double u = Constants::uiScale();
    auto box = runtime::make<PointRadioBox>(atlas);
    // Before its ring there is no height to give, and asking is no fault.
    EXPECT_DOUBLE_EQ(box->height(), 0);
    box->setSelected(true);
    box->setLabel(label("all"));
    engine->stage()->addChild(box);
    frames(1);
    ASSERT_TRUE(box->ring());
    EXPECT_DOUBLE_EQ(box->height(), 40 * u);
    EXPECT_TRUE(shows(*box, box->dot()));
    // The cast comes before the shift, so the fraction is dropped twice: at a scale of 0.75 the
    // gap is 15, and 15 >> 1 is 7, not 7.5.
    EXPECT_DOUBLE_EQ(box->dot()->x(), static_cast<int>(40 * u - 20 * u) >> 1);
    // A label given before the stage sits 10 scaled units right of the ring.
    EXPECT_DOUBLE_EQ(box->label()->x(), 40 * u + 10 * u);

    // Counted with the dot showing. The same count is expected after selecting twice and after
    // deselecting twice, so the dot is hidden and kept as a child, and no second one is added.
    const int children = box->numChildren();
    box->setSelected(true);
    EXPECT_EQ(box->numChildren(), children);
    box->setSelected(false);
    EXPECT_FALSE(shows(*box, box->dot()));
    box->setSelected(false);
    EXPECT_EQ(box->numChildren(), children);

    // A label given on the stage replaces (and disposes) the old one, right at the ring.
    auto old = box->label();
    // The old label is held above so that its lost parent can be checked after the replacement.
    box->setLabel(label("some"));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_DOUBLE_EQ(box->label()->x(), 40 * u);
    // The label's 30 is not scaled here, while the ring and the gap of 10 are.
    EXPECT_DOUBLE_EQ(box->label()->y(), 40 * u - 30 - 10 * u);
}

TEST_F(WidgetBoxes, ACheckBoxSelectedWhileDisabledShowsItsMarkOnlyOnceEnabled)
{
    const double u = Constants::uiScale();
    auto box = runtime::make<LeafCheckBox>(atlas);
    // Off the stage the box has no picture to measure and answers with a nominal 80 scaled units.
    // On the stage the height is that of the "select" texture.
    EXPECT_DOUBLE_EQ(box->height(), 80 * u);
    engine->stage()->addChild(box);
    frames(1);
    EXPECT_DOUBLE_EQ(box->height(), 44 * u);
    EXPECT_FALSE(shows(*box, box->checkMark()));

    box->setSelected(true);
    frames(1);
    EXPECT_TRUE(shows(*box, box->checkMark()));

    box->setDisabeld(true);
    EXPECT_FALSE(shows(*box, box->box()));
    EXPECT_FALSE(shows(*box, box->checkMark()));
    EXPECT_TRUE(shows(*box, box->disabledImage()));
    // Switching off and on makes the selection really change while disabled. It must be remembered
    // without bringing the mark back.
    box->setSelected(false);
    box->setSelected(true);
    frames(1);
    EXPECT_FALSE(shows(*box, box->checkMark()));

    box->setDisabeld(false);
    frames(1);
    EXPECT_TRUE(shows(*box, box->box()));
    EXPECT_TRUE(shows(*box, box->checkMark()));
    EXPECT_FALSE(shows(*box, box->disabledImage()));
}

TEST_F(WidgetBoxes, WithoutADisabledTextureNothingShowsInPlaceOfTheBox)
{
    auto box = runtime::make<LeafCheckBox>(noDisabledLook);
    engine->stage()->addChild(box);
    frames(1);
    EXPECT_FALSE(box->disabledImage());
    // Disabling hides the box and its mark even though there is no picture to put in their place.
    box->setDisabeld(true);
    EXPECT_FALSE(shows(*box, box->box()));
    EXPECT_FALSE(shows(*box, box->checkMark()));
}

TEST_F(WidgetBoxes, CheckBoxLabelsSitRightOfTheBox)
{
    const double u = Constants::uiScale();
    auto box = runtime::make<LeafCheckBox>(atlas);
    auto early = label("early");
    box->setLabel(early);
    engine->stage()->addChild(box);
    frames(1);
    EXPECT_DOUBLE_EQ(early->x(), 44 * u + 10 * u);
    // The cast applies to the difference only and the division is in doubles, so halves survive:
    // at a scale of 0.75 it is 33 - 30 = 3, and y is 1.5.
    EXPECT_DOUBLE_EQ(early->y(), static_cast<int>(44 * u - 30) / 2.0);
    box->setLabel(label("late"));
    // A label given on the stage is centred by its scaled height, 30 * u, where the early one
    // above counted as a plain 30.
    EXPECT_DOUBLE_EQ(box->label()->y(), static_cast<int>(44 * u - 30 * u) / 2.0);
    box->dispose();
    EXPECT_FALSE(box->label());
}

}
