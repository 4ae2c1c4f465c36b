/*
 * Covers how radio buttons join, leave and share toggle groups. A radio on the stage without a
 * group of its own is put into one static default group, which keeps one of its items selected.
 * The tests move radios on and off the stage, swap their groups or tap them through the touch
 * processor, then compare the selection in the order of the radios vector. That order can differ
 * from the group's own.
 */
#include "FakeTextRenderer.h"
#include "ToolkitFixture.h"

#include "engine/display/Quad.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/Errors.h"
#include "toolkit/controls/Radio.h"
#include "toolkit/core/ToggleGroup.h"

using engine::display::Quad;
using engine::events::Event;
using engine::events::TouchPhase;
using runtime::Listener;
using runtime::make;
using runtime::Ref;
using toolkit::controls::Radio;
using toolkit::core::ToggleGroup;
using toolkit::core::ToolkitControl;
using toolkit_test::FakeTextRenderer;

namespace {

// Three 20 x 20 radios in a row at x 0, 30 and 60 (not yet on the stage).
class RadioTest : public toolkit_test::ToolkitTest {
protected:
    std::vector<Ref<Radio>> radios;
    // Outlives the radios' listeners, which still hear the stage's disposal.
    std::vector<std::string> log;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        ToolkitControl::defaultTextRendererFactory = [] { return make<FakeTextRenderer>(); };
        for (int i = 0; i < 3; ++i) {
            auto radio = make<Radio>();
            // The skin gives the radio its 20 x 20 touch area; the steps of 30 keep the areas
            // apart.
            radio->setDefaultSkin(make<Quad>(20, 20));
            radio->setX(30.0 * i);
            radios.push_back(radio);
        }
    }

    void TearDown() override
    {
        // The factory is static, so it is cleared here lest it carry over into other tests.
        ToolkitControl::defaultTextRendererFactory = nullptr;
        ToolkitTest::TearDown();
    }

    void addAll()
    {
        for (auto& radio : radios)
            stage().addChild(radio);
        frame();
    }

    // Touches the middle of a radio that lies directly on the stage at y 0. Began and ended each
    // get their own frame, so the radio handles the press before the release.
    void tap(const Radio& radio)
    {
        engine->touchProcessor()->enqueue(0, TouchPhase::BEGAN, radio.x() + 10, 10);
        frame();
        engine->touchProcessor()->enqueue(0, TouchPhase::ENDED, radio.x() + 10, 10);
        frame();
    }

    std::vector<bool> selection() const
    {
        std::vector<bool> result;
        for (auto& radio : radios)
            result.push_back(radio->isSelected());
        return result;
    }

    static ToggleGroup& defaultGroup() { return Radio::defaultRadioGroup(); }
};

}

TEST_F(RadioTest, RadiosWithoutAGroupJoinTheDefaultGroupOnTheStage)
{
    EXPECT_EQ(radios[0]->toggleGroup(), nullptr);
    addAll();
    EXPECT_EQ(defaultGroup().numItems(), 3);
    for (auto& radio : radios)
        EXPECT_EQ(radio->toggleGroup(), &defaultGroup());
    // The first item to join an empty group becomes selected without a tap.
    EXPECT_EQ(selection(), (std::vector<bool> { true, false, false }));
    EXPECT_TRUE(radios[0]->isToggle());
}

TEST_F(RadioTest, TappingSelectsOneAndTappingTheSelectedOneKeepsIt)
{
    addAll();
    tap(*radios[2]);
    EXPECT_EQ(selection(), (std::vector<bool> { false, false, true }));
    EXPECT_EQ(defaultGroup().selectedIndex(), 2);

    for (const char* type : { Event::TRIGGERED, Event::CHANGE }) {
        std::string name = type;
        radios[2]->addEventListener(type, Listener::fn([this, name] { log.push_back(name); }));
    }
    tap(*radios[2]);
    EXPECT_EQ(selection(), (std::vector<bool> { false, false, true }));
    // The tap first toggles the selected radio off, then the group selects it again: one trigger
    // and two changes, with the same selection at the end.
    EXPECT_EQ(log, (std::vector<std::string> { "triggered", "change", "change" }));
}

TEST_F(RadioTest, IsToggleCannotBeSet)
{
    // Even true is refused, although it would change nothing.
    for (bool value : { true, false }) {
        try {
            radios[0]->setIsToggle(value);
            FAIL() << "no error";
        } catch (const runtime::IllegalOperationError& e) {
            EXPECT_STREQ(e.what(), "Radio isToggle must always be true.");
        }
    }
    EXPECT_TRUE(radios[0]->isToggle());
}

TEST_F(RadioTest, ARadioGivenItsOwnGroupNeverJoinsTheDefaultOne)
{
    auto group = make<ToggleGroup>();
    // Set before the radio reaches the stage, so it already has a group when the default one would
    // take it in.
    radios[1]->setToggleGroup(group.get());
    addAll();
    EXPECT_EQ(radios[1]->toggleGroup(), group.get());
    EXPECT_FALSE(defaultGroup().hasItem(radios[1].get()));
    EXPECT_TRUE(radios[1]->isSelected());
    // Two radios are selected because each group keeps its own selection: radio 1 is alone in its
    // group, radio 0 is first in the default one.
    EXPECT_EQ(selection(), (std::vector<bool> { true, true, false }));

    radios[1]->removeFromParent();
    EXPECT_EQ(radios[1]->toggleGroup(), group.get());

    // A group that goes away is no longer named.
    group.reset();
    EXPECT_EQ(radios[1]->toggleGroup(), nullptr);
}

TEST_F(RadioTest, ANullGroupMeansTheDefaultGroupOnlyOnTheStage)
{
    auto group = make<ToggleGroup>();
    radios[0]->setToggleGroup(group.get());
    // Off the stage null means no group at all; on the stage, further down, it means the default
    // group.
    radios[0]->setToggleGroup(nullptr);
    EXPECT_EQ(radios[0]->toggleGroup(), nullptr);
    EXPECT_FALSE(group->hasItem(radios[0].get()));

    stage().addChild(radios[0]);
    ASSERT_TRUE(defaultGroup().hasItem(radios[0].get()));
    // Leaving the default group for another one on the stage does not rejoin the default.
    radios[0]->setToggleGroup(group.get());
    EXPECT_FALSE(defaultGroup().hasItem(radios[0].get()));
    EXPECT_TRUE(group->hasItem(radios[0].get()));
    radios[0]->setToggleGroup(nullptr);
    EXPECT_EQ(radios[0]->toggleGroup(), &defaultGroup());
    EXPECT_TRUE(defaultGroup().hasItem(radios[0].get()));
}

TEST_F(RadioTest, ARadioLeavingTheStageStaysInTheDefaultGroupAtItsEnd)
{
    addAll();
    radios[0]->removeFromParent();
    EXPECT_EQ(radios[0]->toggleGroup(), &defaultGroup());
    ASSERT_EQ(defaultGroup().numItems(), 3);
    // The selection passed on when the first radio left; it came back deselected, last.
    EXPECT_EQ(selection(), (std::vector<bool> { false, true, false }));
    // The group's order is now radios 1, 2, 0, so index 2 names the first radio.
    defaultGroup().setSelectedIndex(2);
    EXPECT_TRUE(radios[0]->isSelected());
}

TEST_F(RadioTest, DisposingARadioEmptiesTheDefaultGroupSelectionAndDisposesItsDefaultSkins)
{
    addAll();
    auto offStage = make<Radio>();
    // A short visit to the stage is enough to join the default group and stay in it.
    stage().addChild(offStage);
    offStage->removeFromParent();
    ASSERT_TRUE(defaultGroup().hasItem(offStage.get()));

    auto skin = radios[0]->defaultSkin();
    auto selectedSkin = make<Quad>(20, 20);
    radios[0]->setDefaultSelectedSkin(selectedSkin);
    // Disposing a display object drops its listeners, so a missing probe afterwards shows that the
    // skin was disposed. The local references keep both skins alive for the question.
    auto probe = Listener::fn([] {});
    skin->addEventListener("probe", probe);
    selectedSkin->addEventListener("probe", probe);
    radios[0]->removeFromParent();
    radios[0]->dispose();

    EXPECT_FALSE(skin->hasEventListener("probe"));
    EXPECT_FALSE(selectedSkin->hasEventListener("probe"));
    EXPECT_EQ(radios[0]->defaultSkin(), nullptr);
    EXPECT_EQ(radios[0]->defaultSelectedSkin(), nullptr);

    // The selection had passed to radio 1 when the first one left; the disposal clears it instead
    // of passing it on. It also drops the other off-stage radio, while the two on the stage stay
    // in the group.
    EXPECT_EQ(defaultGroup().selectedIndex(), -1);
    ASSERT_EQ(defaultGroup().numItems(), 2);
    EXPECT_TRUE(defaultGroup().hasItem(radios[1].get()));
    EXPECT_TRUE(defaultGroup().hasItem(radios[2].get()));
    EXPECT_FALSE(defaultGroup().hasItem(offStage.get()));
    EXPECT_EQ(offStage->toggleGroup(), nullptr);
    EXPECT_FALSE(radios[1]->isSelected());
    EXPECT_FALSE(radios[2]->isSelected());
}
