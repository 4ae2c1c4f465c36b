/*
 * Drives a vertical list of fixed-size rows on a test stage and checks its renderers, taps,
 * scrolling, selection flags and disposal. The fixture prepares the list, and show() gives it
 * items, puts it on the stage and runs frames, after which its renderers can be fetched by index.
 * Touches are sent at stage positions, so the row height of 50 decides which row they meet. Tests
 * that look at a row after its list has let go of it hold their own reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/CommonReset.h"
#include "lumo/common/Debug.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQListRender.h"
#include "support/StageTest.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

using lumo::ui::components::VQList;
using lumo::ui::components::VQListRender;
using runtime::Ref;
using runtime::Value;

namespace {

// A row that stores its value and counts the touches handed to it. The fixed 200 by 50 size makes
// positions easy to work out: y 70 lies in row 1, which spans 50 to 100. The quad gives a touch
// something to hit.
class ListRow : public VQListRender {
public:
    ListRow() : VQListRender(true)
    {
        setSize(200, 50);
        addChild(runtime::make<engine::display::Quad>(200, 50));
    }
    void setData(const Value& value) override { _data = value; }
    using VQListRender::setData;
    void onTouch(engine::events::TouchEvent&) override { ++taps; }
    int taps = 0;
};

// Each item is an object holding its own index under "n", so a test can tell which item a row
// received.
Value items(int n)
{
    Value array = Value::newArray();
    for (int i = 0; i < n; ++i) {
        Value item = Value::newObject();
        item.set("n", Value(i));
        array.push(item);
    }
    return array;
}

}

class WidgetList : public testing_support::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // A fatal failure in the base set-up ends only that function, so it has to be checked for
        // here before going on.
        if (HasFatalFailure())
            return;
        list = runtime::make<VQList>();
        list->setItemRendererType(toolkit::controls::ItemRendererType::of<ListRow>());
        list->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
        list->setSize(200, 300);
    }
    void TearDown() override
    {
        // The sink set by a test refers to that test's local vector, which is gone by now, so it
        // is cleared before the teardown below can log anything.
        lumo::common::Debug::setSink(nullptr);
        // The list is null if SetUp stopped early. It may also have been disposed by the test
        // already, so dispose has to bear a second call.
        if (list)
            list->dispose();
        StageTest::TearDown();
        lumo::common::resetCommonServices();
    }
    void show(int n)
    {
        list->setDataProvider(runtime::make<toolkit::data::ListCollection>(items(n)));
        host.engine->stage()->addChild(list);
        loop().runFrames(2);
    }
    // The index must belong to an existing renderer, because the null returned for others is
    // dereferenced here.
    ListRow& row(int i) { return dynamic_cast<ListRow&>(*list->getRenderByIndex(i)); }

    Ref<VQList> list;
};

TEST_F(WidgetList, RenderersKnowTheirItemIndexAndList)
{
    show(3);
    EXPECT_EQ(row(1).index(), 1);
    EXPECT_EQ(row(1).data()["n"].toInt32(), 1);
    EXPECT_EQ(row(1).owner(), list.get());
    EXPECT_FALSE(row(1).isSelected());
    EXPECT_EQ(list->getRenderByIndex(3), nullptr);
    EXPECT_EQ(list->getRenderByIndex(-1), nullptr);
    EXPECT_EQ(list->items()->numChildren(), 3);
}

TEST_F(WidgetList, ATapReachesTheRowAndADragOfTheListDoesNot)
{
    // Twelve rows of 50 make 600 against a list height of 300, which leaves room to scroll.
    show(12);
    touch("began", 20, 70);
    touch("moved", 29, 70);
    touch("ended", 29, 70);
    EXPECT_EQ(row(1).taps, 1); // 9 pixels: still a tap for a list row
    touch("began", 20, 70);
    // The farthest point of the travel counts: the finger ends where it began, yet having been 11
    // pixels away rules out a tap.
    touch("moved", 31, 70);
    touch("ended", 20, 70);
    EXPECT_EQ(row(1).taps, 1); // 11 pixels and back
    // Vertical travel that scrolls the list.
    touch("began", 20, 270);
    touch("moved", 21, 250);
    touch("moved", 21, 200);
    touch("moved", 21, 150);
    touch("ended", 21, 150);
    EXPECT_GT(list->verticalScrollPosition(), 0);
    // The scrolling drag began at y 270, on row 5, and must not count as a tap there; row 1 keeps
    // the single tap from before.
    for (int i = 0; i < list->items()->numChildren(); ++i)
        EXPECT_EQ(row(i).taps, i == 1 ? 1 : 0) << i;
}

TEST_F(WidgetList, LeavingTheStageDropsTheFollowedTouch)
{
    show(3);
    touch("began", 20, 20);
    EXPECT_EQ(row(0).touchPointID(), 0);
    // Holding the row lets its touch id be read after the list has left the stage; -1 means that
    // no touch is followed.
    Ref<ListRow> first = std::dynamic_pointer_cast<ListRow>(list->getRenderByIndex(0));
    list->removeFromParent();
    EXPECT_EQ(first->touchPointID(), -1);
}

TEST_F(WidgetList, SelectionFlagsAndItemSelection)
{
    std::vector<std::string> lines;
    lumo::common::Debug::setSink([&](std::string_view line, int) { lines.emplace_back(line); });
    show(3);
    EXPECT_FALSE(list->isSelected(4));
    // The flag is kept by index and needs no item: with three items, index 4 has none.
    list->setSelected(4, true);
    EXPECT_TRUE(list->isSelected(4));
    EXPECT_EQ(lines, (std::vector<std::string> { "---index:4 value--:false", "---index:4 value:true", "---index:4 value:true" }));
    // Unlike setSelected, this writes "selected" into the item itself, where the data provider
    // shows it.
    list->setChildSelect(2, true);
    EXPECT_TRUE(list->dataProvider()->getItemAt(2)["selected"].toBoolean());
    // Indexes just past either end; the test passes if the calls return.
    list->setChildSelect(3, true);
    list->setChildSelect(-1, true);
}

TEST_F(WidgetList, StripEndsParamAndDeadZone)
{
    EXPECT_EQ(list->scrollerDelayMoveDuration(), 0);
    list->srollToBottom(); // before its initialisation: nothing to draw
    show(2);
    list->srollToBottom();
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    list->srollToTop();
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    list->setScrollerDelayMoveDuration(12);
    EXPECT_EQ(list->scrollerDelayMoveDuration(), 12);
    list->setParam(Value("p"));
    EXPECT_EQ(list->param().toString(), "p");
    EXPECT_EQ(list->scrollerProperties()->getProperty("elasticSnapDuration").toNumber(), 1);
    EXPECT_EQ(list->scrollerProperties()->getProperty("pageThrowDuration").toNumber(), 1);
}

TEST_F(WidgetList, DisposeDisposesEveryRenderer)
{
    show(3);
    // This reference keeps the row alive past the list's disposal, so that its cleared owner and
    // data can be checked.
    Ref<ListRow> first = std::dynamic_pointer_cast<ListRow>(list->getRenderByIndex(0));
    list->dispose();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(first->owner(), nullptr);
    EXPECT_TRUE(first->data().isNull());
    EXPECT_FALSE(list->isSelected(0));
}
