/*
 * Puts display containers and the stage through adding, removing, reordering, sorting, hit testing
 * and event dispatch, and compares the outcome with expected child lists and event logs. Each test
 * builds its own tree and keeps Refs to the objects, so that plain addresses can be compared even
 * after an object has left its container. Small helpers record lifecycle events, check the type
 * and text of an error, and read out the child list. The last test makes a long repeatable run of
 * random changes and, after each step, checks the stage's collected enter-frame listeners against
 * a plain walk of the tree.
 */
#include <gtest/gtest.h>

#include "TestObjects.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Stage.h"
#include "engine/events/EnterFrameEvent.h"
#include "runtime/Errors.h"

using namespace engine::display;
using engine::events::Event;
using engine_test::Box;
using runtime::Listener;
using runtime::make;
using runtime::Ref;

namespace {

// Records the lifecycle events an object hears.
void watch(DisplayObject& object, const std::string& name, std::vector<std::string>& log)
{
    // The listeners hold the log and the object by reference, so both must outlive the last event;
    // the name is copied into each of them.
    for (const char* type : { Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE }) {
        object.addEventListener(type, Listener::fn([&log, name, &object](Event& e) {
            // Drops events that reach this object but have another target, so an entry such as
            // "a:added" stands for the object's own change.
            if (e.target() == &object)
                log.push_back(name + ":" + e.type());
        }));
    }
}

// Passes only if f throws E, or a type derived from it, with exactly this message. An exception of
// another type is not caught here and ends the calling test.
template <class E>
void expectError(const std::function<void()>& f, const char* message)
{
    try {
        f();
        // Records the failure without leaving the caller, so the checks after this one still run.
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const E& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

// Reads the list through the public index access, which makes it a reference independent of the
// render walk. The pointers own nothing, so the caller must keep the children alive.
std::vector<DisplayObject*> childrenOf(DisplayObjectContainer& c)
{
    std::vector<DisplayObject*> out;
    for (int i = 0; i < c.numChildren(); ++i)
        out.push_back(c.getChildAt(i).get());
    return out;
}

// Logs itself each time the render walk draws it.
class Drawn : public Box {
public:
    explicit Drawn(std::vector<DisplayObject*>& log) : mLog(log) {}
    // Does not call the base render: the log entry is the only effect, so the support object needs
    // no setup.
    void render(engine::core::RenderSupport&, double) override { mLog.push_back(this); }

private:
    // Shared by all the objects of one test; the vector must outlive them.
    std::vector<DisplayObject*>& mLog;
};

}

// The walk keeps its own list of the children's addresses: after every kind of change it
// draws exactly the children, in their order, and none that left.
TEST(Container, RenderWalkDrawsTheChildrenInTheirOrderThroughEveryChange)
{
    std::vector<DisplayObject*> drawn;
    engine::core::RenderSupport support;
    auto c = make<Sprite>();
    // Clears the shared log before each walk and returns a copy, so a result holds the draws of
    // one walk only.
    auto walked = [&] {
        drawn.clear();
        c->render(support, 1.0);
        return drawn;
    };
    std::vector<Ref<Drawn>> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(make<Drawn>(drawn));
        // The x position equals the object's number, which makes it the key for the sorts below:
        // ascending x means ascending number.
        objects.back()->setX(i);
    }
    auto object = [&](int i) { return static_cast<DisplayObject*>(objects[static_cast<size_t>(i)].get()); };

    // By object number the list goes 0; 0 1; 2 0 1; and then 2 0 3 1, as an insertion shifts the
    // later children back.
    c->addChild(objects[0]);
    c->addChild(objects[1]);
    c->addChildAt(objects[2], 0);
    c->addChildAt(objects[3], 2);
    EXPECT_EQ(walked(), childrenOf(*c));
    EXPECT_EQ(walked(), (std::vector<DisplayObject*> { object(2), object(0), object(3), object(1) }));

    // From 2 0 3 1, taking out index 1 leaves 2 3 1; index 99 is past the end and puts object 2
    // last, giving 3 1 2; the swap then gives 1 3 2.
    c->removeChildAt(1);
    c->setChildIndex(object(2), 99);
    c->swapChildrenAt(0, 1);
    EXPECT_EQ(walked(), (std::vector<DisplayObject*> { object(1), object(3), object(2) }));

    // A listener that takes another child out while one is removed.
    c->addChild(objects[4]);
    c->addChild(objects[5]);
    // Captures itself by reference so that it can detach itself. It must run just once, because
    // object 3 is added back and removed again further down.
    Listener takeFour = Listener::fn([&] {
        objects[3]->removeEventListener(Event::REMOVED, takeFour);
        c->removeChild(object(4));
    });
    objects[3]->addEventListener(Event::REMOVED, takeFour);
    // The list is 1 3 2 4 5 here. Object 4 leaves during the removal of object 3, so both must be
    // gone and 1 2 5 remain.
    c->removeChild(object(3));
    EXPECT_EQ(walked(), (std::vector<DisplayObject*> { object(1), object(2), object(5) }));

    // Re-adding moves a child from another container's walk to this one's.
    auto other = make<Sprite>();
    // A child has one parent at a time, so adding object 1 here takes it out of c without an
    // explicit removal.
    other->addChild(objects[1]);
    EXPECT_EQ(walked(), (std::vector<DisplayObject*> { object(2), object(5) }));
    c->addChild(objects[0]);
    c->addChild(objects[3]);

    // The list before the sort is 2 5 0 3, the two objects just added back being last.
    c->sortChildren([](DisplayObject* l, DisplayObject* r) { return l->x() < r->x() ? -1 : (l->x() > r->x() ? 1 : 0); });
    EXPECT_EQ(walked(), (std::vector<DisplayObject*> { object(0), object(2), object(3), object(5) }));
    // A comparison that throws part way changes nothing: no child is lost or doubled.
    int comparisons = 0;
    EXPECT_THROW(c->sortChildren([&](DisplayObject* l, DisplayObject* r) {
        // Sorting four children takes at least three comparisons, so the throw is sure to happen.
        // The comparison asks for descending order, so a partly applied sort would show up in the
        // list.
        if (++comparisons == 3)
            throw runtime::Error("comparison failed");
        return l->x() > r->x() ? -1 : 1;
    }),
        runtime::Error);
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { object(0), object(2), object(3), object(5) }));
    EXPECT_EQ(walked(), childrenOf(*c));
    // One that takes a child out keeps the list as it left it, not a sorted copy of the old one.
    c->sortChildren([&](DisplayObject* l, DisplayObject* r) {
        // The parent check makes the removal happen on the first comparison only. The descending
        // order asked for is then not applied: 0 2 3 5 becomes 0 2 5.
        if (object(3)->parent())
            c->removeChild(object(3));
        return l->x() > r->x() ? -1 : 1;
    });
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { object(0), object(2), object(5) }));
    EXPECT_EQ(walked(), childrenOf(*c));
    EXPECT_EQ(objects[3]->parent(), nullptr);

    // An end index of -1 stands for the last child, so this empties the container.
    c->removeChildren(0, -1);
    EXPECT_TRUE(walked().empty());
}

TEST(Container, AddChildAtIndexRangeAndAppend)
{
    auto c = make<Sprite>();
    auto a = make<Box>(), b = make<Box>(), d = make<Box>();
    c->addChild(a);
    // An index equal to the child count appends: a alone becomes a b, and the insertion at 0 then
    // makes it d a b.
    c->addChildAt(b, 1);
    c->addChildAt(d, 0);
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { d.get(), a.get(), b.get() }));
    // With three children, 3 would still be a valid place to insert, so 4 is the first index
    // refused. For reading, 3 is already out of range.
    expectError<runtime::RangeError>([&] { c->addChildAt(make<Box>(), 4); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->addChildAt(make<Box>(), -1); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->getChildAt(3); }, "Invalid child index");
    expectError<runtime::RangeError>([&] { c->removeChildAt(-1); }, "Invalid child index");
}

TEST(Container, ReAddingMovesWithRemovedThenAddedAndStageEvents)
{
    auto stage = make<Stage>(100, 100);
    auto c = make<Sprite>();
    stage->addChild(c);
    auto a = make<Box>(), b = make<Box>();
    c->addChild(a);
    c->addChild(b);
    std::vector<std::string> log;
    // Watching starts after the first add, so the log holds only what the second add causes.
    watch(*a, "a", log);
    // Adding a child to its own parent is a full removal and add, not a silent reorder: it passes
    // through all four events and ends up last.
    c->addChild(a);
    EXPECT_EQ(log, (std::vector<std::string> { "a:removed", "a:removedFromStage", "a:added", "a:addedToStage" }));
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { b.get(), a.get() }));
}

TEST(Container, AddedToStageReachesTheWholeSubtreeOnlyOnStage)
{
    auto stage = make<Stage>(100, 100);
    auto offStage = make<Sprite>();
    auto sub = make<Sprite>();
    auto leaf = make<Box>();
    sub->addChild(leaf);
    std::vector<std::string> log;
    watch(*sub, "sub", log);
    watch(*leaf, "leaf", log);
    // The new parent is not on a stage, so there is no addedToStage. The leaf logs nothing either,
    // as its own parent did not change.
    offStage->addChild(sub);
    EXPECT_EQ(log, (std::vector<std::string> { "sub:added" }));
    log.clear();
    // Moving from the container off the stage gives a removed event but no removedFromStage, since
    // sub was not on a stage before.
    stage->addChild(sub);
    EXPECT_EQ(log, (std::vector<std::string> { "sub:removed", "sub:added", "sub:addedToStage", "leaf:addedToStage" }));
    log.clear();
    // Only sub changes its parent, so only sub logs removed, while leaving the stage concerns the
    // leaf as well.
    sub->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string> { "sub:removed", "sub:removedFromStage", "leaf:removedFromStage" }));
}

TEST(Container, AddingAnAncestorFailsAndChangesNothing)
{
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    auto other = make<Box>();
    outer->addChild(other);
    outer->addChild(inner);
    int events = 0;
    outer->addEventListener(Event::REMOVED, Listener::fn([&] { ++events; }));
    const char* message =
        "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";
    // The refusal has to come before anything is detached. Otherwise inner, which already has a
    // parent, could lose its place in outer when it is added to itself.
    expectError<runtime::ArgumentError>([&] { inner->addChild(outer); }, message);
    expectError<runtime::ArgumentError>([&] { inner->addChild(inner); }, message);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(inner->parent(), outer.get());
    EXPECT_EQ(childrenOf(*outer), (std::vector<DisplayObject*> { other.get(), inner.get() }));
    EXPECT_EQ(inner->numChildren(), 0);
}

TEST(Container, RemovalVariantsAndDisposal)
{
    auto c = make<Sprite>();
    std::vector<Ref<Box>> kids;
    int disposed = 0;
    // Counts calls to dispose and still passes them on to the base, so that disposal by the
    // container can be told apart from mere removal.
    struct Counting : Box {
        int* count;
        explicit Counting(int* c) : count(c) {}
        void dispose() override { ++*count; Box::dispose(); }
    };
    // Adds four new children on each call. The list of kids keeps growing and holds a Ref to each
    // one, so removed children stay alive and kids[0] is always from the first call.
    auto fill = [&] {
        for (int i = 0; i < 4; ++i) {
            auto k = make<Counting>(&disposed);
            kids.push_back(k);
            c->addChild(k);
        }
    };
    fill();
    // An end index before the start index removes nothing, and raises no error.
    c->removeChildren(2, 1);
    EXPECT_EQ(c->numChildren(), 4);
    // An end index past the last child is cut to it, so children 1 to 3 go and child 0 stays.
    c->removeChildren(1, 99);
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { kids[0].get() }));
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(disposed, 0);

    fill();
    // The argument says whether the children are disposed too. Left out, as in the last call
    // below, it means yes, and the count rises by the four children of that round.
    c->removeAllChildren(false);
    EXPECT_EQ(disposed, 0);
    fill();
    c->removeAllChildren();
    EXPECT_EQ(disposed, 4);
    EXPECT_EQ(kids.back()->parent(), nullptr);

    auto stranger = make<Box>();
    // Removing an object that is not a child is no error; the object is simply handed back.
    EXPECT_EQ(c->removeChild(stranger), stranger);
}

TEST(Container, RemovedListenerThatRemovesTheChildAgainKeepsTheListConsistent)
{
    auto c = make<Sprite>();
    auto a = make<Box>(), b = make<Box>();
    c->addChild(a);
    c->addChild(b);
    Listener once = Listener::fn([&] {
        // Detaches itself first, so the nested removal below cannot call this listener again.
        a->removeEventListener(Event::REMOVED, once);
        a->removeFromParent();
    });
    a->addEventListener(Event::REMOVED, once);
    // The child is taken out a second time while this call is still under way. An index remembered
    // from before the event would then point at b, which must stay.
    c->removeChild(a);
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { b.get() }));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Container, FindReorderAndSort)
{
    auto c = make<Sprite>();
    auto a = make<Box>(), b = make<Box>(), d = make<Box>();
    a->setName("same");
    b->setName("same");
    c->addChild(a);
    c->addChild(b);
    c->addChild(d);
    // Of two children with the same name, the one earlier in the list is returned.
    EXPECT_EQ(c->getChildByName("same"), a);
    EXPECT_EQ(c->getChildByName("none"), nullptr);

    // The list a b d becomes b d a, as the index is cut to the last place. The swap then exchanges
    // a and b and leaves d in the middle: a d b.
    c->setChildIndex(a.get(), 99);
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { b.get(), d.get(), a.get() }));
    c->swapChildren(a.get(), b.get());
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { a.get(), d.get(), b.get() }));
    auto stranger = make<Box>();
    expectError<runtime::ArgumentError>([&] { c->setChildIndex(stranger.get(), 0); }, "Not a child of this container");
    expectError<runtime::ArgumentError>([&] { c->swapChildren(a.get(), stranger.get()); }, "Not a child of this container");
    expectError<runtime::RangeError>([&] { c->swapChildrenAt(0, 3); }, "Invalid child index");

    a->setX(3), b->setX(1), d->setX(2);
    c->sortChildren([](DisplayObject* l, DisplayObject* r) { return l->x() < r->x() ? -1 : (l->x() > r->x() ? 1 : 0); });
    EXPECT_EQ(childrenOf(*c), (std::vector<DisplayObject*> { b.get(), d.get(), a.get() }));

    // A container counts as containing itself, and a null pointer is accepted and gives false.
    EXPECT_TRUE(c->contains(c.get()));
    EXPECT_TRUE(c->contains(a.get()));
    EXPECT_FALSE(c->contains(stranger.get()));
    EXPECT_FALSE(c->contains(nullptr));
}

TEST(Container, BoundsOfEmptyAndFilledContainers)
{
    auto parent = make<Sprite>();
    auto c = make<Sprite>();
    parent->addChild(c);
    c->setX(30);
    c->setY(40);
    // An empty container still has a place: a rectangle of no size at its own position in the
    // parent.
    Rectangle empty = c->getBounds(parent.get());
    EXPECT_EQ(empty.x, 30);
    EXPECT_EQ(empty.y, 40);
    EXPECT_EQ(empty.width, 0);

    auto a = make<Box>(10, 10), b = make<Box>(5, 5);
    b->setX(20);
    b->setY(-5);
    // Bounds take in invisible children, so b still widens the result below.
    b->setVisible(false);
    c->addChild(a);
    c->addChild(b);
    // In c, a covers 0 to 10 both ways and b covers x 20 to 25 and y -5 to 0. Together that is 25
    // by 15 from (0, -5), which the container's position moves to (30, 35).
    Rectangle r = c->getBounds(parent.get());
    EXPECT_EQ(r.x, 30);
    EXPECT_EQ(r.y, 35);
    EXPECT_EQ(r.width, 25);
    EXPECT_EQ(r.height, 15);
}

TEST(Container, HitTestFindsTheFrontmostDescendant)
{
    auto c = make<Sprite>();
    EXPECT_EQ(c->hitTest(Point(0, 0)), nullptr);
    auto back = make<Box>(100, 100);
    auto nested = make<Sprite>();
    auto front = make<Box>(10, 10);
    nested->setX(50);
    nested->setY(50);
    nested->setScale(2);
    nested->addChild(front);
    c->addChild(back);
    c->addChild(nested);
    // The nested container scales by 2, so front covers 50 to 70 in c: 60 maps to 5 inside it,
    // while 71 maps to 10.5, past its width of 10.
    EXPECT_EQ(c->hitTest(Point(60, 60)), front.get());
    EXPECT_EQ(c->hitTest(Point(71, 60)), back.get());
    // The second argument asks for a touch test, in which an untouchable branch is skipped with
    // its children and the object behind it is found.
    nested->setTouchable(false);
    EXPECT_EQ(c->hitTest(Point(60, 60), true), back.get());
    c->setVisible(false);
    EXPECT_EQ(c->hitTest(Point(60, 60), true), nullptr);
}

TEST(Container, BroadcastReachesCollectedObjectsOnceAndRefusesBubbling)
{
    auto root = make<Sprite>();
    auto a = make<Box>(), b = make<Box>();
    root->addChild(a);
    root->addChild(b);
    std::vector<std::string> log;
    auto late = make<Box>();
    late->addEventListener("ping", Listener::fn([&] { log.push_back("late"); }));
    a->addEventListener("ping", Listener::fn([&] {
        log.push_back("a");
        // The receivers of "ping" are collected before the first one is called, so b still hears
        // it after leaving and late, added now, does not. The nested "pong" collects afresh and
        // therefore misses b.
        b->removeFromParent();
        root->addChild(late);
        root->broadcastEventWith("pong");
    }));
    b->addEventListener("ping", Listener::fn([&] { log.push_back("b"); }));
    b->addEventListener("pong", Listener::fn([&] { log.push_back("b-pong"); }));
    root->addEventListener("pong", Listener::fn([&] { log.push_back("root-pong"); }));
    root->broadcastEventWith("ping");
    EXPECT_EQ(log, (std::vector<std::string> { "a", "root-pong", "b" }));

    Event bubbling("ping", true);
    expectError<runtime::ArgumentError>([&] { root->broadcastEvent(bubbling); }, "Broadcast of bubbling events is prohibited");
}

TEST(Container, DisposeDisposesChildrenWithoutDetaching)
{
    auto c = make<Sprite>();
    auto a = make<Box>();
    c->addChild(a);
    a->addEventListener("x", Listener::fn([] {}));
    // Disposal drops the child's listeners but leaves the tree as it is, so the child still
    // reports its parent.
    c->dispose();
    EXPECT_FALSE(a->hasEventListener("x"));
    EXPECT_EQ(a->parent(), c.get());
}

TEST(Container, ChildOutlivingItsContainerHasNoParent)
{
    auto a = make<Box>();
    {
        // This is the only Ref to the container, which ends with the block. The child must forget
        // its parent then, or it would name a destroyed object.
        auto c = make<Sprite>();
        c->addChild(a);
    }
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Stage, SettersRaiseEvenForTheCurrentValue)
{
    auto stage = make<Stage>(320, 480, 0x112233);
    // Width and height are the values the stage was made with, so a setter that returned early on
    // an unchanged value would fail here.
    const std::pair<std::function<void()>, const char*> cases[] = {
        { [&] { stage->setX(0); }, "Cannot set x-coordinate of stage" },
        { [&] { stage->setY(0); }, "Cannot set y-coordinate of stage" },
        { [&] { stage->setWidth(320); }, "Cannot set width of stage" },
        { [&] { stage->setHeight(480); }, "Cannot set height of stage" },
        { [&] { stage->setScaleX(1); }, "Cannot scale stage" },
        { [&] { stage->setScaleY(1); }, "Cannot scale stage" },
        { [&] { stage->setRotation(0); }, "Cannot rotate stage" },
        { [&] { stage->setScale(1); }, "Cannot scale stage" },
        { [&] { stage->setMx(1); }, "Cannot set x-coordinate of stage" },
    };
    for (auto& [call, message] : cases)
        expectError<runtime::IllegalOperationError>(call, message);
    stage->setPivotX(3);
    EXPECT_EQ(stage->pivotX(), 3);
    EXPECT_EQ(stage->color(), 0x112233u);
}

TEST(Stage, HitTestIsInclusiveAndFallsBackToTheStage)
{
    auto stage = make<Stage>(100, 200);
    auto box = make<Box>(10, 10);
    stage->addChild(box);
    // The far corner (100, 200) still counts as inside. No child lies there, so the stage itself
    // is the hit.
    EXPECT_EQ(stage->hitTest(Point(100, 200)), stage.get());
    EXPECT_EQ(stage->hitTest(Point(5, 5)), box.get());
    EXPECT_EQ(stage->hitTest(Point(-0.5, 10)), nullptr);
    // Comparisons with NaN are false, so a test that only looks for coordinates beyond the edges
    // would wrongly let this point in.
    EXPECT_EQ(stage->hitTest(Point(NAN, 10)), nullptr);
    stage->setTouchable(false);
    EXPECT_EQ(stage->hitTest(Point(5, 5), true), nullptr);
    EXPECT_EQ(stage->hitTest(Point(5, 5), false), box.get());
}

TEST(Stage, EnterFrameListenersShareOneEvent)
{
    auto stage = make<Stage>(100, 100);
    auto a = make<Box>(), b = make<Box>();
    stage->addChild(a);
    stage->addChild(b);
    std::vector<engine::events::EnterFrameEvent*> seen;
    std::vector<double> times;
    // One listener serves both objects. It copies the time out during the call, because the event
    // object is used again for the next frame.
    auto record = Listener::fn([&](engine::events::EnterFrameEvent& e) {
        seen.push_back(&e);
        times.push_back(e.passedTime());
    });
    a->addEventListener(Event::ENTER_FRAME, record);
    b->addEventListener(Event::ENTER_FRAME, record);
    stage->advanceTime(0.5);
    stage->advanceTime(0.25);
    ASSERT_EQ(seen.size(), 4u);
    // Two frames with two listeners give four entries. Equal addresses within a frame and across
    // frames show that one event is reused.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[3]);
    EXPECT_EQ(times, (std::vector<double> { 0.5, 0.5, 0.25, 0.25 }));
}

TEST(Container, HitTestThroughPivotSkewAndMirroring)
{
    auto root = make<Sprite>();
    auto holder = make<Sprite>();
    auto box = make<Box>(20, 10);
    holder->setX(100);
    holder->setY(50);
    holder->setSkewX(0.3);
    box->setPivotX(10);
    box->setPivotY(5);
    box->setScaleX(-2);
    box->setRotation(0.4);
    holder->addChild(box);
    root->addChild(holder);

    // Local points of the box, mapped to the root and hit-tested from there.
    const std::pair<Point, bool> cases[] = {
        { Point(1, 1), true }, { Point(19, 9), true }, { Point(10, 5), true }, { Point(0.01, 9.99), true },
        { Point(-1, 5), false }, { Point(21, 5), false }, { Point(10, 11), false }, { Point(10, -0.5), false },
    };
    // The box covers 0 to 20 by 0 to 10 in its own coordinates, so the expected result can be read
    // from the local point however it is turned or mirrored.
    for (const auto& [local, inside] : cases) {
        Point global = box->localToGlobal(local);
        DisplayObject* hit = root->hitTest(global);
        EXPECT_EQ(hit == box.get(), inside) << local.x << "," << local.y;
        Point back = box->globalToLocal(global);
        // The way there and back goes through rotation and skew, so the result is compared within
        // a small tolerance for rounding.
        EXPECT_NEAR(back.x, local.x, 1e-9);
        EXPECT_NEAR(back.y, local.y, 1e-9);
    }
    // The pivot sits at the position in the parent.
    Point pivotInHolder = engine::utils::MatrixUtil::transformCoords(box->getTransformationMatrix(holder.get()), 10, 5);
    // The box's x and y were never set, so its pivot (10, 5) must land on the holder's origin.
    EXPECT_NEAR(pivotInHolder.x, 0, 1e-12);
    EXPECT_NEAR(pivotInHolder.y, 0, 1e-12);
}

namespace {

// What the enter-frame broadcast must collect: every listening object of the subtree, depth
// first in pre-order, found by walking all of it.
void walkAll(DisplayObject& object, std::vector<DisplayObject*>& out)
{
    // The object is listed before its children, and once however many listeners it has.
    if (object.hasEventListener(Event::ENTER_FRAME))
        out.push_back(&object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (int32_t i = 0; i < container->numChildren(); ++i)
            walkAll(*container->getChildAt(i), out);
    }
}

}

TEST(Container, EnterFrameBroadcastFindsTheListenersOfAFullWalkThroughEveryChange)
{
    auto stage = make<Stage>(320, 480, 0);
    std::vector<Ref<DisplayObject>> objects;
    // Every third object is a Box, which cannot hold children: 8 leaves and 16 containers.
    for (int i = 0; i < 24; ++i)
        objects.push_back(i % 3 == 2 ? Ref<DisplayObject>(make<Box>()) : Ref<DisplayObject>(make<Sprite>()));
    std::vector<Ref<runtime::Object>> owners;
    // The listeners are picked independently of the objects, so the run also adds one twice to the
    // same object and removes ones that were never added.
    std::vector<Listener> listeners;
    for (size_t i = 0; i < objects.size(); ++i)
        listeners.push_back(Listener::fn([] {}));

    // The fixed seed makes each run repeat the same steps, so a reported step number can be
    // reproduced.
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short cycles, hence the shift. n must
        // not be zero.
        return (seed >> 8) % n;
    };
    auto containerAt = [&](uint32_t i) -> DisplayObjectContainer* {
        // The index one past the objects stands for the stage; a Box gives null, and the step then
        // adds nothing.
        return i == objects.size() ? stage.get() : dynamic_cast<DisplayObjectContainer*>(objects[i].get());
    };

    for (int step = 0; step < 3000; ++step) {
        const Ref<DisplayObject>& objectRef = objects[next(static_cast<uint32_t>(objects.size()))];
        DisplayObject& object = *objectRef;
        switch (next(9)) {
        case 0:
        case 1:
            if (auto* parent = containerAt(next(static_cast<uint32_t>(objects.size()) + 1))) {
                try {
                    // The position may equal the child count, which appends.
                    parent->addChildAt(objectRef, static_cast<int32_t>(next(static_cast<uint32_t>(parent->numChildren()) + 1)));
                } catch (const runtime::ArgumentError&) {
                    // A cycle, refused.
                }
            }
            break;
        case 2:
            object.removeFromParent();
            break;
        case 3: {
            const uint32_t which = next(static_cast<uint32_t>(listeners.size()));
            object.addEventListener(Event::ENTER_FRAME, listeners[which]);
            break;
        }
        case 4:
            object.removeEventListener(Event::ENTER_FRAME, listeners[next(static_cast<uint32_t>(listeners.size()))]);
            break;
        case 5: {
            // A listener whose owner goes away: still counted until a dispatch drops it.
            auto owner = make<Box>();
            object.addEventListener(Event::ENTER_FRAME, Listener::fn(owner.get(), [] {}));
            // Half of the owners are kept and may be released in a later step; the others end with
            // this block, leaving their listener without an owner at once.
            if (next(2))
                owners.push_back(owner);
            break;
        }
        case 6:
            // One time in eight the object is disposed; otherwise, one time in four it loses all
            // its listeners, and in the remaining cases the oldest kept owner is released.
            if (next(8) == 0)
                object.dispose();
            else if (next(4) == 0)
                object.removeEventListeners();
            else if (!owners.empty())
                owners.erase(owners.begin());
            break;
        case 7:
            // Both ways of reordering need a sibling to have an effect, so an only child is
            // skipped.
            if (auto* parent = object.parent(); parent && parent->numChildren() > 1) {
                if (next(2))
                    parent->setChildIndex(&object, static_cast<int32_t>(next(static_cast<uint32_t>(parent->numChildren()))));
                else
                    parent->swapChildrenAt(0, parent->numChildren() - 1);
            }
            break;
        case 8:
            if (auto* parent = object.parent())
                parent->sortChildren([](DisplayObject* a, DisplayObject* b) { return a->name() < b->name() ? -1 : 1; });
            object.setName(std::to_string(next(100)));
            break;
        }
        // Dispatching only on every seventh step leaves listeners with a dead owner in place for a
        // while, so the comparison below covers the states before and after they are dropped.
        if (step % 7 == 0)
            stage->advanceTime(0.016);

        std::vector<DisplayObject*> expected;
        walkAll(*stage, expected);
        std::vector<Ref<DisplayObject>> collected;
        stage->getChildEventListeners(stage.get(), Event::ENTER_FRAME, collected);
        std::vector<DisplayObject*> actual;
        for (const auto& c : collected)
            actual.push_back(c.get());
        // Stops at the first difference, since later steps would only build on a tree already out
        // of line.
        ASSERT_EQ(actual, expected) << "after step " << step;
        // The stage's own count goes by listening objects, not by listeners: one object with two
        // listeners adds 1.
        ASSERT_EQ(stage->enterFrameListenersInSubtree(), static_cast<int32_t>(expected.size()));
    }
}
