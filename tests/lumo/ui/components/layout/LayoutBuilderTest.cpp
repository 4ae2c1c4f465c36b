// The layout builder: a row reads as the placement it makes, taps reach their member, handles
// never own, and a bad table is reported and leaves its element empty without stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Listener.h"
#include "support/PageTest.h"
#include "../WidgetAtlas.h"

namespace {

using engine::display::Image;
using lumo::common::Constants;
using lumo::ui::components::VQButton;
using namespace lumo::ui::components::layout;

// Owner for most of the tables below. A build fills its handles through each row's bind, a
// button's tap arrives in onOk, and touches on an element arrive in onTouch, which passes them to
// the gate and from there to onCell. The counters let a test see which member was reached and how
// often.
class Panel : public lumo::ui::components::VQToolkitControl {
public:
    using Row = lumo::ui::components::layout::Row<Panel>;
    // Typed by the owner, so that a row can name this class's members for its tap, touch and bind.
    static const Row kRows[];

    void onOk() { ++taps; }
    void onTouch(engine::events::TouchEvent& event) { gate.dispatch(*this, event); }
    void onCell() { ++cellTaps; }

    // Handles only refer to an element; the display tree or the built result has to keep it alive.
    Handle<Image> bg;
    Handle<VQButton> ok;
    Handle<engine::text::TextField> title;
    Handle<engine::display::Sprite> group;
    Handle<Image> mark;
    // Maps an element to the member its tap calls. It sees a touch only when onTouch hands it one.
    lumo::ui::components::TapTable<Panel> gate;
    int taps = 0;
    int cellTaps = 0;
};

// Rows are made from top to bottom, so a row may use only names above it: "ok" reads the x of "bg"
// and goes into "group". Plain numbers are multiplied by the UI scale, px() values are taken as
// pixels, and r(65) becomes 65 times the screen height ratio. "mark" comes later but is drawn
// beneath "bg", and "never" is skipped by its condition. Designated fields must keep the order in
// which Row declares them, or the table does not compile.
const Panel::Row Panel::kRows[] = {
    { .name = "bg", .region = "up", .x = 113, .y = 66, .bind = to<&Panel::bg> },
    { .name = "group", .kind = Kind::Sprite, .x = px(10), .y = r(65), .bind = to<&Panel::group> },
    { .name = "ok", .kind = Kind::Button, .region = "up", .down = "down", .x = [](const Ctx& c) { return c["bg"].x() + 4; },
        .parent = "group", .tap = &Panel::onOk, .bind = to<&Panel::ok> },
    { .name = "title", .kind = Kind::Text, .text = "hello", .size = 20, .color = 0x442E13, .bold = true, .hAlign = "left",
        .width = 200, .height = 40, .parent = "group", .bind = to<&Panel::title> },
    { .name = "mark", .region = "down", .scale = px(2), .below = "bg", .hidden = true, .bind = to<&Panel::mark> },
    { .name = "never", .region = "down", .when = [](const Ctx&) { return false; } },
};

// Two rows of one base, each with its own table: the base's handles bind from either table,
// and a row both tables share names the base's handle once.
template <class Owner>
constexpr lumo::ui::components::layout::Row<Owner> sharedBacking()
{
    // Row is a different type for each owner, so the shared row is a template. It still binds the
    // member of Panel, which both derived owners inherit.
    return { .name = "bg", .region = "up", .x = 7, .bind = to<&Panel::bg> };
}

// Its own kRows hides the one of Panel, so a build must name the table it means. The owner has
// base handles, one handle of its own and a row bound by a function.
class PricedPanel : public Panel {
public:
    static const lumo::ui::components::layout::Row<PricedPanel> kRows[];
    Handle<engine::text::TextField> price;
    // Raised by the bind function of the "group" row, which shows that it ran and how often.
    int heldGroups = 0;
};

// A second owner on the same base with a different table, used to show that the two do not disturb
// each other's base handles.
class NamedPanel : public Panel {
public:
    static const lumo::ui::components::layout::Row<NamedPanel> kRows[];
};

// Mixes members of Panel and PricedPanel in one table. The last row is wrong on purpose: it makes
// a picture and binds it to a text handle, which has to be refused and reported.
const lumo::ui::components::layout::Row<PricedPanel> PricedPanel::kRows[] = {
    sharedBacking<PricedPanel>(),
    { .name = "ok", .kind = Kind::Button, .region = "up", .down = "down", .tap = &Panel::onOk, .bind = to<&Panel::ok> },
    { .name = "price", .kind = Kind::Text, .text = "12", .width = 80, .height = 30, .bind = to<&PricedPanel::price> },
    { .name = "group", .kind = Kind::Sprite,
        .bind = [](PricedPanel& p, const runtime::Ref<engine::display::DisplayObject>& e) {
            // The function receives the derived owner, so it can reach members that Panel lacks.
            // Its result tells the builder whether the element was taken.
            ++p.heldGroups;
            return e != nullptr;
        } },
    { .name = "wrong", .region = "down", .bind = to<&Panel::title> },
};

const lumo::ui::components::layout::Row<NamedPanel> NamedPanel::kRows[] = {
    sharedBacking<NamedPanel>(),
    { .name = "title", .kind = Kind::Text, .text = "named", .width = 80, .height = 30, .bind = to<&Panel::title> },
};

// A layered row: its pieces go into its layers, never onto the tree.
class LayeredRow : public lumo::ui::common::layerScrollController::LayerElementBase {
public:
    using Row = lumo::ui::components::layout::Row<LayeredRow>;
    const std::vector<std::string>& getLayerNames() override
    {
        // Returned by reference, so the names must outlive the call; being static, they are also
        // shared by all rows.
        static const std::vector<std::string> names { "back", "front" };
        return names;
    }
};

class LayoutBuilder : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // These sizes are behind the numbers in the tests: "up" is 120 by 50 and "down" is 100 by
        // 40 before any scale.
        atlas = widget_test::colourAtlas({ { "up", 120, 50 }, { "down", 100, 40 } });
        panel = runtime::make<Panel>();
        // On the stage the panel can be tapped, and its tree is what holds the elements.
        engine->stage()->addChild(panel);
    }
    void TearDown() override
    {
        // One test shrinks the screen, so the usual size is set again before the base class cleans
        // up, whatever the test did.
        useScreen(640, 960);
        PageTest::TearDown();
    }

    runtime::Ref<engine::textures::TextureAtlas> atlas;
    runtime::Ref<Panel> panel;
};

TEST_F(LayoutBuilder, ARowReadsAsThePlacementItMakes)
{
    // Half the usual screen gives a scale of 0.5, so a length that was not scaled shows up: "bg"
    // must stand at 56.5 and not 113, and "ok" at 56.5 + 4 = 60.5.
    useScreen(320, 480);
    const double u = Constants::uiScale();
    // An ASSERT, because at a scale of 1 the checks below could not tell scaled from unscaled
    // values.
    ASSERT_DOUBLE_EQ(u, 0.5);
    auto built = build(*panel, Panel::kRows, { .atlas = atlas });

    ASSERT_TRUE(panel->bg);
    EXPECT_DOUBLE_EQ(panel->bg->scaleX(), u) << "pictures are drawn at the UI scale";
    EXPECT_DOUBLE_EQ(panel->bg->x(), 113 * u);
    EXPECT_DOUBLE_EQ(panel->bg->y(), 66 * u);
    EXPECT_DOUBLE_EQ(panel->group->x(), 10) << "px() is already pixels";
    EXPECT_DOUBLE_EQ(panel->group->y(), 65 * Constants::RationScreenHeight);
    ASSERT_TRUE(panel->ok);
    EXPECT_EQ(panel->ok->parent(), panel->group.get());
    EXPECT_DOUBLE_EQ(panel->ok->x(), 113 * u + 4) << "a computed position reads an earlier element";
    EXPECT_DOUBLE_EQ(panel->ok->scaleX(), 1) << "buttons scale their own skins";
    EXPECT_DOUBLE_EQ(panel->ok->width(), 120 * u);
    ASSERT_TRUE(panel->title);
    EXPECT_EQ(panel->title->text(), "hello");
    EXPECT_DOUBLE_EQ(panel->title->fontSize(), 20 * u);
    EXPECT_EQ(panel->title->color(), 0x442E13u);
    EXPECT_EQ(panel->title->hAlign(), "left");
    EXPECT_FALSE(panel->title->touchable());
    EXPECT_DOUBLE_EQ(panel->mark->scaleX(), 2);
    EXPECT_FALSE(panel->mark->visible());
    // In table order, but the mark under the background.
    EXPECT_EQ(panel->getChildIndex(panel->mark.get()) + 1, panel->getChildIndex(panel->bg.get()));
    EXPECT_LT(panel->getChildIndex(panel->bg.get()), panel->getChildIndex(panel->group.get()));
    EXPECT_FALSE(built["never"]) << "a row whose condition fails is not made";
    // The result and the handle must lead to one and the same element, not to a copy.
    EXPECT_EQ(built["ok"], panel->ok.ref());
}

// A piece inserted beneath what the owner already holds, and a piece sized and placed by one
// made after it, keep the drawing order the table gives.
TEST_F(LayoutBuilder, RowsGoBeneathAllAndMeasureLaterRows)
{
    auto earlier = runtime::make<engine::display::Sprite>();
    panel->addChild(earlier);
    // Remembered rather than taken as 0, since the panel may already hold children of its own.
    const int32_t before = panel->getChildIndex(earlier.get());
    // "plate" and "name" need each other: the plate's width is the name's plus 30, the name's y is
    // the plate's height minus 5. The late mark solves this. The plate is made and scaled in its
    // turn, so its height of 40 can be read, while its own width and x wait until the later rows
    // exist.
    const Panel::Row rows[] = {
        { .name = "frame", .region = "up", .at = 0, .bind = to<&Panel::bg> },
        { .name = "plate", .region = "down", .scale = px(1),
            .width = [](const Ctx& c) { return c["name"].width() + 30; }, .x = [](const Ctx& c) { return c["frame"].x() + 10; },
            .late = true, .bind = to<&Panel::mark> },
        { .name = "name", .region = "up", .scale = px(1), .x = 7,
            .y = [](const Ctx& c) { return c["plate"].height() - 5; } },
        { .name = "named", .regionOf = [](const Ctx& c) { return std::string(c.has("name") ? "down" : "up"); } },
    };
    auto built = build(*panel, rows, { .atlas = atlas });

    EXPECT_EQ(panel->getChildIndex(panel->bg.get()), 0) << "beneath the child it had before";
    // Up by exactly one: the frame went beneath this child and the other pieces above it.
    EXPECT_EQ(panel->getChildIndex(earlier.get()), before + 1);
    ASSERT_TRUE(panel->mark);
    // "name" is 120 wide at a scale of 1, so the plate becomes 150.
    EXPECT_DOUBLE_EQ(panel->mark->width(), 120 + 30) << "the plate measured the name made after it";
    EXPECT_LT(panel->getChildIndex(panel->mark.get()), panel->getChildIndex(built["name"].get())) << "still drawn first";
    EXPECT_DOUBLE_EQ(built["name"]->y(), 40 - 5) << "the plate's scale was set when it was made";
    ASSERT_TRUE(built["named"]);
    EXPECT_DOUBLE_EQ(built["named"]->width(), 100 * Constants::uiScale()) << "the region its function named";
}

// A card whose picture arrives after the build places the pieces that follow it again; what
// a row scaled stays as it is now, and a row that was not made is passed over.
TEST_F(LayoutBuilder, ArrangePlacesMadeRowsAgain)
{
    // The row "never" would read a name that does not exist. If arrange worked out its x in spite
    // of the condition, a report would be collected and the last check would fail.
    const Panel::Row rows[] = {
        { .name = "picture", .region = "up", .scale = px(1), .x = px(3) },
        { .name = "mark", .region = "down", .scale = px(1), .x = [](const Ctx& c) { return c["picture"].width() + 5; },
            .y = [](const Ctx& c) { return c["picture"].x(); } },
        { .name = "never", .region = "down", .x = [](const Ctx& c) { return c["missing"].x(); },
            .when = [](const Ctx&) { return false; } },
    };
    auto& seen = collectReports();
    auto built = build(*panel, rows, { .atlas = atlas });
    ASSERT_TRUE(built["picture"] && built["mark"]);
    EXPECT_DOUBLE_EQ(built["mark"]->x(), 120 + 5);

    // Stands for a picture that changed after the build: it doubles in size and is moved away from
    // where its row put it.
    built["picture"]->setScale(2);
    built["picture"]->setX(40);
    arrange(*panel, rows, built);
    EXPECT_DOUBLE_EQ(built["picture"]->scaleX(), 2) << "arranging sets no scale";
    EXPECT_DOUBLE_EQ(built["picture"]->x(), 3) << "its own row placed it again";
    // The picture is now 240 wide, since its new scale stays. Its row also runs before the mark's,
    // so the mark's y reads 3 and not the 40 set by hand.
    EXPECT_DOUBLE_EQ(built["mark"]->x(), 240 + 5);
    EXPECT_DOUBLE_EQ(built["mark"]->y(), 3);
    EXPECT_TRUE(seen.empty()) << "the row not made read nothing";
}

// A piece the owner shows only in some states is made and placed with the table, joins no
// parent, and lands where its row put it once the owner adds it.
TEST_F(LayoutBuilder, ADetachedRowIsPlacedButAddedToNothing)
{
    // Detached affects only the joining of a parent. Later rows may still read "spare" and even go
    // into it, as "tag" does.
    const Panel::Row rows[] = {
        { .name = "bg", .region = "up", .x = px(20) },
        { .name = "spare", .kind = Kind::Sprite, .x = [](const Ctx& c) { return c["bg"].x() + 5; }, .y = 10, .detached = true,
            .bind = to<&Panel::group> },
        { .name = "tag", .region = "down", .x = [](const Ctx& c) { return c["spare"].x() + 1; }, .parent = "spare",
            .bind = to<&Panel::mark> },
    };
    const int32_t before = panel->numChildren();
    auto built = build(*panel, rows, { .atlas = atlas });
    ASSERT_TRUE(built["spare"] && built["tag"]);
    EXPECT_EQ(built["spare"]->parent(), nullptr);
    EXPECT_EQ(panel->numChildren(), before + 1) << "only the background joined the owner";
    EXPECT_DOUBLE_EQ(built["spare"]->x(), 25);
    EXPECT_DOUBLE_EQ(built["spare"]->y(), 10 * Constants::uiScale());
    EXPECT_EQ(built["tag"]->parent(), built["spare"].get()) << "its own children go into it";
    // A computed x is used as it stands: "tag" reads 25 from its parent and adds 1, with no
    // conversion into the parent's own coordinates.
    EXPECT_DOUBLE_EQ(built["tag"]->x(), 26);
    // The handle does not own the sprite and no parent holds it yet, so the built result has to
    // live until the owner adds it.
    ASSERT_TRUE(panel->group) << "bound while the built table holds it";
    panel->addChild(built["spare"]);
    EXPECT_EQ(panel->group->parent(), panel.get());
    EXPECT_DOUBLE_EQ(panel->group->x(), 25);
}

// A table built once per item of a list: each build reads its own item and the earlier table.
TEST_F(LayoutBuilder, ATableBuiltPerItemReadsItsIndex)
{
    // Built once and then passed to each item's build as its earlier table, where "panel" is found
    // although the item table has no such row.
    const Panel::Row frame[] = { { .name = "panel", .region = "up", .x = px(20), .y = px(30) } };
    const Panel::Row item[] = {
        { .name = "box", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["panel"].x() + 5; },
            .y = [](const Ctx& c) { return c["panel"].y() + 40.0 * c.index; },
            .make = [](Panel&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                // A Custom row leaves the making to its function, while the builder still places
                // the result by the row's x and y.
                auto box = runtime::make<engine::display::Sprite>();
                box->setName("box" + std::to_string(c.index));
                return box;
            } },
    };
    auto& seen = collectReports();
    const auto panels = build(*panel, frame, { .atlas = atlas });
    std::vector<runtime::Ref<engine::display::DisplayObject>> boxes;
    // Each result is dropped at the end of the statement, and the vector keeps the box alone.
    // "panels" is passed by address and so must outlive the loop. The index is what sets the items
    // apart: their y comes to 30, 70 and 110.
    for (int i = 0; i < 3; ++i)
        boxes.push_back(build(*panel, item, { .earlier = &panels, .index = i })["box"]);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(boxes[i]);
        EXPECT_EQ(boxes[i]->name(), "box" + std::to_string(i));
        EXPECT_DOUBLE_EQ(boxes[i]->x(), 25);
        EXPECT_DOUBLE_EQ(boxes[i]->y(), 30 + 40.0 * i);
    }
    EXPECT_TRUE(seen.empty()) << "the items' builds share no names with each other";
    engine::utils::StrictMode::setHandler(nullptr);
}

TEST_F(LayoutBuilder, LayeredRowsFillTheirLayersOnly)
{
    auto row = runtime::make<LayeredRow>();
    // Each row names its layer, directly or through a function. "title" in the front layer still
    // reads the height of "bg" in the back one, since names are shared across layers. "icon" goes
    // to the front because "mark" was made before it.
    const LayeredRow::Row rows[] = {
        { .name = "bg", .region = "up", .layer = "back" },
        { .name = "title", .kind = Kind::Text, .text = "t", .width = 50, .height = 20,
            .y = [](const Ctx& c) { return c["bg"].height(); }, .layer = "front" },
        { .name = "mark", .region = "down", .layer = "back" },
        // An icon's layer follows its id.
        { .name = "icon", .region = "down", .layerOf = [](const Ctx& c) { return std::string(c.has("mark") ? "front" : "back"); } },
    };
    auto built = build(*row, rows, { .atlas = atlas });
    // The pieces must be found in the layer lists only; as children of the row they would be held
    // in two places.
    EXPECT_EQ(row->numChildren(), 0);
    ASSERT_EQ(row->getChildrenByName("back")->size(), 2u);
    EXPECT_EQ(row->getChildrenByName("back")->front(), built["bg"]) << "in table order within the layer";
    EXPECT_EQ(row->getChildrenByName("back")->back(), built["mark"]);
    ASSERT_EQ(row->getChildrenByName("front")->size(), 2u);
    EXPECT_EQ(row->getChildrenByName("front")->back(), built["icon"]) << "the layer its function named";
    EXPECT_DOUBLE_EQ(built["title"]->y(), 50 * Constants::uiScale());

    // Collected from here on, after the good table, so that the count of two belongs to the bad
    // rows alone.
    auto& seen = collectReports();
    // The first row names a layer the owner does not have; the second asks for a parent and a
    // layer at once, which exclude each other. Neither may be made.
    const LayeredRow::Row bad[] = {
        { .name = "a", .region = "up", .layer = "nowhere" },
        { .name = "b", .region = "up", .parent = "bg", .layer = "back" },
    };
    auto none = build(*row, bad, { .atlas = atlas });
    EXPECT_TRUE(none.elements().empty());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find("an unknown layer \"nowhere\""), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("a layered piece with a parent"), std::string::npos) << seen[1];
    // The handler is cleared once the reports have been read, as at the end of the other tests
    // that collect them.
    engine::utils::StrictMode::setHandler(nullptr);
}

TEST_F(LayoutBuilder, AButtonsTapReachesItsMemberOnly)
{
    build(*panel, Panel::kRows, { .atlas = atlas });
    panel->ok->dispatchEventWith(engine::events::Event::TRIGGERED);
    EXPECT_EQ(panel->taps, 1);
    // The same event on a picture must not reach onOk; the member belongs to its button and not to
    // every trigger in the panel.
    panel->bg->dispatchEventWith(engine::events::Event::TRIGGERED);
    EXPECT_EQ(panel->taps, 1);
}

TEST_F(LayoutBuilder, HandlesNeverKeepTheirElements)
{
    // The result is not kept, so from here on only the display tree holds the elements.
    build(*panel, Panel::kRows, { .atlas = atlas });
    // A copy of a handle must hold no more than the original did.
    auto keep = panel->title;
    ASSERT_TRUE(keep);
    // The group contains "ok" and "title", so removing and disposing it must empty three handles
    // while "bg", outside the group, stays.
    panel->group->removeFromParent(true);
    frames(1); // the validation queue lets go of the button at its next pass
    EXPECT_FALSE(panel->group) << "the tree held the group and its children";
    EXPECT_FALSE(panel->ok);
    EXPECT_FALSE(keep);
    // Once their element is gone, the two handles still compare equal.
    EXPECT_TRUE(keep == panel->title);
    EXPECT_TRUE(panel->bg);
}

TEST_F(LayoutBuilder, ABadRowIsReportedAndLeftEmpty)
{
    // "fault" is a part of the expected report, and "made" tells whether the piece is kept in
    // spite of it.
    struct Case {
        const char* fault;
        Panel::Row row;
        bool made;
    };
    // A fault that leaves no clear place for the piece, such as an unknown parent or sibling,
    // drops the row. A fault in something around it, such as its tap, its handle or a computed
    // value, is reported and the piece stays.
    const Case cases[] = {
        { "unknown parent", { .name = "a", .region = "up", .parent = "nowhere" }, false },
        { "duplicate name", { .name = "bg", .region = "down" }, true },
        { "without a tap member", { .name = "b", .kind = Kind::Button, .region = "up" }, true },
        { "another type", { .name = "c", .region = "up", .bind = to<&Panel::ok> }, true },
        { "\"gone\", not made", { .name = "d", .region = "up", .x = [](const Ctx& c) { return c["gone"].x(); } }, true },
        { "unknown sibling", { .name = "e", .region = "up", .below = "gone" }, false },
        { "missing", { .name = "f", .region = "missing" }, false },
        { "nothing made", { .name = "g", .kind = Kind::Custom }, false },
        { "an index beyond", { .name = "h", .region = "up", .at = 99 }, false },
        { "both a sibling and an index", { .name = "i", .region = "up", .below = "bg", .at = 0 }, false },
        { "unknown layer \"bg\"", { .name = "j", .region = "up", .layer = "bg" }, false },
        { "unknown layer \"gone\"", { .name = "k", .region = "up", .layerOf = [](const Ctx&) { return std::string("gone"); } },
            false },
        { "a detached piece with a parent", { .name = "l", .region = "up", .parent = "bg", .detached = true }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A good "bg" goes first in every table. It gives the duplicate name, the sibling and the
        // parent something to meet, and shows that the bad row does not stop the build.
        const Panel::Row rows[] = { { .name = "bg", .region = "up" }, c.row };
        auto& seen = collectReports();
        // Emptied in each round, or the first report would be one left from an earlier case.
        seen.clear();
        // Declared outside the macro so that the result can still be read after it.
        Built built;
        EXPECT_NO_THROW(built = build(*panel, rows, { .atlas = atlas }));
        ASSERT_FALSE(seen.empty());
        EXPECT_NE(seen.front().find(c.fault), std::string::npos) << seen.front();
        // The good row always counts for one, so a kept bad row makes two. The duplicate counts as
        // well: its element is kept under a name already used.
        EXPECT_EQ(built.elements().size(), c.made ? 2u : 1u);
    }
    engine::utils::StrictMode::setHandler(nullptr);
    EXPECT_FALSE(panel->ok) << "a handle of another type stays empty";
}

TEST_F(LayoutBuilder, ADerivedTableBindsItsBasesHandles)
{
    auto& seen = collectReports();
    auto priced = runtime::make<PricedPanel>();
    auto named = runtime::make<NamedPanel>();
    build(*priced, PricedPanel::kRows, { .atlas = atlas });
    build(*named, NamedPanel::kRows, { .atlas = atlas });

    ASSERT_TRUE(priced->bg);
    ASSERT_TRUE(named->bg);
    // Both builds ran through the same shared row, so a handle tied to the wrong object would show
    // up here as a wrong parent.
    EXPECT_EQ(priced->bg->parent(), priced.get()) << "each owner's base handle holds its own element";
    EXPECT_EQ(named->bg->parent(), named.get());
    EXPECT_DOUBLE_EQ(named->bg->x(), 7 * Constants::uiScale());
    ASSERT_TRUE(priced->ok);
    // The row names a member of Panel although its owner is a PricedPanel.
    priced->ok->dispatchEventWith(engine::events::Event::TRIGGERED);
    EXPECT_EQ(priced->taps, 1) << "a base's tap member reaches the derived owner";
    ASSERT_TRUE(priced->price);
    EXPECT_EQ(priced->price->text(), "12");
    EXPECT_EQ(priced->heldGroups, 1) << "a function of the derived owner still binds";
    ASSERT_TRUE(named->title);
    EXPECT_EQ(named->title->text(), "named");

    EXPECT_FALSE(priced->title) << "a picture never lands in the base's text handle";
    // Exactly one report from both tables: binding base members from a derived table is no fault,
    // only the row "wrong" is.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("wrong"), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("a handle of another type"), std::string::npos) << seen[0];
    engine::utils::StrictMode::setHandler(nullptr);
}

TEST_F(LayoutBuilder, ARowWithoutItsAtlasIsEmpty)
{
    auto& seen = collectReports();
    // The row asks for an atlas by name, one the panel does not have, and the build below passes
    // none to use instead.
    const Panel::Row rows[] = { { .name = "a", .atlas = "ui_undeclared", .region = "up", .bind = to<&Panel::bg> } };
    auto built = build(*panel, rows);
    EXPECT_FALSE(panel->bg);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("no atlas ui_undeclared"), std::string::npos);
    engine::utils::StrictMode::setHandler(nullptr);
}

// A page taking taps on its own elements: one finger, an ended touch, the element's member,
// and the touch goes no further.
TEST_F(LayoutBuilder, ThePageTouchGateTakesOneFingerTapsOnItsElements)
{
    // Two things are needed for a tap: the row makes the picture touchable and sends its touches
    // to onTouch, and the gate then has to know the element.
    const Panel::Row rows[] = {
        { .name = "cell", .region = "up", .x = 0, .y = 0, .touchable = true, .touch = &Panel::onTouch, .bind = to<&Panel::bg> },
    };
    build(*panel, rows, { .atlas = atlas });
    // Registered after the build, since the handle is empty before it.
    panel->gate.on(panel->bg, &Panel::onCell);
    int reachedStage = 0;
    // Listens on the stage, the last stop of a bubbling event, and counts only ended touches, so
    // the began phase does not blur the result.
    auto onStage = runtime::Listener::fn([&](engine::events::TouchEvent& event) {
        if (event.getTouch(engine->stage().get(), "ended"))
            ++reachedStage;
    });
    engine->stage()->addEventListener(engine::events::TouchEvent::TOUCH, onStage);

    tap(10, 10);
    EXPECT_EQ(panel->cellTaps, 1);
    EXPECT_EQ(reachedStage, 0) << "the tap stops at the element";

    touch("began", 10, 10, 0);
    touch("began", 20, 10, 1);
    // Both ends are queued before a single frame runs, so the gate meets two fingers on the
    // element at the same time.
    engine->touchProcessor()->enqueue(0, "ended", 10, 10);
    engine->touchProcessor()->enqueue(1, "ended", 20, 10);
    frames(1);
    EXPECT_EQ(panel->cellTaps, 1) << "two fingers are no tap";

    // The picture starts at 0, 0 and is 120 by 50 before scaling, so this point lies well outside
    // it.
    tap(300, 300);
    EXPECT_EQ(panel->cellTaps, 1);
    // The listener refers to a local counter, so it must be off the stage before the test returns.
    engine->stage()->removeEventListener(engine::events::TouchEvent::TOUCH, onStage);
}

}
