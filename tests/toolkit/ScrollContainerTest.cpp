/*
 * Checks how a container passes its children to an inner view port and its scroll state to a
 * scroller. Children added to the container count as content, while its raw child list stays empty
 * until it reaches the stage and gains the scroller. The usual path is to set properties first,
 * add the container to the stage, run a frame so that validation applies them, and then compare.
 * Scroll events collect in the fixture's log. The last two tests drive a view port directly,
 * without a container around it.
 */
#include "ScrollingFixture.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "toolkit/controls/LayoutViewPort.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/VerticalLayout.h"

using engine::display::DisplayObject;
using engine::display::Quad;
using engine::events::Event;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::LayoutViewPort;
using toolkit::controls::ScrollContainer;
using toolkit::controls::Scroller;
using toolkit::layout::VerticalLayout;

namespace {

class ScrollContainerTest : public toolkit_test::ScrollingTest {
protected:
    Ref<ScrollContainer> container = make<ScrollContainer>();

    void SetUp() override
    {
        ScrollingTest::SetUp();
        container->addEventListener(Event::SCROLL, runtime::Listener::fn([this] { log.push_back("scroll"); }));
    }
};

}

// The three quads raise only the content count; the one raw child that appears on the stage is the
// scroller.
TEST_F(ScrollContainerTest, ContentGoesIntoTheViewPort)
{
    std::vector<Ref<Quad>> quads { make<Quad>(10, 10), make<Quad>(10, 10), make<Quad>(10, 10) };
    for (auto& quad : quads)
        container->addChild(quad);
    EXPECT_EQ(container->numChildren(), 3);
    EXPECT_EQ(container->rawNumChildren(), 0);
    EXPECT_EQ(quads[0]->parent(), container->layoutViewPort());
    stage().addChild(container);
    EXPECT_EQ(container->rawNumChildren(), 1);
    container->removeChild(quads[1].get());
    EXPECT_EQ(container->numChildren(), 2);
    // The scroller is not content: removing it through the container does nothing.
    container->removeChild(container->scrollerControl());
    EXPECT_EQ(container->rawNumChildren(), 1);
    // The quads sit in the view port and are no raw children, so a raw swap that names one must
    // throw.
    EXPECT_THROW(container->rawSwapChildren(quads[0].get(), container->scrollerControl()), runtime::ArgumentError);
}

TEST_F(ScrollContainerTest, LayoutStacksTheContentAndTheContainerScrolls)
{
    auto layout = make<VerticalLayout>();
    layout->setGap(10);
    container->setLayout(layout);
    container->setSize(100, 100);
    std::vector<Ref<Quad>> quads;
    for (int i = 0; i < 5; ++i) {
        quads.push_back(make<Quad>(50, 40));
        container->addChild(quads.back());
    }
    stage().addChild(container);
    frames(1);
    EXPECT_FALSE(layout->useVirtualLayout());
    // Each quad takes 40 units plus a gap of 10, so the fifth starts at 4 * 50 = 200 and the
    // content ends at 240. With 100 units in view, 140 remain to scroll.
    EXPECT_EQ(quads[4]->y(), 200);
    EXPECT_EQ(container->maxVerticalScrollPosition(), 140);

    log.clear();
    // Writing back the current position is no change and dispatches nothing.
    container->setVerticalScrollPosition(container->verticalScrollPosition());
    EXPECT_TRUE(log.empty());
    // A real change dispatches before any frame runs; the scroller's own position is compared only
    // after the next validation.
    container->setVerticalScrollPosition(60);
    EXPECT_EQ(log.size(), 1u);
    frames(1);
    EXPECT_EQ(container->scrollerControl()->verticalScrollPosition(), 60);
}

TEST_F(ScrollContainerTest, ReorderingKeepsTheLayoutOrder)
{
    auto layout = make<VerticalLayout>();
    container->setLayout(layout);
    auto a = make<Quad>(10, 10);
    auto b = make<Quad>(10, 20);
    container->addChild(a);
    container->addChild(b);
    // Only the child list is swapped: index 0 now holds `b`, yet the layout still places `a`
    // first. Had it followed the list, `b` would be at 0 and `a` at 20.
    container->swapChildrenAt(0, 1);
    stage().addChild(container);
    frames(1);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->y(), 10);
    EXPECT_EQ(container->getChildAt(0), b);
}

TEST_F(ScrollContainerTest, ScrollToPageIndexRunsAtTheNextValidation)
{
    container->setSize(100, 100);
    container->addChild(make<Quad>(400, 100));
    stage().addChild(container);
    frames(1);
    // Page 2 of a 100 wide view starts at 2 * 100 = 200, and -1 leaves the vertical axis alone.
    // Asking twice before validation still ends on page 2, not 4.
    container->scrollToPageIndex(2, -1);
    container->scrollToPageIndex(2, -1);
    frames(1);
    EXPECT_EQ(container->horizontalScrollPosition(), 200);
    EXPECT_EQ(container->verticalScrollPosition(), 0);
}

TEST_F(ScrollContainerTest, DelayMoveDurationNeedsTheScroller)
{
    // No scroller exists before the stage, so this value is dropped, not kept for later: the new
    // scroller starts with 0.
    container->setScrollerDelayMoveDuration(5);
    EXPECT_EQ(container->scrollerDelayMoveDuration(), 0);
    stage().addChild(container);
    EXPECT_EQ(container->scrollerControl()->scrollerDelayMoveDuration(), 0);
    container->setScrollerDelayMoveDuration(5);
    EXPECT_EQ(container->scrollerControl()->scrollerDelayMoveDuration(), 5);
}

TEST_F(ScrollContainerTest, SkinsFollowTheEnabledState)
{
    auto skin = make<Quad>(10, 10);
    auto disabled = make<Quad>(10, 10);
    container->setBackgroundSkin(skin);
    container->setBackgroundDisabledSkin(disabled);
    container->setSize(80, 60);
    container->setIsEnabled(false);
    stage().addChild(container);
    frames(1);
    EXPECT_TRUE(disabled->visible());
    EXPECT_FALSE(skin->visible());
    // The 10 wide skin is stretched to the container's 80.
    EXPECT_EQ(disabled->width(), 80);
    container->setIsEnabled(true);
    frames(1);
    EXPECT_TRUE(skin->visible());
    EXPECT_FALSE(disabled->visible());
    auto other = make<Quad>(10, 10);
    // Replacing a skin detaches the old one; the local reference keeps that one alive for the
    // check.
    container->setBackgroundSkin(other);
    EXPECT_EQ(skin->parent(), nullptr);
}

TEST_F(ScrollContainerTest, ScrollerPropertiesSkipUnknownNames)
{
    Value properties = Value::newObject();
    properties.set("verticalScrollPolicy", "off");
    properties.set("noSuchProperty", 3);
    // An unknown name raises no exception and does not keep the known one from reaching the
    // scroller, which is made later.
    container->setScrollerProperties(properties);
    stage().addChild(container);
    frames(1);
    EXPECT_EQ(container->scrollerControl()->verticalScrollPolicy(), "off");
}

TEST(LayoutViewPort, MeasuresChildrenWithoutALayout)
{
    auto viewPort = make<LayoutViewPort>();
    EXPECT_THROW(viewPort->setMaxVisibleWidth(std::nan("")), runtime::ArgumentError);
    viewPort->setVisibleWidth(320);
    // No step was set, so it follows the visible width: 320 / 10 = 32.
    EXPECT_EQ(viewPort->horizontalScrollStep(), 32);
    // Scroll positions never invalidate the view port.
    viewPort->setVerticalScrollPosition(50);
    EXPECT_EQ(viewPort->verticalScrollPosition(), 50);
}

TEST_F(ScrollContainerTest, ViewPortSizeFromChildBounds)
{
    struct Case {
        double visibleWidth;
        double maxVisibleWidth;
        double childRight;
        double measured;
    };
    // The measured width is the child's right edge, raised to the visible width and cut at the
    // maximum: 200 becomes 300, 500 stays 500 without a limit, and 500 becomes 400 under a limit
    // of 400.
    for (const Case& c : { Case { 300, INFINITY, 200, 300 }, Case { 300, INFINITY, 500, 500 }, Case { 300, 400, 500, 400 } }) {
        auto viewPort = make<LayoutViewPort>();
        auto child = make<Quad>(c.childRight, 10);
        viewPort->addChild(child);
        viewPort->setVisibleWidth(c.visibleWidth);
        viewPort->setMaxVisibleWidth(c.maxVisibleWidth);
        stage().addChild(viewPort);
        viewPort->validate();
        EXPECT_EQ(viewPort->width(), c.measured);
        viewPort->removeFromParent(true);
    }
    // With no children an axis measures 0 unless a minimum lifts it, here to 7.
    auto empty = make<LayoutViewPort>();
    empty->setMinVisibleHeight(7);
    stage().addChild(empty);
    empty->validate();
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->height(), 7);
}
