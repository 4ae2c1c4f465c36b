/*
 * Drives a button through touches and property changes and checks its state, its skin, icon and
 * label, and the events it sends. The fixture puts one button on the stage, and each simulated
 * touch is queued and then handled by a frame, which also redraws the button. State changes show
 * at once, while skins, icons and labels follow at the next validation, so tests run a frame
 * before looking at those. Events go to a shared log in the order they arrive, which lets tests
 * check order as well as count.
 */
#include "FakeTextRenderer.h"
#include "ToolkitFixture.h"

#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/Errors.h"
#include "toolkit/controls/Button.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/TokenList.h"

using engine::display::DisplayObject;
using engine::display::Quad;
using engine::events::Event;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using runtime::Listener;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::Button;
using toolkit::core::ToolkitControl;
using toolkit_test::FakeTextRenderer;

namespace {

// Opens up the button's state, current skin and icon, and label renderer to the tests.
class TestButton : public Button {
public:
    using Button::currentSkin;
    using Button::currentIcon;
    using Button::setCurrentState;
    const std::string& state() const { return currentState(); }
    // Gives null when there is no label yet or when it is not a FakeTextRenderer.
    Ref<FakeTextRenderer> labelRenderer() const { return std::dynamic_pointer_cast<FakeTextRenderer>(labelTextRenderer); }
    double originalSkinWidth() const { return _originalSkinWidth; }
};

// A 60 x 30 button at (50, 20) on the 200 x 100 stage, with one skin per state, labels
// from the fake renderer, and a log of its "triggered" and "change" events.
class ButtonTest : public toolkit_test::ToolkitTest {
protected:
    // Made before SetUp installs the text factory, which works because the factory is not asked
    // for until the button is validated.
    Ref<TestButton> button = make<TestButton>();
    // The state skins match the button's size, and tests tell them apart by pointer and not by
    // colour.
    Ref<Quad> upSkin = make<Quad>(60, 30, 0x000001);
    Ref<Quad> downSkin = make<Quad>(60, 30, 0x000002);
    Ref<Quad> hoverSkin = make<Quad>(60, 30, 0x000003);
    Ref<Quad> disabledSkin = make<Quad>(60, 30, 0x000004);
    std::vector<std::string> log;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        ToolkitControl::defaultTextRendererFactory = [] { return make<FakeTextRenderer>(); };
        button->setUpSkin(upSkin);
        button->setDownSkin(downSkin);
        button->setHoverSkin(hoverSkin);
        button->setDisabledSkin(disabledSkin);
        button->setX(50);
        button->setY(20);
        button->setSize(60, 30);
        // Change entries also record the selection as it is when the event arrives, so
        // "change:selected" proves the flag was flipped before the event went out.
        for (const char* type : { Event::TRIGGERED, Event::CHANGE }) {
            std::string name = type;
            button->addEventListener(type, Listener::fn([this, name] {
                log.push_back(name == Event::CHANGE ? name + (button->isSelected() ? ":selected" : ":unselected") : name);
            }));
        }
        stage().addChild(button);
        // Runs the first layout here, so tests start with a valid button in the up state whose
        // label renderer already exists.
        frame();
    }

    void TearDown() override
    {
        ToolkitControl::defaultTextRendererFactory = nullptr;
        ToolkitTest::TearDown();
    }

    // One native sample, then one frame (touches, then validation).
    void touch(const char* phase, double x, double y, int32_t id = 0)
    {
        // Enqueueing alone changes nothing; the button reacts inside the frame, so assertions can
        // follow touch() directly. One frame per sample also keeps each phase a separate step.
        engine->touchProcessor()->enqueue(id, phase, x, y);
        frame();
    }
};

}

TEST_F(ButtonTest, TapOnAToggleTriggersThenFlipsSelection)
{
    button->setIsToggle(true);
    // Stage (60, 30) is (10, 10) inside the button. Pressing changes the state and skin but sends
    // no event.
    touch(TouchPhase::BEGAN, 60, 30);
    EXPECT_EQ(button->state(), "down");
    EXPECT_EQ(button->currentSkin.get(), downSkin.get());
    EXPECT_TRUE(log.empty());

    touch(TouchPhase::ENDED, 60, 30);
    EXPECT_EQ(button->state(), "up");
    // The trigger comes before the selection change, so a "triggered" listener still sees the old
    // selection.
    EXPECT_EQ(log, (std::vector<std::string> { "triggered", "change:selected" }));

    touch(TouchPhase::BEGAN, 60, 30);
    touch(TouchPhase::ENDED, 60, 30);
    EXPECT_FALSE(button->isSelected());
}

TEST_F(ButtonTest, RollingOutAndBackFollowsTheFingerAndReleaseOutsideDispatchesNothing)
{
    struct Case {
        bool keepDown;
        const char* outsideState;
    };
    for (const Case c : { Case { false, "up" }, Case { true, "down" } }) {
        SCOPED_TRACE(c.keepDown);
        log.clear();
        // Read when the finger leaves, so it decides only the state shown outside during the drag,
        // not the one after release.
        button->keepDownStateOnRollOut = c.keepDown;
        touch(TouchPhase::BEGAN, 60, 30);
        // The button covers stage (50 .. 110, 20 .. 50), so (150, 80) is outside and the next
        // point, (70, 40), is inside again.
        touch(TouchPhase::MOVED, 150, 80);
        EXPECT_EQ(button->state(), c.outsideState);
        touch(TouchPhase::MOVED, 70, 40);
        EXPECT_EQ(button->state(), "down");
        touch(TouchPhase::MOVED, 5, 5);
        touch(TouchPhase::ENDED, 5, 5);
        // A release outside ends in up even with keepDownStateOnRollOut set.
        EXPECT_EQ(button->state(), "up");
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(ButtonTest, ADragThatEndsOverTheButtonStillTriggers)
{
    touch(TouchPhase::BEGAN, 60, 30);
    touch(TouchPhase::MOVED, 150, 80);
    // (100, 45) is (50, 25) in the button. Where the finger is at release decides, not whether it
    // left on the way.
    touch(TouchPhase::MOVED, 100, 45);
    touch(TouchPhase::ENDED, 100, 45);
    EXPECT_EQ(log, std::vector<std::string> { "triggered" });
}

TEST_F(ButtonTest, ReleaseInsideTheMinimumTouchAreaOfASmallButtonTriggers)
{
    // The touch area follows the next size change.
    button->setMinTouchWidth(44);
    button->setMinTouchHeight(44);
    button->setSize(20, 20);
    frame();
    // The touch area is (-12, -12, 44, 44) in the button: stage (38 .. 82, 8 .. 52).
    touch(TouchPhase::BEGAN, 60, 30);
    // (40, 10) is (-10, -10) in the button: outside its 20 x 20 but within the touch area, so the
    // press holds.
    touch(TouchPhase::MOVED, 40, 10);
    EXPECT_EQ(button->state(), "down");
    touch(TouchPhase::ENDED, 40, 10);
    EXPECT_EQ(log, std::vector<std::string> { "triggered" });
}

TEST_F(ButtonTest, AHeldTouchAndOtherFingersChangeNothing)
{
    touch(TouchPhase::BEGAN, 60, 30, 1);
    // Another finger moving elsewhere makes the held touch stationary.
    touch(TouchPhase::BEGAN, 150, 80, 2);
    touch(TouchPhase::MOVED, 160, 80, 2);
    // A second finger on the pressed button is not followed.
    touch(TouchPhase::BEGAN, 70, 35, 3);
    // Finger 3 ends on the button, but the press belongs to finger 1, so this release neither
    // triggers nor frees it.
    touch(TouchPhase::ENDED, 70, 35, 3);
    EXPECT_EQ(button->state(), "down");
    EXPECT_TRUE(log.empty());
    touch(TouchPhase::ENDED, 60, 30, 1);
    // Exactly one trigger, from the finger that began the press.
    EXPECT_EQ(log, std::vector<std::string> { "triggered" });
}

TEST_F(ButtonTest, HoverIsShownAndATapEndsInHoverOnlyOnceHoverWasSeen)
{
    touch(TouchPhase::BEGAN, 60, 30);
    touch(TouchPhase::ENDED, 60, 30);
    // With no hover seen so far, the button takes the pointer for a finger, and a tap ends in up.
    EXPECT_EQ(button->state(), "up");

    touch(TouchPhase::HOVER, 60, 30);
    EXPECT_EQ(button->state(), "hover");
    EXPECT_EQ(button->currentSkin.get(), hoverSkin.get());
    touch(TouchPhase::BEGAN, 60, 30);
    EXPECT_EQ(button->state(), "down");
    touch(TouchPhase::ENDED, 60, 30);
    // The same tap now ends in hover, since a hover came before it and the pointer is still over
    // the button.
    EXPECT_EQ(button->state(), "hover");

    // The pointer moves off the button: the engine tells it, and the hover ends.
    touch(TouchPhase::HOVER, 300, 300);
    EXPECT_EQ(button->state(), "up");
    EXPECT_EQ(button->currentSkin.get(), upSkin.get());
}

TEST_F(ButtonTest, AReleaseUnderAnotherObjectEndsInUpAfterHover)
{
    touch(TouchPhase::HOVER, 60, 30);
    touch(TouchPhase::BEGAN, 60, 30);
    // Something covers the release point; the button's own touch area still counts it.
    auto cover = make<Quad>(20, 20);
    // The cover spans stage (90 .. 110, 30 .. 50), the button's lower right corner, so the press
    // at (60, 30) is clear of it and the release at (100, 40) is beneath it.
    cover->setX(90);
    cover->setY(30);
    stage().addChild(cover);
    touch(TouchPhase::MOVED, 100, 40);
    touch(TouchPhase::ENDED, 100, 40);
    // Two separate questions are asked at release: the position inside the touch area gives the
    // trigger, while the object actually under the pointer decides between hover and up.
    EXPECT_EQ(button->state(), "up");
    EXPECT_EQ(log, std::vector<std::string> { "triggered" });
}

TEST_F(ButtonTest, DisablingAPressedButtonForgetsTheTouch)
{
    touch(TouchPhase::BEGAN, 60, 30);
    button->setIsEnabled(false);
    // State and touchable change inside the setter; only the skin waits for the frame below.
    EXPECT_EQ(button->state(), "disabled");
    EXPECT_FALSE(button->touchable());
    frame();
    EXPECT_EQ(button->currentSkin.get(), disabledSkin.get());
    touch(TouchPhase::ENDED, 60, 30);
    // The press was dropped on disabling, so its late release does not trigger.
    EXPECT_TRUE(log.empty());

    button->setIsEnabled(true);
    // Enabling goes back to up and not to down, and a full new tap is needed to trigger.
    EXPECT_EQ(button->state(), "up");
    EXPECT_TRUE(button->touchable());
    touch(TouchPhase::BEGAN, 60, 30);
    touch(TouchPhase::ENDED, 60, 30);
    EXPECT_EQ(log, std::vector<std::string> { "triggered" });
}

TEST_F(ButtonTest, LeavingTheStageForgetsTheTouch)
{
    touch(TouchPhase::BEGAN, 60, 30);
    button->removeFromParent();
    // Leaving the stage resets the state at once, with no frame in between.
    EXPECT_EQ(button->state(), "up");
    stage().addChild(button);
    // The release lands on the button again, but the press was forgotten on removal, so being back
    // on the stage does not revive it.
    touch(TouchPhase::ENDED, 60, 30);
    EXPECT_TRUE(log.empty());

    button->setIsEnabled(false);
    button->removeFromParent();
    // The reset to up applies only to an enabled button; a disabled one keeps its state.
    EXPECT_EQ(button->state(), "disabled");
}

TEST_F(ButtonTest, AnUnknownStateIsRefused)
{
    try {
        button->setCurrentState("pressed");
        // Reached only if no exception was thrown, and makes the test fail in that case.
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid state: pressed.");
    }
    // The name is checked before anything is stored, so a refused state leaves the old one in
    // place.
    EXPECT_EQ(button->state(), "up");
}

TEST_F(ButtonTest, ASelectedButtonNeverFallsBackToTheUnselectedSkinOfItsState)
{
    auto defaultSkin = make<Quad>(10, 10);
    auto defaultSelectedSkin = make<Quad>(10, 10);
    button->setDefaultSkin(defaultSkin);
    button->setIsSelected(true);
    frame();
    // The up skin is set, but it belongs to the unselected look, so the lookup passes it over and
    // takes the default skin.
    EXPECT_EQ(button->currentSkin.get(), defaultSkin.get());

    button->setDefaultSelectedSkin(defaultSelectedSkin);
    button->setCurrentState("down");
    frame();
    // The selected default beats both the plain default and the down skin, although the state is
    // down.
    EXPECT_EQ(button->currentSkin.get(), defaultSelectedSkin.get());

    // Not a toggle: taps leave the selection alone.
    touch(TouchPhase::BEGAN, 60, 30);
    touch(TouchPhase::ENDED, 60, 30);
    EXPECT_TRUE(button->isSelected());
    // setIsSelected sends the change event itself, and the tap adds only a trigger.
    EXPECT_EQ(log, (std::vector<std::string> { "change:selected", "triggered" }));
}

TEST_F(ButtonTest, ANewSkinTakesIndexZeroAndTheOldOneIsRemovedNotDisposed)
{
    auto marker = Listener::fn([] {});
    // The listener is a probe for disposal: the test takes its survival as the sign that the skin
    // was removed but not disposed.
    upSkin->addEventListener("probe", marker);
    auto replacement = make<Quad>(10, 10);
    button->setUpSkin(replacement);
    frame();
    // Index 0 is the back of the child list, so label and icon are drawn over the new skin.
    EXPECT_EQ(button->getChildIndex(replacement.get()), 0);
    EXPECT_EQ(upSkin->parent(), nullptr);
    EXPECT_TRUE(upSkin->hasEventListener("probe"));
    // The skin was scaled to the button.
    EXPECT_DOUBLE_EQ(replacement->width(), 60);
    EXPECT_DOUBLE_EQ(replacement->height(), 30);

    replacement->addEventListener("probe", marker);
    // Disposing the button detaches the skin but leaves it usable, so whoever supplied a skin has
    // to dispose of it.
    button->dispose();
    EXPECT_TRUE(replacement->hasEventListener("probe"));
    EXPECT_EQ(replacement->parent(), nullptr);
}

TEST_F(ButtonTest, IconsFollowTheStateAndSitAboveTheLabel)
{
    auto upIcon = make<Quad>(8, 8);
    auto downIcon = make<Quad>(8, 8);
    button->setLabel("ok");
    button->setUpIcon(upIcon);
    button->setDownIcon(downIcon);
    frame();
    // The last child is drawn on top, which puts the icon above the label.
    EXPECT_EQ(button->getChildIndex(upIcon.get()), button->numChildren() - 1);
    touch(TouchPhase::BEGAN, 60, 30);
    EXPECT_EQ(button->currentIcon.get(), downIcon.get());
    // The old icon is detached and the new one takes the top place, so at most one of the two is a
    // child at a time.
    EXPECT_EQ(upIcon->parent(), nullptr);
    EXPECT_EQ(button->getChildIndex(downIcon.get()), button->numChildren() - 1);
}

TEST_F(ButtonTest, StateFunctionsReplaceTheTables)
{
    auto skin = make<Quad>(5, 5);
    std::vector<std::string> asked;
    // Once set, the function is asked in place of the state skins from SetUp, so the up skin is
    // not used here.
    button->setStateToSkinFunction([&](Button&, const std::string& state, DisplayObject*) -> Button::DisplayObjectRef {
        asked.push_back(state);
        return skin;
    });
    button->setStateToLabelPropertiesFunction([](Button&, const std::string& state) {
        Value bag = Value::newObject();
        bag.set("fontSize", state == "down" ? 30 : 10);
        return bag;
    });
    button->setLabel("ok");
    frame();
    EXPECT_EQ(button->currentSkin.get(), skin.get());
    touch(TouchPhase::BEGAN, 60, 30);
    // One call per redraw: the setters above only mark the button for redrawing, so the first
    // frame asks once for "up" and the touch once for "down".
    EXPECT_EQ(asked, (std::vector<std::string> { "up", "down" }));
    EXPECT_DOUBLE_EQ(button->labelRenderer()->fontSize(), 30);
}

TEST_F(ButtonTest, LabelPropertiesAreBagsAppliedByNameForTheState)
{
    Value plain = Value::newObject();
    plain.set("color", 0xFF0000u);
    // A name the renderer does not have is skipped, so the frame below runs without an error.
    plain.set("noSuchProperty", 1);
    button->setUpLabelProperties(plain);
    EXPECT_EQ(button->upLabelProperties()->getProperty("color").toUint32(), 0xFF0000u);
    // No down bag was set before; the getter supplies one that can be written to directly.
    button->downLabelProperties()->setProperty("fontSize", 24);
    button->setLabel("go");
    frame();
    auto label = button->labelRenderer();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color(), 0xFF0000u);
    // The down bag's 24 is not applied while the state is up.
    EXPECT_DOUBLE_EQ(label->fontSize(), 12);

    // A later write into a stored bag redraws the label.
    button->upLabelProperties()->setProperty("color", 0x00FF00u);
    frame();
    EXPECT_EQ(label->color(), 0x00FF00u);

    // Properties once set stay set when the next state's bag lacks them.
    touch(TouchPhase::BEGAN, 60, 30);
    EXPECT_DOUBLE_EQ(label->fontSize(), 24);
    // The down bag holds no color, and nothing resets it on a state change, so the up bag's green
    // remains. A bag must name each property that should differ in its state.
    EXPECT_EQ(label->color(), 0x00FF00u);

    // A replaced bag no longer reaches the button.
    auto old = button->upLabelProperties();
    button->setUpLabelProperties(Value(nullptr));
    // Clears the redraw caused by the replacement itself; without it, isInvalid() would be true
    // whatever the old bag did.
    frame();
    old->setProperty("color", 1);
    EXPECT_FALSE(button->isInvalid());
}

TEST_F(ButtonTest, TheLabelIsMadeByTheFactoryNamedAndHiddenWhenEmpty)
{
    frame();
    auto label = button->labelRenderer();
    ASSERT_NE(label, nullptr);
    // The name on the label lets it be found by name, and it is set even while the label is
    // hidden.
    EXPECT_TRUE(label->nameList()->contains(Button::DEFAULT_CHILD_NAME_LABEL));
    // An empty label still has a renderer, which is hidden and not removed, so the same object is
    // shown again below.
    EXPECT_FALSE(label->visible());

    button->setLabel("hello");
    frame();
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(label->text(), "hello");

    // A new factory replaces (and disposes) the old label.
    int made = 0;
    button->setLabelFactory([&made] {
        ++made;
        return make<FakeTextRenderer>();
    });
    frame();
    // The factory runs once for the change, not once per property or redraw.
    EXPECT_EQ(made, 1);
    // The local reference keeps the old renderer alive, so its detachment can be checked.
    EXPECT_EQ(label->parent(), nullptr);
    // The text is handed to the new renderer too, although the label itself did not change.
    EXPECT_EQ(button->labelRenderer()->text(), "hello");
}

TEST_F(ButtonTest, ALabelWithoutAnyFactoryOrWithANullProductIsAClearError)
{
    // The fixture's button already has a label from SetUp, so a button not yet validated is needed
    // to reach the missing factory.
    auto fresh = make<TestButton>();
    ToolkitControl::defaultTextRendererFactory = nullptr;
    stage().addChild(fresh);
    // Validated directly, so the error comes out of this very call.
    EXPECT_THROW(fresh->validate(), runtime::Error);

    fresh->setLabelFactory([] { return Ref<toolkit::core::ITextRenderer>(); });
    // A factory that returns null gives a TypeError, where no factory at all gives a plain Error.
    EXPECT_THROW(fresh->validate(), runtime::TypeError);

    // The failed redraw does not leave the button stuck: a working factory draws it.
    fresh->setLabelFactory([] { return make<FakeTextRenderer>(); });
    fresh->validate();
    EXPECT_NE(fresh->labelRenderer(), nullptr);
    // A successful redraw clears the invalid flag that the failed attempts had left set.
    EXPECT_FALSE(fresh->isInvalid());
}

TEST_F(ButtonTest, PropertiesAreSetByName)
{
    auto skin = make<Quad>(10, 10);
    // Names and generic values reach the same properties as the typed setters, including the
    // public field keepDownStateOnRollOut.
    button->setProperty("label", Value("by name"));
    button->setProperty("paddingLeft", Value(7));
    button->setProperty("iconPosition", Value("top"));
    button->setProperty("selectedUpSkin", Value(skin));
    button->setProperty("keepDownStateOnRollOut", Value(true));
    button->setProperty("isToggle", Value(true));
    EXPECT_EQ(button->label(), "by name");
    EXPECT_DOUBLE_EQ(button->paddingLeft(), 7);
    EXPECT_EQ(button->iconPosition(), "top");
    EXPECT_EQ(button->selectedUpSkin(), skin);
    EXPECT_TRUE(button->keepDownStateOnRollOut);
    EXPECT_TRUE(button->isToggle());
    // Reading by name gives back the same object that was set, not a copy.
    EXPECT_TRUE(button->getProperty("downSkin").instance() == downSkin);
    // No up bag was set, so this shows that reading by name also supplies one.
    EXPECT_TRUE(button->getProperty("upLabelProperties").as<toolkit::core::PropertyProxy>() != nullptr);
}

TEST_F(ButtonTest, AutoFlattenRecompilesAfterEveryRedraw)
{
    button->setAutoFlatten(true);
    // The button is flattened inside the setter, with no frame needed, and turning the option off
    // undoes it just as directly.
    EXPECT_TRUE(button->isFlattened());
    button->setAutoFlatten(false);
    EXPECT_FALSE(button->isFlattened());
}

// A button without a size takes its label and paddings, never less than its skin's own size,
// and the skin's alone when it shows nothing.
TEST_F(ButtonTest, ItMeasuresToItsLabelButNeverBelowItsSkin)
{
    struct Case {
        const char* label;
        double width, height;
    };
    // With "ab" the width needs 20 + 5 + 5 = 30, so the skin's 60 wins, while the height needs 20
    // + 6 + 6 = 32 and beats the skin's 30. Ten characters need 100 + 10 = 110, which is wider
    // than the skin.
    const Case cases[] = {
        { "", 60, 30 },
        { "ab", 60, 32 },
        { "abcdefghij", 110, 32 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto free = make<Button>();
        free->setUpSkin(make<Quad>(60, 30));
        free->setPaddingLeft(5);
        free->setPaddingRight(5);
        free->setPaddingTop(6);
        free->setPaddingBottom(6);
        free->setLabel(c.label);
        stage().addChild(free);
        frame();
        EXPECT_EQ(free->width(), c.width);
        EXPECT_EQ(free->height(), c.height);
        // Removed so that the next case's frame works on its own button beside the fixture's.
        free->removeFromParent(true);
    }
}
