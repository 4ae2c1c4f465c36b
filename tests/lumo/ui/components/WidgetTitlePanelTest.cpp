// Tab title panels on the real shell: the frame and content from the "ui_tab" atlas, the tab
// row and its selection, the owner's change function a frame later, the fixed title tab, a
// replaced content background, and the reduced ranking variant.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/VQTitlePanel_XueZhan.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"
#include "runtime/Log.h"
#include "support/PageTest.h"
#include "toolkit/data/ListCollection.h"

using lumo::common::Constants;
using lumo::ui::components::VQButton;
using lumo::ui::components::VQTitlePanel;
using lumo::ui::components::VQTitlePanel_XueZhan;
using runtime::Value;

namespace {

// Makes the data for a row of tabs, one object with an "icon_name" per tab. A count of 5 gives
// tab_text_1 to tab_text_3, then txt_ronglian and txt_suipian. The count may be at most 6, because
// the list of further names has three entries.
runtime::Ref<toolkit::data::ListCollection> tabList(int count)
{
    // Past the three plain labels, the equipment page's own.
    static const char* const more[] = { "txt_ronglian", "txt_suipian", "txt_weapon" };
    auto items = Value::newArray();
    for (int i = 1; i <= count; ++i) {
        auto item = Value::newObject();
        // Tabs are numbered from 1, so tab 4 takes entry 0 of the further names.
        item.set("icon_name", i <= 3 ? "tab_text_" + std::to_string(i) : std::string(more[i - 4]));
        items.push(item);
    }
    return runtime::make<toolkit::data::ListCollection>(items);
}

class WidgetTitlePanel : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The automatic height is measured down to the main board's bottom, so the tests fix it: a
        // panel at y 100 is 876 - 100 = 776 high.
        Constants::setMainBoardHeight(876);
    }
    // Adds the panel at y and waits until it has built.
    void show(const runtime::Ref<VQTitlePanel>& panel, double y = 100)
    {
        // The position comes before the panel joins the stage, because the automatic height
        // depends on y.
        panel->setY(y);
        engine->stage()->addChild(panel);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitFor([&] { return panel->atlasLoadComplete(); }));
        // One more frame lets a change that was held back during the build reach the owner.
        frames(1);
    }
    // Raised tabs stand 43 scaled units above the content, the others 37.
    static bool raised(const VQTitlePanel& panel, size_t i)
    {
        // A raised tab is recognised by its distance to the content background, so this can be
        // asked only once the panel has built.
        const double u = Constants::uiScale();
        return std::abs(panel.buttons()[i]->y() - (panel.contentBg()->y() - 43 * u)) < 1e-9;
    }
    void tapButton(const VQButton& button)
    {
        auto* b = const_cast<VQButton*>(&button);
        // The centre is worked out in the button's own coordinates and then turned into stage
        // coordinates, so the tap lands on the tab wherever the panel stands.
        auto centre = b->localToGlobal(runtime::geom::Point(b->width() / 2, b->height() / 2));
        tap(centre.x, centre.y);
    }

    // Holds what the owner's change functions recorded, in order of arrival.
    std::vector<int32_t> heard;
};

TEST_F(WidgetTitlePanel, WithAutomaticSizeTheFrameSpansTheStageAndReachesTheMainBoardsBottom)
{
    const double u = Constants::uiScale();
    auto panel = runtime::make<VQTitlePanel>();
    EXPECT_DOUBLE_EQ(panel->height(), 0);
    panel->setY(100);
    // The content size can be asked before anything is built. At a scale of 1 it is 640 - 60 = 580
    // wide and 876 - 100 - 100 = 676 high.
    EXPECT_DOUBLE_EQ(panel->contentBgWidth(), 640 - 60 * u);
    EXPECT_DOUBLE_EQ(panel->contentBgHeight(), 876 - 100 - 100 * u);
    show(panel);
    const auto& frame = panel->frame();
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->width(), 640 - 20 * u);
    EXPECT_DOUBLE_EQ(frame->height(), 876 - 100);
    // The cast applies to the difference and the shift then halves it, so the frame is centred on
    // a whole pixel: with a width of 620 it starts at 20 >> 1 = 10.
    EXPECT_DOUBLE_EQ(frame->x(), static_cast<int>(640 - frame->width()) >> 1);
    EXPECT_DOUBLE_EQ(panel->height(), 776);
    const auto& content = panel->contentBg();
    EXPECT_DOUBLE_EQ(content->x(), frame->x() + 20 * u);
    EXPECT_NEAR(content->mx(), content->x() / Constants::RationScreenWidth, 1e-9);
    EXPECT_NEAR(content->my(), 70, 1e-9);
    EXPECT_DOUBLE_EQ(content->width(), frame->width() - 40 * u);
    EXPECT_DOUBLE_EQ(content->height(), frame->height() - content->y() - 10 * u);
    EXPECT_FALSE(content->touchable());
    // The width promised before the build must be the one built: the frame takes 20 units off the
    // stage and the content another 40, which makes the same 60.
    EXPECT_DOUBLE_EQ(panel->contentBgWidth(), content->width());
    EXPECT_TRUE(panel->isFlattened());
}

TEST_F(WidgetTitlePanel, ATitleNameGivesOneFixedTitleTabAndNoButtons)
{
    auto panel = runtime::make<VQTitlePanel>("tab_text_2");
    // Three tabs are offered on purpose; the title name wins over them and no button is made.
    panel->setDataProvider(tabList(3));
    show(panel);
    EXPECT_TRUE(panel->buttons().empty());
    ASSERT_TRUE(panel->titleImage());
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(panel->titleImage()->x(), panel->contentBg()->x() + 20 * u);
}

TEST_F(WidgetTitlePanel, ASelectionSetBeforeTheTabsRaisesThatTabAndTheOwnerHearsOnceAFrameLater)
{
    auto panel = runtime::make<VQTitlePanel>();
    // No tab exists yet, so the panel has to keep the index and apply it when it builds the row.
    panel->setSelectIndex(2);
    // The function holds the panel weakly. A strong reference would let the panel own itself
    // through its own function and never be released.
    panel->setOnChangeFun([this, weak = std::weak_ptr<VQTitlePanel>(panel)](engine::events::Event* event) {
        EXPECT_EQ(event, nullptr);
        heard.push_back(weak.lock()->selectIndex());
    });
    // This second function must never be heard: the first one set stays, and a -100 in the list
    // would show otherwise.
    panel->setOnChangeFun([this](engine::events::Event*) { heard.push_back(-100); });
    panel->setDataProvider(tabList(3));
    panel->setY(100);
    // The steps of show() are written out here because its extra frame would hide that nothing is
    // heard in the frame of the build.
    engine->stage()->addChild(panel);
    ASSERT_TRUE(waitFor([&] { return panel->atlasLoadComplete(); }));
    ASSERT_EQ(panel->buttons().size(), 3u);
    EXPECT_TRUE(heard.empty()) << "heard in the frame of the build";
    frames(1);
    EXPECT_EQ(heard, (std::vector<int32_t> { 2 }));
    EXPECT_TRUE(raised(*panel, 2));
    EXPECT_FALSE(raised(*panel, 0));
    const double u = Constants::uiScale();
    for (size_t i = 0; i < 3; ++i) {
        const auto& b = panel->buttons()[i];
        // With a scale of 1 and tabs 120 wide, tab 2 stands 2 * 123 + 10 = 256 to the right of the
        // content's edge.
        EXPECT_DOUBLE_EQ(b->x(), panel->contentBg()->x() + i * (b->width() + 3 * u) + 10 * u) << i;
        ASSERT_TRUE(b->icon()) << i;
    }
}

TEST_F(WidgetTitlePanel, TappingAnotherTabSelectsItAndTappingTheSelectedOneDoesNothing)
{
    auto panel = runtime::make<VQTitlePanel>();
    panel->setOnChangeFun([this, weak = std::weak_ptr<VQTitlePanel>(panel)](engine::events::Event*) {
        heard.push_back(weak.lock()->selectIndex());
    });
    show(panel);
    // Here the tabs arrive after the panel has built, the opposite order to the test above.
    panel->setDataProvider(tabList(3));
    frames(2);
    // Building the row may itself have told the owner, so the list is emptied to leave only what
    // the taps cause.
    heard.clear();
    auto selectedSkin = panel->buttons()[0]->defaultSkin();

    tapButton(*panel->buttons()[0]);
    frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(panel->buttons()[0]->defaultSkin(), selectedSkin);

    tapButton(*panel->buttons()[1]);
    EXPECT_EQ(panel->selectIndex(), 1);
    frames(1);
    EXPECT_EQ(heard, (std::vector<int32_t> { 1 }));

    // Never inside the change itself: the owner hears at the next enter-frame.
    panel->setSelectIndex(2);
    EXPECT_EQ(heard.size(), 1u);
    frames(1);
    EXPECT_EQ(heard, (std::vector<int32_t> { 1, 2 }));
    // This is the third change the owner hears, which is why the size stays at 3 in the loop
    // below.
    panel->setSelectIndex(1);
    frames(1);
    EXPECT_TRUE(raised(*panel, 1));
    EXPECT_FALSE(raised(*panel, 0));

    // An index without a tab changes nothing: the first past the tabs, far past, below.
    for (int32_t index : { 3, 7, -1 }) {
        panel->setSelectIndex(index);
        frames(2);
        EXPECT_EQ(panel->selectIndex(), 1) << index;
        EXPECT_EQ(heard.size(), 3u) << index;
    }
}

// A row of tabs never runs past the content background, also once its last tab is raised:
// tabs that fit keep their skin's width, a longer row narrows every tab alike.
TEST_F(WidgetTitlePanel, EveryTabStandsOnTheContentHoweverManyThereAre)
{
    const double u = Constants::uiScale();
    for (int count : { 3, 4, 5, 6 }) {
        SCOPED_TRACE(count);
        auto panel = runtime::make<VQTitlePanel>();
        show(panel);
        panel->setDataProvider(tabList(count));
        frames(2);
        ASSERT_EQ(panel->buttons().size(), size_t(count));
        const double natural = 120 * u;
        const double right = panel->contentBg()->x() + panel->contentBg()->width() - 10 * u;
        // At a scale of 1 the content is 580 wide and the row may reach 570. Four tabs need 10 +
        // 480 + 9 = 499 and keep their width; five need 10 + 600 + 12 = 622 and are narrowed. The
        // counts thus cover both branches.
        const bool fits = panel->contentBg()->x() + 10 * u + count * natural + (count - 1) * 3 * u <= right;
        // Runs once after the build and once after the last tab is raised, since a new selection
        // must not widen a tab beyond the edge.
        auto check = [&](const char* when) {
            for (int i = 0; i < count; ++i) {
                const auto& b = panel->buttons()[i];
                EXPECT_LE(b->x() + b->width(), right + 1e-9) << when << ", tab " << i;
                if (fits)
                    EXPECT_DOUBLE_EQ(b->width(), natural) << when << ", tab " << i;
                else
                    EXPECT_DOUBLE_EQ(b->width(), panel->buttons()[0]->width()) << when << ", tab " << i;
            }
        };
        check("built");
        tapButton(*panel->buttons()[count - 1]);
        frames(1);
        EXPECT_EQ(panel->selectIndex(), count - 1) << "the last tab takes its tap";
        check("the last raised");
        // Disposes the panel too, so that the next count does not find the old one on the stage
        // under its taps.
        panel->removeFromParent(true);
    }
}

TEST_F(WidgetTitlePanel, ANewContentBackgroundIsInsetLessAndLeavesTheTabsWhereTheyWere)
{
    const double u = Constants::uiScale();
    auto panel = runtime::make<VQTitlePanel>();
    panel->setDataProvider(tabList(2));
    show(panel);
    // Taken before the swap, because the tabs are to keep the place they got from the old
    // background, not follow the new inset.
    const double tabY = panel->buttons()[0]->y();
    const double tabX = panel->buttons()[1]->x();
    auto old = panel->contentBg();
    auto replacement = runtime::make<engine::display::Image>(engine::textures::Texture::fromColor(40, 40, 0xFF336699));
    panel->updateContentBg(replacement);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(panel->contentBg(), replacement);
    EXPECT_DOUBLE_EQ(replacement->x(), panel->frame()->x() + 10 * u);
    EXPECT_DOUBLE_EQ(replacement->width(), panel->frame()->width() - 20 * u);
    // Directly above the frame means still beneath the tabs; appended at the end, the new
    // background would cover them.
    EXPECT_EQ(panel->getChildIndex(replacement.get()), panel->getChildIndex(panel->frame().get()) + 1);
    EXPECT_DOUBLE_EQ(panel->buttons()[0]->y(), tabY);
    EXPECT_DOUBLE_EQ(panel->buttons()[1]->x(), tabX);
}

TEST_F(WidgetTitlePanel, DisposingReleasesTheAtlasAndEveryPiece)
{
    auto panel = runtime::make<VQTitlePanel>();
    panel->setDataProvider(tabList(2));
    show(panel);
    // This reference keeps the button alive past the disposal, so its parent and skin can still be
    // looked at.
    auto button = panel->buttons()[0];
    panel->removeFromParent();
    panel->dispose();
    EXPECT_TRUE(panel->buttons().empty());
    EXPECT_FALSE(panel->frame());
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_FALSE(button->defaultSkin());
    // A second disposal must pass without harm.
    panel->dispose();
}

TEST_F(WidgetTitlePanel, TheRankingVariantBuildsAtOnceFromTheAtlasItIsGiven)
{
    // This ordinary panel is there to load the atlas. It is kept until the end, because disposing
    // it would release the atlas the variant draws from.
    auto owner = runtime::make<VQTitlePanel>();
    show(owner);
    auto atlas = owner->getAtlas(VQTitlePanel::ATLAS);
    const double u = Constants::uiScale();
    auto panel = runtime::make<VQTitlePanel_XueZhan>(atlas, 500, 600);
    // No frame has run and the variant is not on the stage, yet its content background must exist,
    // since the atlas was handed in ready.
    ASSERT_TRUE(panel->contentBg());
    EXPECT_DOUBLE_EQ(panel->contentBg()->width(), 500);
    EXPECT_DOUBLE_EQ(panel->height(), 600 - 80 * u);
    EXPECT_DOUBLE_EQ(panel->contentBg()->x(), 0);

    // A plain pointer is enough here: the test's own reference outlives each call, and the
    // function does not keep the panel alive.
    panel->setOnChangeFun([this, p = panel.get()](engine::events::Event*) { heard.push_back(p->selectIndex()); });
    panel->setSelectIndex(1);
    panel->setDataProvider(tabList(3));
    ASSERT_EQ(panel->buttons().size(), 3u);
    // The variant's tabs stand above its own origin, hence the negative positions; the selected
    // one is 6 units higher than the others.
    EXPECT_DOUBLE_EQ(panel->buttons()[1]->y(), -43 * u);
    EXPECT_DOUBLE_EQ(panel->buttons()[0]->y(), -37 * u);
    engine->stage()->addChild(panel);
    // Even though the tabs are made at once, the owner hears only when a frame runs with the panel
    // on the stage.
    frames(1);
    EXPECT_EQ(heard, (std::vector<int32_t> { 1 }));
}

}
