/*
 * Exercises a list item renderer by handing it items and an owning list, running frames so that it
 * validates, and then reading its label, icon, accessory, position or state. Fixed text metrics
 * and a renderer of 200 x 40 let the expected positions be worked out by hand. Presses are
 * simulated touches followed by frames and by simulated seconds, because the pressed look depends
 * on a timer. The list acts purely as owner: it supplies selectability and scroll events, while
 * the renderer itself sits directly on the stage.
 */
#include "FakeTextRenderer.h"
#include "ScrollingFixture.h"

#include "engine/AllocationCounter.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/ImageLoader.h"
#include "toolkit/controls/List.h"
#include "toolkit/controls/renderers/DefaultListItemRenderer.h"
#include "toolkit/core/ITextRenderer.h"

using engine::display::DisplayObject;
using engine::display::Quad;
using engine::events::Event;
using engine::events::TouchPhase;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::Button;
using toolkit::controls::ImageLoader;
using toolkit::controls::List;
using toolkit::controls::renderers::DefaultListItemRenderer;
using toolkit::core::ToolkitControl;
using toolkit_test::FakeTextRenderer;

namespace {

// Republishes inherited members with using-declarations so the tests can read them directly.
// labelObject() dereferences the label's text renderer, so call it after a frame has validated an
// item that has a label.
class TestRenderer : public DefaultListItemRenderer {
public:
    using DefaultListItemRenderer::accessory;
    using DefaultListItemRenderer::accessoryLabel;
    using DefaultListItemRenderer::currentIcon;
    using DefaultListItemRenderer::handleOwnerScroll;
    using DefaultListItemRenderer::labelTextRenderer;
    DisplayObject* labelObject() const { return labelTextRenderer->displayObject(); }
};

// A renderer 200 x 40 at the origin, owned by a (selectable) list; labels from the fake
// text renderer: 10 units a character, 20 high.
class DefaultListItemRendererTest : public toolkit_test::ScrollingTest {
protected:
    // The list is kept here because setOwner() receives a raw pointer; the fixture holds the
    // reference that keeps it alive during a test.
    Ref<List> list = make<List>();
    Ref<TestRenderer> renderer = make<TestRenderer>();

    ToolkitControl::TextRendererFactory mSavedFactory;

    void SetUp() override
    {
        // The base set-up runs before the stage is used, and the fake factory goes in before the
        // first frame, so that the labels measured in that frame come from the fake.
        ScrollingTest::SetUp();
        mSavedFactory = ToolkitControl::defaultTextRendererFactory;
        ToolkitControl::defaultTextRendererFactory = [] { return make<FakeTextRenderer>(); };
        renderer->setDefaultSkin(make<Quad>(200, 40, 0x000001));
        renderer->setSize(200, 40);
        stage().addChild(renderer);
    }

    void TearDown() override
    {
        // The factory is static and shared by all controls, so it is put back; otherwise later
        // tests in the same process would still get fake labels.
        ToolkitControl::defaultTextRendererFactory = mSavedFactory;
        ScrollingTest::TearDown();
    }

    // Data and owner are both set before the one frame runs, so a single validation sees them
    // together. Tests call it again on the same renderer to check what happens when an item is
    // replaced.
    void show(const Value& item)
    {
        renderer->setData(item);
        renderer->setOwner(list.get());
        frames(1);
    }

    static Value object(std::initializer_list<std::pair<const char*, Value>> fields)
    {
        Value o = Value::newObject();
        for (const auto& [key, value] : fields)
            o.set(key, value);
        return o;
    }
};

}

TEST_F(DefaultListItemRendererTest, LabelResolution)
{
    struct Case {
        Value item;
        std::string label;
    };
    // A plain value is turned into text (42 gives "42"), but a label field counts when it holds a
    // string: the number 5 inside an object gives no text. Null gives no text either.
    const Case cases[] = {
        { object({ { "label", "A" } }), "A" },
        { Value("text"), "text" },
        { Value(42), "42" },
        { Value::null(), "" },
        { object({ { "label", 5 } }), "" },
    };
    for (const Case& c : cases) {
        show(c.item);
        EXPECT_EQ(renderer->label(), c.label) << c.item.toString();
    }
    // A label function takes the place of the field lookup, so "B" becomes "B!".
    renderer->setLabelFunction([](const Value& item) { return Value(item["label"].toString() + "!"); });
    show(object({ { "label", "B" } }));
    EXPECT_EQ(renderer->label(), "B!");
    // A renderer that has not been given a place in a list reports index -1.
    EXPECT_EQ(make<TestRenderer>()->index(), -1);
}

TEST_F(DefaultListItemRendererTest, IconSourceWinsAndTheLoaderIsReused)
{
    auto texture = engine::textures::Texture::fromColor(8, 8, 0xFFFF0000);
    auto other = engine::textures::Texture::fromColor(6, 6, 0xFF00FF00);
    auto quadIcon = make<Quad>(5, 5);
    // Both an icon source and a ready icon are present, so this shows which one takes precedence:
    // the source, displayed through a loader.
    show(object({ { "label", "A" }, { "iconSource", Value(texture) }, { "icon", Value(quadIcon) } }));
    Ref<ImageLoader> loader = renderer->iconLoader();
    ASSERT_TRUE(loader);
    EXPECT_EQ(renderer->currentIcon, loader);
    show(object({ { "label", "B" }, { "iconSource", Value(other) } }));
    // The loader is the same object although the texture changed; scrolling through items with
    // icon sources does not build a new loader for each one.
    EXPECT_EQ(renderer->iconLoader(), loader);
    show(object({ { "label", "C" }, { "icon", Value(quadIcon) } }));
    // Without an icon source the loader is let go and the item's own display object becomes the
    // icon.
    EXPECT_FALSE(renderer->iconLoader());
    EXPECT_EQ(renderer->currentIcon, quadIcon);
}

TEST_F(DefaultListItemRendererTest, AccessoryFromASourceSitsRightOfTheLabel)
{
    auto texture = engine::textures::Texture::fromColor(10, 10, 0xFFFF0000);
    renderer->setGap(4);
    show(object({ { "label", "A" }, { "accessorySource", Value(texture) } }));
    auto accessory = renderer->currentAccessory();
    ASSERT_TRUE(std::dynamic_pointer_cast<ImageLoader>(accessory));
    // The loader was created during the frame in show(); another frame passes before positions are
    // compared.
    frames(1);
    DisplayObject* label = renderer->labelObject();
    EXPECT_EQ(accessory->x(), label->x() + label->width() + 4);
    EXPECT_EQ(accessory->y(), (40 - accessory->height()) / 2);
}

TEST_F(DefaultListItemRendererTest, InfiniteAccessoryGapPushesToTheEdges)
{
    renderer->setPaddingLeft(6);
    renderer->setPaddingRight(8);
    renderer->setAccessoryGap(std::numeric_limits<double>::infinity());
    show(object({ { "label", "AB" }, { "accessoryLabel", "xyz" } }));
    ASSERT_TRUE(renderer->accessoryLabel);
    auto accessory = renderer->currentAccessory();
    // An infinite gap takes up all the spare width. The label stays at the left padding, 6, and
    // the accessory, 3 characters or 30 wide, ends at 200 - 8 = 192.
    EXPECT_EQ(renderer->labelObject()->x(), 6);
    EXPECT_EQ(accessory->x() + accessory->width(), 200 - 8);
}

TEST_F(DefaultListItemRendererTest, ManualAccessoryIsPlacedAtThePaddingsPlusItsOffsets)
{
    renderer->setPaddingLeft(3);
    renderer->setPaddingTop(2);
    renderer->setAccessoryPosition("manual");
    renderer->setAccessoryOffsetX(10);
    renderer->setAccessoryOffsetY(1);
    auto accessory = make<Quad>(30, 10);
    show(object({ { "label", "A" }, { "accessory", Value(accessory) } }));
    // Manual placement ignores the label: x is 3 + 10 and y is 2 + 1.
    EXPECT_EQ(accessory->x(), 13);
    EXPECT_EQ(accessory->y(), 3);
}

TEST_F(DefaultListItemRendererTest, PositionRelativeToOthersByPosition)
{
    // Label, gap and accessory are centred as one group. Side by side they take 20 + 5 + 30 = 55,
    // so the group starts at (200 - 55) / 2 = 72.5; stacked they take 20 + 5 + 10 = 35 and start
    // at (40 - 35) / 2 = 2.5. Below the label the accessory is therefore at 2.5 + 20 + 5 = 27.5.
    // On the other axis it is centred alone, at 15 or 85.
    struct Case {
        const char* position;
        double x;
        double y;
    };
    // Label "AB" (20 x 20) centred in 200 x 40 at (90, 10); an accessory 30 x 10, gap 5.
    for (const Case& c : { Case { "right", 72.5 + 20 + 5, 15 }, Case { "left", 72.5, 15 }, Case { "top", 85, 2.5 },
             Case { "bottom", 85, 27.5 } }) {
        renderer->setAccessoryPosition(c.position);
        renderer->setAccessoryGap(5);
        auto accessory = make<Quad>(30, 10);
        show(object({ { "label", "AB" }, { "accessory", Value(accessory) } }));
        EXPECT_EQ(accessory->x(), c.x) << c.position;
        EXPECT_EQ(accessory->y(), c.y) << c.position;
    }
}

TEST_F(DefaultListItemRendererTest, PressedLookWaits250Milliseconds)
{
    show(object({ { "label", "A" } }));
    ASSERT_TRUE(renderer->isToggle());
    touch(TouchPhase::BEGAN, 10, 10);
    frames(1);
    EXPECT_EQ(renderer->state(), "up");
    seconds(0.08);
    touch(TouchPhase::ENDED, 10, 10);
    frames(1);
    // The touch ended well before the delay ran out. Waiting past 250 ms shows that the release
    // also stopped the timer, so no late "down" appears.
    seconds(0.3);
    EXPECT_EQ(renderer->state(), "up");

    touch(TouchPhase::BEGAN, 10, 10);
    frames(1);
    seconds(0.2);
    EXPECT_EQ(renderer->state(), "up");
    // 0.2 s is short of the delay; the further 0.1 s takes the press past it.
    seconds(0.1);
    EXPECT_EQ(renderer->state(), "down");
    touch(TouchPhase::ENDED, 10, 10);
    frames(1);
}

TEST_F(DefaultListItemRendererTest, OwnerScrollCancelsThePress)
{
    show(object({ { "label", "A" } }));
    touch(TouchPhase::BEGAN, 10, 10);
    frames(1);
    seconds(0.3);
    // The press has to be showing first, or the "up" below would prove nothing.
    ASSERT_EQ(renderer->state(), "down");
    list->dispatchEventWith(Event::SCROLL, false);
    // Read without running a frame: the scroll handler resets the state during the dispatch
    // itself.
    EXPECT_EQ(renderer->state(), "up");
    int triggered = 0;
    renderer->addEventListener(Event::TRIGGERED, runtime::Listener::fn([&] { ++triggered; }));
    touch(TouchPhase::ENDED, 10, 10);
    frames(1);
    // The release after a scroll is not a tap, so no TRIGGERED event follows.
    EXPECT_EQ(triggered, 0);

    touch(TouchPhase::BEGAN, 10, 10);
    frames(1);
    // This scroll comes before the delay has passed, so it must stop the pending timer as well as
    // a visible press.
    list->dispatchEventWith(Event::SCROLL, false);
    seconds(0.3);
    EXPECT_EQ(renderer->state(), "up");
}

// The pressed-look delay restarts its timer at every press; the loop reuses the timer's
// entries, so presses held past the delay and presses cut short by a scroll allocate nothing.
TEST_F(DefaultListItemRendererTest, PressesAllocateNothingOnceWarm)
{
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    show(object({ { "label", "A" } }));
    int downs = 0;
    // The first press is held for 0.3 s and reaches "down"; the second is cut short by a scroll.
    // Together they cover the timer running out and the timer being stopped.
    auto pressTwice = [&] {
        touch(TouchPhase::BEGAN, 10, 10);
        frames(1);
        seconds(0.3);
        downs += renderer->state() == "down";
        touch(TouchPhase::ENDED, 10, 10);
        frames(1);
        touch(TouchPhase::BEGAN, 10, 10);
        frames(1);
        list->dispatchEventWith(Event::SCROLL, false);
        touch(TouchPhase::ENDED, 10, 10);
        frames(1);
        seconds(0.3);
    };
    // Two warm-up rounds let buffers grow to their working size before counting starts.
    pressTwice();
    pressTwice();
    engine_test::startCountingAllocations();
    for (int i = 0; i < 3; ++i)
        pressTwice();
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);
    // Two warm-up rounds and three counted ones, each with one press that reached "down".
    EXPECT_EQ(downs, 5);
    EXPECT_EQ(renderer->state(), "up");
}

TEST_F(DefaultListItemRendererTest, NotSelectableStaysUp)
{
    list->setIsSelectable(false);
    show(object({ { "label", "A" } }));
    EXPECT_FALSE(renderer->isToggle());
    // With the delay switched off a press would show at once, so staying "up" is due to the list
    // not being selectable and not to the timer.
    renderer->setUseStateDelayTimer(false);
    touch(TouchPhase::BEGAN, 10, 10);
    frames(1);
    EXPECT_EQ(renderer->state(), "up");
}

TEST_F(DefaultListItemRendererTest, AccessoryTouchesOfItemControlsStopAtTheAccessory)
{
    auto button = make<Button>();
    button->setDefaultSkin(make<Quad>(30, 20));
    show(object({ { "label", "A" }, { "accessory", Value(button) } }));
    frames(1);
    int rendererTouches = 0;
    renderer->addEventListener("touch", runtime::Listener::fn([&] { ++rendererTouches; }));
    // The point is taken from the button's own coordinates, so the touch lands on it wherever the
    // layout put it.
    const auto point = button->localToGlobal({ 5, 5 });
    touch(TouchPhase::BEGAN, point.x, point.y);
    frames(1);
    EXPECT_EQ(rendererTouches, 0);
    touch(TouchPhase::ENDED, point.x, point.y);
    frames(1);

    // This accessory is a label the renderer builds from the item's text, not a control the item
    // supplies, and touches on it do reach the renderer.
    show(object({ { "label", "A" }, { "accessoryLabel", "own" } }));
    frames(1);
    const auto labelPoint = renderer->currentAccessory()->localToGlobal({ 2, 2 });
    touch(TouchPhase::BEGAN, labelPoint.x, labelPoint.y);
    frames(1);
    EXPECT_GT(rendererTouches, 0);
}

TEST_F(DefaultListItemRendererTest, WithoutLabelTextMeasuresToTheSkin)
{
    auto free = make<TestRenderer>();
    free->setUpSkin(make<Quad>(70, 30));
    free->setData(Value::null());
    free->setOwner(list.get());
    stage().addChild(free);
    // No explicit size was set, so the renderer takes the 70 x 30 of its skin even though there is
    // no text to measure.
    frames(1);
    EXPECT_EQ(free->width(), 70);
    EXPECT_EQ(free->height(), 30);
    // With neither skin nor item there is nothing to measure, and the width comes out as 0 rather
    // than NaN.
    auto bare = make<TestRenderer>();
    stage().addChild(bare);
    frames(1);
    EXPECT_EQ(bare->width(), 0);
}

TEST_F(DefaultListItemRendererTest, ItemSuppliedAccessoryIsNotDisposed)
{
    auto accessory = make<Quad>(10, 10);
    show(object({ { "label", "A" }, { "accessory", Value(accessory) } }));
    // The next item has no accessory, so the earlier one is taken off the display list.
    show(object({ { "label", "B" } }));
    EXPECT_EQ(accessory->parent(), nullptr);
    renderer->removeFromParent(true);
    // Still usable: only removed, never disposed by the renderer.
    stage().addChild(accessory);
    EXPECT_EQ(accessory->parent(), &stage());
}
