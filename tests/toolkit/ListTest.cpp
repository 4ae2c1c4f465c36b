/*
 * Runs a List on a stage, frame by frame, and checks how it creates, recycles and disposes row
 * renderers, and how it handles selection, scrolling, skins and size. A test usually calls show(),
 * acts on the list or its collection, advances a frame so that pending work is carried out, and
 * then reads the result. Evidence comes from three places: the global tallies kept by
 * CountingRenderer, the vectors of added and removed renderers, and the event log. Expected
 * positions follow from rows 20 high in a view of 100.
 */
#include "ScrollingFixture.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "runtime/Errors.h"
#include "toolkit/controls/List.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/TiledRowsLayout.h"
#include "toolkit/layout/VerticalLayout.h"

using engine::display::Quad;
using engine::events::Event;
using engine::events::TouchPhase;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::ItemRendererType;
using toolkit::controls::List;
using toolkit::controls::Scroller;
using toolkit::controls::renderers::IListItemRenderer;
using toolkit::core::ToolkitEventType;
using toolkit::data::ListCollection;

namespace {

struct Counts {
    int created = 0;
    int dataAssignments = 0;
    int disposed = 0;
};
// Global because the list creates the renderers itself, leaving a test no instance to ask. It is
// shared by all tests here, so SetUp must zero it.
Counts counts;

// A 100 x 20 renderer that counts what the list does to it and toggles on a tap.
class CountingRenderer : public toolkit::core::ToolkitControl, public IListItemRenderer {
public:
    CountingRenderer()
    {
        ++counts.created;
        setIsQuickHitAreaEnabled(true);
    }

    const Value& data() const override { return mData; }
    void setData(const Value& value) override
    {
        // Counts repeated writes of an equal value too, which the updateItemAt test depends on.
        ++counts.dataAssignments;
        mData = value;
    }
    int32_t index() const override { return mIndex; }
    void setIndex(int32_t value) override { mIndex = value; }
    List* owner() const override { return mOwner; }
    void setOwner(List* value) override { mOwner = value; }
    bool isSelected() const override { return mSelected; }
    void setIsSelected(bool value) override
    {
        // Without this return, writing the present value would dispatch CHANGE as though the row
        // had been toggled.
        if (mSelected == value)
            return;
        // Stored before the dispatch, so a listener reads the new state and can turn it back from
        // inside the event.
        mSelected = value;
        dispatchEventWith(Event::CHANGE, false);
    }
    void dispose() override
    {
        ++counts.disposed;
        ToolkitControl::dispose();
    }
    // What a touch does: toggles.
    void tap() { setIsSelected(!mSelected); }

protected:
    // The size is fixed whatever the data, so row i of a single column starts at y = i * 20.
    void draw() override { setSizeInternal(100, 20, false); }

private:
    Value mData = Value::null();
    int32_t mIndex = -1;
    // A plain pointer: the renderer does not keep its list alive.
    List* mOwner = nullptr;
    bool mSelected = false;
};

// Behaves the same but is a distinct type, so a dynamic_cast can tell new renderers from those
// made before a type change.
class OtherRenderer : public CountingRenderer {};

Value items(int count)
{
    Value array = Value::newArray();
    for (int i = 0; i < count; ++i) {
        // A fresh object per row, so strictEquals can tell two rows apart.
        Value item = Value::newObject();
        item.set("label", "row " + std::to_string(i));
        array.push(item);
    }
    return array;
}

// A 100 x 100 list of 20-high rows: five visible, the layout adds one.
class ListTest : public toolkit_test::ScrollingTest {
protected:
    Ref<List> list = make<List>();
    Ref<ListCollection> collection;
    // These pointers are compared or counted but not dereferenced, since the list may have
    // disposed of the renderers meanwhile.
    std::vector<IListItemRenderer*> added;
    std::vector<IListItemRenderer*> removed;

    void SetUp() override
    {
        ScrollingTest::SetUp();
        counts = {};
        list->setItemRendererType(ItemRendererType::of<CountingRenderer>());
        list->setSize(100, 100);
        list->addEventListener(ToolkitEventType::RENDERER_ADD, runtime::Listener::fn([this](runtime::Object*, const Value& data) {
            added.push_back(data.as<CountingRenderer>().get());
        }));
        list->addEventListener(ToolkitEventType::RENDERER_REMOVE, runtime::Listener::fn([this](runtime::Object*, const Value& data) {
            removed.push_back(data.as<CountingRenderer>().get());
        }));
        for (const char* type : { Event::CHANGE, Event::SCROLL })
            list->addEventListener(type, runtime::Listener::fn([this, name = std::string(type)] { log.push_back(name); }));
    }

    void show(int itemCount)
    {
        collection = make<ListCollection>(items(itemCount));
        list->setDataProvider(collection);
        stage().addChild(list);
        // The first frame builds the renderers. What it reports is cleared below, so tests see
        // just the effects of their own steps. The tallies in counts are kept, which is why
        // several tests take a baseline first.
        frames(1);
        added.clear();
        removed.clear();
        log.clear();
    }

    // A touch that begins over the list clears its "scrolled since the touch began" state,
    // as a real tap would before its renderer toggles.
    void pressAndRelease()
    {
        touch(TouchPhase::BEGAN, 50, 50);
        frames(1);
        touch(TouchPhase::ENDED, 50, 50);
        frames(1);
        log.clear();
    }

    // Gives null for a row that has no active renderer, such as one scrolled out of view, so the
    // caller must know the row is shown or check the result.
    CountingRenderer* rendererAt(int32_t index)
    {
        for (const auto& renderer : list->viewPort()->activeRenderers()) {
            if (renderer->index() == index)
                return dynamic_cast<CountingRenderer*>(renderer.get());
        }
        return nullptr;
    }
    std::vector<int32_t> shownIndices()
    {
        std::vector<int32_t> indices;
        for (const auto& renderer : list->viewPort()->activeRenderers())
            indices.push_back(renderer->index());
        // Sorted so that comparisons do not depend on the order in which the view port holds its
        // renderers.
        std::sort(indices.begin(), indices.end());
        return indices;
    }
};

}

TEST_F(ListTest, DefaultLayoutIsAVirtualJustifiedColumn)
{
    show(50);
    auto layout = std::dynamic_pointer_cast<toolkit::layout::VerticalLayout>(list->layout());
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->useVirtualLayout());
    EXPECT_EQ(layout->horizontalAlign(), "justify");
    EXPECT_EQ(list->scrollerControl()->verticalScrollPolicy(), "on");
    EXPECT_EQ(list->scrollerControl()->horizontalScrollPolicy(), "auto");
    EXPECT_EQ(shownIndices(), (std::vector<int32_t> { 0, 1, 2, 3, 4, 5 }));
    // Six rows, 100 / 20 = 5 visible plus one spare, and one more renderer used to measure the
    // typical item.
    EXPECT_EQ(counts.created, 6 + 1);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 50 * 20 - 100);
    // Null is refused once the list is initialised; the layout stays.
    EXPECT_THROW(list->setLayout(nullptr), runtime::ArgumentError);
    EXPECT_EQ(list->layout(), layout);
}

TEST_F(ListTest, ALayoutGivenBeforehandKeepsBothPoliciesAuto)
{
    auto layout = make<toolkit::layout::VerticalLayout>();
    // Set before the first frame, so the list does not build its default column, and the vertical
    // policy stays "auto" instead of "on".
    list->setLayout(layout);
    show(10);
    EXPECT_EQ(list->layout(), layout);
    EXPECT_EQ(list->scrollerControl()->verticalScrollPolicy(), "auto");
}

TEST_F(ListTest, OneRowScrollHandsTheSameRendererOver)
{
    show(50);
    CountingRenderer* leaving = rendererAt(0);
    ASSERT_TRUE(leaving);
    const int created = counts.created;
    // Exactly one row: row 0 leaves and row 6 enters. The renderer of row 0 is reused for row 6,
    // so the same pointer is reported both as removed and as added.
    list->setVerticalScrollPosition(20);
    frames(1);
    EXPECT_EQ(rendererAt(6), leaving);
    EXPECT_EQ(removed, (std::vector<IListItemRenderer*> { leaving }));
    EXPECT_EQ(added, (std::vector<IListItemRenderer*> { leaving }));
    EXPECT_EQ(counts.created, created);
    EXPECT_EQ(counts.disposed, 1); // the typical-item renderer only
    EXPECT_EQ(shownIndices(), (std::vector<int32_t> { 1, 2, 3, 4, 5, 6 }));
}

TEST_F(ListTest, InsertBeforeTheVisibleRowsKeepsRenderersWithTheirItems)
{
    show(50);
    list->setVerticalScrollPosition(200);
    // Row 200 / 20 = 10 is now at the top, and the six renderers cover rows 10 to 15.
    frames(1);
    CountingRenderer* first = rendererAt(10);
    CountingRenderer* last = rendererAt(15);
    ASSERT_TRUE(first && last);
    const Value firstItem = first->data();
    added.clear();
    removed.clear();
    // All items move down by one while the scroll position stays. The renderers of rows 10 to 14
    // follow their items to 11 to 15. The item of row 15 moves to 16, out of range, so its
    // renderer is freed and takes row 10.
    collection->addItemAt(Value::newObject(), 0);
    frames(1);
    EXPECT_EQ(first->index(), 11);
    EXPECT_TRUE(first->data().strictEquals(firstItem));
    EXPECT_EQ(removed, (std::vector<IListItemRenderer*> { last }));
    EXPECT_EQ(added, (std::vector<IListItemRenderer*> { last }));
    EXPECT_EQ(last->index(), 10);
}

TEST_F(ListTest, ChangingTheRendererTypeRebuildsEveryRenderer)
{
    show(20);
    const int disposedBefore = counts.disposed;
    list->setItemRendererType(ItemRendererType::of<OtherRenderer>());
    frames(1);
    EXPECT_EQ(removed.size(), 6u);
    EXPECT_EQ(added.size(), 6u);
    // Renderers of the old type cannot be recycled: the six rows go, and the typical-item renderer
    // is the seventh disposal.
    EXPECT_EQ(counts.disposed - disposedBefore, 6 + 1);
    for (const auto& renderer : list->viewPort()->activeRenderers())
        EXPECT_TRUE(dynamic_cast<OtherRenderer*>(renderer.get()));
}

TEST_F(ListTest, RemovingAllItemsDisposesEveryRenderer)
{
    show(20);
    collection->setData(Value::newArray());
    frames(1);
    EXPECT_EQ(removed.size(), 6u);
    EXPECT_TRUE(list->viewPort()->activeRenderers().empty());
    // The typical-item renderer must not linger as a child either.
    EXPECT_EQ(list->viewPort()->numChildren(), 0);
}

TEST_F(ListTest, TheSameItemAtTwoIndicesGetsTwoRenderers)
{
    Value shared = Value::newObject();
    // Duplicates of an object, a number and a string. Looking up renderers by item alone would
    // merge such rows into one, so the number of distinct renderers is what counts.
    Value data = Value::newArray({ shared, shared, Value(7), Value(7), Value("a"), Value("a"), Value(7) });
    collection = make<ListCollection>(data);
    list->setDataProvider(collection);
    stage().addChild(list);
    frames(1);
    std::set<IListItemRenderer*> distinct;
    for (int32_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(rendererAt(i)) << i;
        distinct.insert(rendererAt(i));
        EXPECT_NE(list->viewPort()->layoutItems()[i], nullptr);
    }
    EXPECT_EQ(distinct.size(), 6u);
    // Seven rows are 140 high, which leaves a scroll range of 40, so 20 is reached unclamped. Rows
    // 1 to 6 are then in view, and recycling must keep the duplicates apart as well.
    list->setVerticalScrollPosition(20);
    frames(1);
    distinct.clear();
    for (int32_t i = 1; i < 7; ++i) {
        ASSERT_TRUE(rendererAt(i)) << i;
        distinct.insert(rendererAt(i));
    }
    EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(ListTest, SelectionRules)
{
    show(20);
    // Puts the list in the state that follows a finished touch, in which a tap is accepted as a
    // selection.
    pressAndRelease();
    rendererAt(2)->tap();
    EXPECT_EQ(list->viewPort()->selectedIndex(), 2);
    frames(1);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(count("change"), 1);
    // Toggling the selected renderer off is refused.
    log.clear();
    rendererAt(2)->tap();
    EXPECT_TRUE(rendererAt(2)->isSelected());
    EXPECT_EQ(count("change"), 0);
    // A toggle during a drag that scrolled the list is undone.
    touch(TouchPhase::BEGAN, 50, 50);
    frames(1);
    // Moving the position between BEGAN and ENDED is what makes this touch count as a scroll.
    list->setVerticalScrollPosition(5);
    rendererAt(3)->tap();
    // The list has already undone the toggle by the time tap() returns; no frame is needed.
    EXPECT_FALSE(rendererAt(3)->isSelected());
    EXPECT_EQ(list->selectedIndex(), 2);
    touch(TouchPhase::ENDED, 50, 50);
    frames(1);
    // Not selectable: the selection goes, once, and every toggle is undone.
    log.clear();
    list->setIsSelectable(false);
    // The selection is dropped within the setter, before any frame runs.
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(count("change"), 1);
    frames(1);
    rendererAt(4)->tap();
    EXPECT_FALSE(rendererAt(4)->isSelected());
    // Code may still select.
    list->setSelectedIndex(4);
    frames(1);
    EXPECT_TRUE(rendererAt(4)->isSelected());
}

TEST_F(ListTest, SelectedItemWithAndWithoutACollection)
{
    // With no data provider there is nothing to search, so the index is -1 and nothing is thrown.
    list->setSelectedItem(Value::newObject());
    EXPECT_EQ(list->selectedIndex(), -1);
    show(10);
    list->setSelectedIndex(3);
    EXPECT_TRUE(list->selectedItem().strictEquals(collection->getItemAt(3)));
    list->setSelectedItem(Value::newObject());
    EXPECT_EQ(list->selectedIndex(), -1);
    // An index beyond the ten items is not refused here; the item simply reads as null.
    list->setSelectedIndex(30);
    EXPECT_TRUE(list->selectedItem().isNull());
}

TEST_F(ListTest, ScrollToDisplayIndex)
{
    show(50);
    list->scrollToDisplayIndex(10);
    // Row 10 is already requested, and the 0.5 second duration of this repeat does not turn the
    // jump into an animation: a single frame reaches the target.
    list->scrollToDisplayIndex(10, 0.5);
    frames(1);
    // The middle of the view: 200 - (100 - 20) / 2.
    EXPECT_EQ(list->verticalScrollPosition(), 160);
    EXPECT_GE(count("scroll"), 1);
    // A position past the range is clamped; a second request repeats the scroll.
    list->scrollToDisplayIndex(49);
    frames(1);
    EXPECT_EQ(list->verticalScrollPosition(), 900);
    // Moves away again, so that the repeated request for the same row has a distance to cover.
    list->setVerticalScrollPosition(0);
    frames(1);
    list->scrollToDisplayIndex(49, 0.5);
    frames(1);
    // Longer than the 0.5 second animation, so the scroll has come to its end.
    seconds(0.6);
    EXPECT_EQ(list->verticalScrollPosition(), 900);
}

TEST_F(ListTest, PageRequestWinsOverAnItemRequest)
{
    show(50);
    list->scrollToDisplayIndex(5);
    list->scrollToPageIndex(-1, 2, 0);
    // Page 2 of a view 100 high starts at 200. Row 5 centred would have given 100 - 40 = 60, so
    // the result shows which request was used.
    frames(2);
    EXPECT_EQ(list->verticalScrollPosition(), 200);
}

TEST_F(ListTest, ItemRequestWithoutACollectionIsDropped)
{
    stage().addChild(list);
    frames(1);
    // There is no data provider, so the request cannot be resolved to a row and the position stays
    // at 0.
    list->scrollToDisplayIndex(3);
    frames(1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListTest, NewCollectionOrResetReturnsToTheTop)
{
    show(50);
    list->setSelectedIndex(4);
    list->setVerticalScrollPosition(300);
    frames(1);
    list->setDataProvider(make<ListCollection>(items(30)));
    // The position returns to 0 in the setter itself, with no frame in between, while the selected
    // index is kept.
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(list->selectedIndex(), 4);
    list->setVerticalScrollPosition(100);
    // Same collection, new data: its "reset" event has the same effect on the position as a new
    // collection.
    list->dataProvider()->setData(items(5));
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_THROW(list->setVerticalScrollPosition(std::nan("")), runtime::ArgumentError);
}

TEST_F(ListTest, PaddingsPlaceTheScroller)
{
    list->setSize(300, 100);
    list->setPaddingLeft(10);
    list->setPaddingRight(20);
    show(5);
    EXPECT_EQ(list->scrollerControl()->x(), 10);
    // The width left between the paddings: 300 - 10 - 20 = 270.
    EXPECT_EQ(list->scrollerControl()->width(), 270);
}

TEST_F(ListTest, UpdateItemRedrawsOnlyItsRenderer)
{
    show(20);
    const int before = counts.dataAssignments;
    collection->updateItemAt(2);
    // One update costs two data assignments and reaches the renderer at once, with no frame run.
    EXPECT_EQ(counts.dataAssignments - before, 2);
    // Rows 0 to 5 have renderers, so an update of row 15 finds none to write to.
    collection->updateItemAt(15);
    EXPECT_EQ(counts.dataAssignments - before, 2);
}

TEST_F(ListTest, ScrollingAllocatesNoRenderers)
{
    show(200);
    const int created = counts.created;
    for (int step = 1; step <= 60; ++step) {
        // Steps of 13 mostly stop partway through a row. At 13 the view spans 13 to 113 and
        // touches rows 0 to 5, so all six renderers are in use, and further scrolling has to
        // recycle them.
        list->setVerticalScrollPosition(step * 13.0);
        frames(1);
    }
    EXPECT_EQ(counts.created, created);
    EXPECT_EQ(list->viewPort()->activeRenderers().size(), 6u);
}

TEST_F(ListTest, TiledLayoutShowsAGrid)
{
    auto layout = make<toolkit::layout::TiledRowsLayout>();
    // Square tiles would not keep the 20-high rows that the expected positions assume.
    layout->setUseSquareTiles(false);
    list->setLayout(layout);
    list->setSize(200, 100);
    show(40);
    // Two 100-wide columns, 20-high rows: the rows in view and a margin.
    EXPECT_EQ(rendererAt(1)->x(), 100);
    EXPECT_EQ(rendererAt(2)->y(), 20);
    // Item 21 lies in row 21 / 2 = 10, which starts at y = 200. This layout brings the row to the
    // top, where the single column centres it.
    list->scrollToDisplayIndex(21);
    frames(1);
    EXPECT_EQ(list->verticalScrollPosition(), 200);
}

TEST_F(ListTest, DisposingTheListFromItsOwnChangeIsSafe)
{
    show(20);
    pressAndRelease();
    // The list is removed and disposed in the middle of the dispatch begun by tap(). The fixture's
    // own reference keeps the object alive, so its parent can still be read after the frames.
    list->addEventListener(Event::CHANGE, runtime::Listener::fn([this] { list->removeFromParent(true); }));
    rendererAt(1)->tap();
    frames(2);
    EXPECT_EQ(list->parent(), nullptr);
}

TEST_F(ListTest, BackgroundSkinsFollowTheEnabledState)
{
    auto skin = make<Quad>(10, 10);
    auto disabled = make<Quad>(10, 10);
    list->setBackgroundSkin(skin);
    list->setBackgroundDisabledSkin(disabled);
    // Set before the first frame, so the disabled skin has to be chosen in the initial layout and
    // not just on a later switch.
    list->setIsEnabled(false);
    show(5);
    EXPECT_TRUE(disabled->visible());
    EXPECT_FALSE(skin->visible());
    // The 10-wide skin is stretched to the list, and child index 0 puts it behind the scroller.
    EXPECT_EQ(disabled->width(), 100);
    EXPECT_EQ(list->getChildIndex(disabled.get()), 0);
    list->setIsEnabled(true);
    frames(1);
    EXPECT_TRUE(skin->visible());
    EXPECT_FALSE(disabled->visible());
    list->setBackgroundSkin(make<Quad>(10, 10));
    // The replaced skin leaves the display list inside the setter, without waiting for a frame.
    EXPECT_EQ(skin->parent(), nullptr);
}

// One object may serve as both skins: it stays a child, and shown, while either holds it.
TEST_F(ListTest, ASkinSharedByTwoStatesStaysWhileEitherHoldsIt)
{
    auto shared = make<Quad>(10, 10);
    list->setBackgroundSkin(shared);
    list->setBackgroundDisabledSkin(shared);
    show(5);
    EXPECT_TRUE(shared->visible());
    list->setBackgroundSkin(make<Quad>(10, 10));
    // The disabled state still holds the shared skin, so replacing the normal one must not remove
    // it.
    EXPECT_EQ(shared->parent(), list.get());
    list->setIsEnabled(false);
    frames(1);
    EXPECT_TRUE(shared->visible());
    // The last holder lets go, and now the skin is removed.
    list->setBackgroundDisabledSkin(nullptr);
    EXPECT_EQ(shared->parent(), nullptr);
}

TEST_F(ListTest, AutoSizeAddsThePaddingsToTheScroller)
{
    auto layout = make<toolkit::layout::VerticalLayout>();
    list->setLayout(layout);
    // NaN clears the explicit size, so the list measures itself from its content.
    list->setSize(std::nan(""), std::nan(""));
    list->setPaddingLeft(5);
    list->setPaddingRight(7);
    list->setMaxHeight(60);
    show(10);
    // Row width plus both paddings: 100 + 5 + 7 = 112. The ten rows would need a height of 200,
    // which the maximum cuts to 60.
    EXPECT_EQ(list->width(), 100 + 12);
    EXPECT_EQ(list->height(), 60);
}
