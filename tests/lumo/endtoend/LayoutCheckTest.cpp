// The layout check on small stages built for each fault it knows, drawn as a shot is.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/endtoend/LayoutCheck.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/StageTest.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/List.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/controls/renderers/IListItemRenderer.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/layout/VerticalLayout.h"
#include "toolkit/textures/Scale3Textures.h"
#include "toolkit/textures/Scale9Textures.h"

using layout_check::Kind;
using runtime::Ref;

namespace {

// The ground of the panels. The default white of layoutText reads clearly on it, so a case about
// something else brings no contrast fault of its own.
constexpr uint32_t kNight = 0x1A2A4A;

// One stage and the faults it must give. `faults` is compared by place and by count, so an extra
// fault, a missing one or a changed order fails the case; an empty list states that the stage must
// pass.
struct LayoutCase {
    // Also becomes the test's name, with whatever is not a letter or digit turned to '_', so two
    // cases may not differ in punctuation alone.
    const char* what;
    // Gets the stage with a black 640 x 960 quad already on it. What is added later is drawn
    // higher, and many cases turn on that order alone.
    std::function<void(engine::display::DisplayObjectContainer& root)> build;
    // "kind element-part" or "kind element (detail-part", sorted as found.
    std::vector<std::string> faults;
    // Handed to the check as it stands. The default lets a case that excuses nothing leave it out.
    std::vector<layout_check::Allowed> allowed = {};
    // Whether the check may draw the stage again without a picture, as the scenarios let it.
    bool redrawn = false;
};

// One flat colour throughout, which the check takes for a blank when it lies over content; use
// layoutPicture where that fault is not wanted. The name shows in a fault as "Quad#name", and
// without one as plain "Quad". The position is local to the parent it is later added to.
Ref<engine::display::Quad> layoutQuad(double x, double y, double w, double h, uint32_t colour, const char* name = "")
{
    auto q = runtime::make<engine::display::Quad>(w, h, colour);
    q->setX(x);
    q->setY(y);
    q->setName(name);
    return q;
}

// `w` and `h` are the field's box, not the extent of the words. A picture can therefore cover part
// of the field and still miss the words, so a case on overlap has to be placed by where the glyphs
// fall.
Ref<engine::text::TextField> layoutText(double x, double y, int w, int h, const char* words, uint32_t colour = 0xFFFFFF, double size = 16)
{
    auto field = runtime::make<engine::text::TextField>(w, h, words, "Verdana", size, colour);
    field->setX(x);
    field->setY(y);
    return field;
}

// A dark panel at (100, 100), 400 x 300, the usual ground of the cases.
Ref<engine::display::Sprite> layoutPanel(engine::display::DisplayObjectContainer& root)
{
    auto sprite = runtime::make<engine::display::Sprite>();
    sprite->setName("panel");
    // The name opens the path in the expected faults, as in "panel/TextField". Unnamed parents
    // leave no step in such a path.
    sprite->setX(100);
    sprite->setY(100);
    // The ground goes in first, so what a case adds to the returned sprite lies over it. Children
    // count from the panel's corner: a text at (20, 20) here stands at (120, 120) on the stage,
    // which is how the tutorial cases place their rings.
    sprite->addChild(layoutQuad(0, 0, 400, 300, kNight));
    root.addChild(sprite);
    return sprite;
}

// Six rows of 40 in a list showing 100 units, scrolled by 20: the first is half cut at the top,
// the last three lie under the bar drawn after the list, unseen through the list's view port.
void listOverABar(engine::display::DisplayObjectContainer& root)
{
    auto list = runtime::make<toolkit::controls::ScrollContainer>();
    list->setName("list");
    list->setX(100);
    list->setY(100);
    list->setSize(300, 100);
    // Stacks the rows 40 apart, 240 units of content in a port of 100, so there is something to
    // scroll.
    list->setLayout(std::make_shared<toolkit::layout::VerticalLayout>());
    for (int i = 0; i < 6; ++i) {
        auto row = runtime::make<engine::display::Sprite>();
        row->addChild(layoutQuad(0, 0, 300, 40, kNight));
        row->addChild(layoutText(10, 5, 200, 30, i == 0 ? "第一行" : "下一行"));
        list->addChild(row);
    }
    root.addChild(list);
    // Controls lay themselves out when validated. This pass places the rows; the one after the
    // scroll position is set moves them, so the shot shows the scrolled state.
    list->validate();
    // Row i now starts at 40i - 20 in the list: the first spans -20 to 20, the third ends at 100,
    // the port's lower edge, and the fourth would begin there, at stage y 200.
    list->setVerticalScrollPosition(20);
    list->validate();
    // Starts at y 200, just where the port ends (100 + 100). A check that ignored the port's
    // clipping would see this quad over the fourth row's text and report it.
    root.addChild(layoutQuad(0, 200, 640, 80, 0x806040, "bar"));
}

// A nine-slice skin (a frame, an equipment circle) stretched to w x h at (x, y).
Ref<toolkit::display::Scale9Image> layoutSkin9(double x, double y, double w, double h, const char* name)
{
    // The inner rectangle runs from 10 to 30 both ways, leaving a 10-unit border round a 20 x 20
    // middle that takes up the stretch.
    auto texture = engine::textures::Texture::fromColor(40, 40, 0xFF806040, false, 1);
    auto skin = runtime::make<toolkit::display::Scale9Image>(
        runtime::make<toolkit::textures::Scale9Textures>(texture, runtime::geom::Rectangle(10, 10, 20, 20)));
    skin->setName(name);
    skin->setX(x);
    skin->setY(y);
    skin->setWidth(w);
    skin->setHeight(h);
    return skin;
}

Ref<toolkit::display::Scale3Image> layoutSkin3(double x, double y, double w, double h, const char* name)
{
    auto texture = engine::textures::Texture::fromColor(40, 20, 0xFF806040, false, 1);
    // Cuts the 40-unit width into 10, 20 and the 10 that remain; the middle part is the one that
    // stretches.
    auto skin = runtime::make<toolkit::display::Scale3Image>(runtime::make<toolkit::textures::Scale3Textures>(texture, 10, 20));
    skin->setName(name);
    skin->setX(x);
    skin->setY(y);
    skin->setWidth(w);
    skin->setHeight(h);
    return skin;
}

// The badge spans x 60 to 84 and the field ends at 80, so it lies over the field's right end. Two
// cases build this same stage and differ in the allowance alone, which shows that the allowance's
// element name decides the outcome.
void badgeOnMail(engine::display::DisplayObjectContainer& root)
{
    auto p = layoutPanel(root);
    p->addChild(layoutText(20, 20, 60, 30, "邮件"));
    p->addChild(layoutQuad(60, 14, 24, 24, 0xD02020, "badge"));
}

// A button at (x, y), w x h: its skin, and its words as a picture when `words` is set (else
// drawn into the skin).
Ref<toolkit::controls::Button> layoutButton(
    engine::display::DisplayObjectContainer& into, double x, double y, double w, double h, const char* name, bool words = false)
{
    // The skin is a flat quad, and no case expects "blank-control" of such a button even without
    // words; artButton is the one for that fault. In faults the button itself reads
    // "panel/Button#fuse" and a piece inside it "panel/fuse/Quad".
    auto button = runtime::make<toolkit::controls::Button>();
    button->setName(name);
    button->setDefaultSkin(layoutQuad(0, 0, w, h, 0x603080));
    if (words)
        button->setDefaultIcon(layoutQuad(0, 0, w / 2, h / 2, 0xE0E0E0));
    button->setX(x);
    button->setY(y);
    into.addChild(button);
    // Validated once it is on the stage, so that skin and icon are in place and the button has its
    // size before anything is laid over it or drawn.
    button->validate();
    return button;
}

// A picture that is no blank: its corner shaded.
Ref<engine::display::Quad> layoutPicture(double x, double y, double w, double h, uint32_t colour, const char* name)
{
    auto q = layoutQuad(x, y, w, h, colour, name);
    // XOR with a value that is not zero changes any colour, so this corner differs from the rest
    // whatever is passed: 0x806040 gives 0xE00020. The quad is then shaded and does not count as a
    // blank.
    q->setVertexColor(3, colour ^ 0x606060);
    return q;
}

// The tutorial's ring, w x w, centred on (x, y), in the tutorial's layer over its light dimmer
// (the layer drawn last, or a new one).
void layoutRing(engine::display::DisplayObjectContainer& root, double x, double y, double w)
{
    // Only the topmost child is looked at. Two calls in a row share one layer and one dimmer,
    // while anything added to the root in between makes the next call start a new layer above it.
    // On an empty root the cast gets null and a layer is made.
    auto last = root.numChildren() > 0 ? root.getChildAt(root.numChildren() - 1) : nullptr;
    auto guide = std::dynamic_pointer_cast<engine::display::Sprite>(last);
    if (!guide || guide->name() != "guide") {
        guide = runtime::make<engine::display::Sprite>();
        guide->setName("guide");
        auto dim = layoutQuad(0, 0, 640, 960, 0x000000);
        // Light enough that the page beneath still counts as seen: the speech box case expects a
        // fault for a text under this dimmer, while the cases with a 0.6 dimmer expect none for
        // the page below.
        dim->setAlpha(0.3);
        guide->addChild(dim);
        root.addChild(guide);
    }
    // Turns the middle into a top left corner: (440, 140) at width 60 spans 410 to 470 by 110 to
    // 170. The check judges the ring by its middle, the "(middle (440,180)" of the expected
    // faults.
    guide->addChild(layoutQuad(x - w / 2, y - w / 2, w, w, 0x40C080, "highlight"));
}

// Lets `object` take taps, as a card's open place or a choice row does.
template <class T>
Ref<T> listening(Ref<T> object)
{
    // The listener does nothing; having one is what counts. The same kind of picture is a fit
    // target for the ring with it and a fault without it. The object comes back so that the call
    // can stand inside addChild.
    object->addEventListener("touch", runtime::Listener::fn([] {}));
    return object;
}

Ref<engine::display::Quad> untouchable(Ref<engine::display::Quad> quad)
{
    // A touch passes through to whatever lies beneath, though the quad is still drawn and still
    // hides things.
    quad->setTouchable(false);
    return quad;
}

// A 300 x 40 row of a real list: a touchable frame and an untouchable face on it, as the game
// builds its rows; a row that `Listens` takes a tap to choose its item, another only shows it.
template <bool Listens>
class LayoutRow : public toolkit::core::ToolkitControl, public toolkit::controls::renderers::IListItemRenderer {
public:
    LayoutRow()
    {
        // The frame fills the row, and the face covers 10 to 40 by 5 to 35 of it. A tap on the
        // face falls through to the frame, and from there the touch event bubbles up to the row.
        addChild(layoutPicture(0, 0, 300, 40, 0x304060, "frame"));
        addChild(untouchable(layoutPicture(10, 5, 30, 30, 0x306030, "face")));
        // The listener sits on the row and not on its pictures, so the check must look at a hit
        // picture's parents to find who takes the tap.
        if (Listens)
            addEventListener("touch", runtime::Listener::fn([] {}));
    }
    // Faults print the part after "::", as in "picks/toolkit-list-scroller/ChoiceRow". Both kinds
    // of row give the same name, so the expected strings depend on it.
    std::string className() const override { return "lumo.test::ChoiceRow"; }
    const runtime::Value& data() const override { return _data; }
    // Stored for the list but not used in drawing, so the rows look alike whatever their items
    // are.
    void setData(const runtime::Value& value) override { _data = value; }
    int32_t index() const override { return _index; }
    void setIndex(int32_t value) override { _index = value; }
    toolkit::controls::List* owner() const override { return _owner; }
    void setOwner(toolkit::controls::List* value) override { _owner = value; }
    // Selection is fixed at false and the setter drops its value, so the look of a row cannot
    // change while a case runs.
    bool isSelected() const override { return false; }
    void setIsSelected(bool) override { }

protected:
    // Gives the list the row's fixed size to lay out by: four rows take 160 of the list's 200
    // units, so nothing scrolls.
    void draw() override { setSizeInternal(300, 40, false); }

private:
    runtime::Value _data = runtime::Value::null();
    // -1 until an index is set.
    int32_t _index = -1;
    // A plain pointer that the row keeps but does not own.
    toolkit::controls::List* _owner = nullptr;
};

// A list of four such rows at (100, 100), 300 x 200.
template <bool Listens>
void pickList(engine::display::DisplayObjectContainer& root)
{
    auto list = runtime::make<toolkit::controls::List>();
    list->setName("picks");
    list->setX(100);
    list->setY(100);
    list->setSize(300, 200);
    // The list makes the rows itself from this type, one for an item, so the template argument is
    // the only way to choose between rows that take a tap and rows that do not.
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<LayoutRow<Listens>>());
    runtime::Value items = runtime::Value::newArray();
    for (int i = 0; i < 4; ++i)
        items.push(runtime::Value(i));
    list->setDataProvider(runtime::make<toolkit::data::ListCollection>(items));
    root.addChild(list);
    // Makes and places the rows at once, at stage y 100, 140, 180 and 220. The callers count on
    // these places when they lay a ring or a panel over them.
    list->validate();
}

// A picture of the pack's kind, w x h: a plain skin of one colour with a lighter band along its
// top, as the generated art draws a button or plate, and a light mark across its middle when
// it carries words or a sign.
Ref<engine::display::Image> layoutArt(double x, double y, int w, int h, uint32_t colour, bool marked, const char* name = "")
{
    auto pixels = runtime::make<runtime::display::BitmapData>(w, h, false, 0xFF000000 | colour);
    // A plain sum over the packed colour: 0x2E6B5E gives 0x3E7B6E. It holds while each channel is
    // at most 0xEF; above that the carry would run into the next channel.
    pixels->fillRect({ 0, 0, double(w), double(h) / 4 }, 0xFF000000 | (colour + 0x101010));
    // For a 120 x 50 button the mark is 48 x 6 at (36, 22.5), below the band, which ends at 12.5.
    if (marked)
        pixels->fillRect({ w * 0.3, h * 0.45, w * 0.4, h * 0.12 }, 0xFFFFF6E0);
    auto image = runtime::make<engine::display::Image>(engine::textures::Texture::fromBitmapData(pixels, false));
    image->setName(name);
    image->setX(x);
    image->setY(y);
    return image;
}

// A button whose skin is such a picture.
Ref<toolkit::controls::Button> artButton(engine::display::DisplayObjectContainer& into, double x, double y, int w, int h, const char* name, bool marked)
{
    auto button = runtime::make<toolkit::controls::Button>();
    button->setName(name);
    // With `marked` false nothing on the face says what the button does, and the check reports it
    // unless a text lies on it, as a child or drawn over it from outside.
    button->setDefaultSkin(layoutArt(0, 0, w, h, 0x2E6B5E, marked));
    button->setX(x);
    button->setY(y);
    into.addChild(button);
    button->validate();
    return button;
}

// A bar at (x, y) in `into`, 300 x 20, at `value` of 0-1, its fill of `fill` on a dark track.
void layoutBar(engine::display::DisplayObjectContainer& into, double x, double y, double value, uint32_t fill)
{
    auto bar = runtime::make<toolkit::controls::ProgressBar>();
    bar->setName("bar");
    bar->setX(x);
    bar->setY(y);
    // Track and fill are built alike and share a size, so with equal colours the fill cannot be
    // told from the track in the shot. That is what the case of the missing fill rests on.
    bar->setBackgroundSkin(layoutArt(0, 0, 300, 20, 0x0F151D, false));
    bar->setFillSkin(layoutArt(0, 0, 300, 20, fill, false));
    bar->setValue(value);
    into.addChild(bar);
    bar->validate();
}

// A named group at (x, y) in `into`.
Ref<engine::display::Sprite> layoutGroup(engine::display::DisplayObjectContainer& into, double x, double y, const char* name)
{
    // A group gives its pieces a common step in the path ("panel/slot2/Quad#circle") and makes
    // them one thing to the check: pieces stacked within a group are expected to pass, while a
    // piece reaching over another group's is a fault.
    auto group = runtime::make<engine::display::Sprite>();
    group->setName(name);
    group->setX(x);
    group->setY(y);
    into.addChild(group);
    return group;
}

// Two item slots side by side, each a 54-unit ground with a circle on it `circle` wide, centred.
void slotsWithCircles(engine::display::DisplayObjectContainer& root, double circle)
{
    auto p = layoutPanel(root);
    // The first entry spells out std::pair to give the list its type; the braces after it then
    // convert. The slots span x 60 to 114 and 120 to 174, so 6 units lie between them.
    for (auto [x, name] : { std::pair(60.0, "slot1"), { 120.0, "slot2" } }) {
        auto slot = layoutGroup(*p, x, 60, name);
        slot->addChild(layoutPicture(0, 0, 54, 54, 0x806040, "ground"));
        // Half the slot less half the circle. A circle of 100 starts at -23, so the first spans 37
        // to 137 of the panel and the second 97 to 197, and they cross by 40. A circle of 44 runs
        // from 5 to 49 and stays in its slot.
        slot->addChild(layoutPicture(27 - circle / 2, 27 - circle / 2, circle, circle, 0x306030, "circle"));
    }
}

// Rows of pictures only (a frame and an icon), as a list of rivals shows them.
void rivalRows(engine::display::DisplayObjectContainer& panel)
{
    for (int i = 0; i < 2; ++i) {
        // Rows 80 tall set 90 apart: y 60 to 140 and 150 to 230, with a gap of 10, so something
        // laid over the first need not touch the second.
        auto row = layoutGroup(panel, 10, 60 + 90 * i, i == 0 ? "row1" : "row2");
        row->addChild(layoutPicture(0, 0, 380, 80, 0x304060, "frame"));
        row->addChild(layoutPicture(10, 10, 60, 60, 0x306030, "face"));
    }
}

// GoogleTest makes a new fixture object for each case. `host`, with the engine and its stage,
// comes from the base.
class LayoutCheckCases : public testing_support::StageTest, public testing::WithParamInterface<LayoutCase> {
};

}

TEST_P(LayoutCheckCases, FindsExactlyItsFaults)
{
    auto& root = *host.engine->stage();
    // Gives the shot an opaque ground. It has no name and no named parent, so a ring over bare
    // stage is reported as being "on Quad".
    root.addChild(layoutQuad(0, 0, 640, 960, 0x000000));
    GetParam().build(root);
    // Drawn before the check runs, since the check gets both the object tree and this picture, and
    // the two must show the same state.
    host.engine->render();
    runtime::display::BitmapData shot(640, 960, true, 0);
    host.engine->context()->drawToBitmapData(shot);

    // Stays empty unless the case asks for it, so the other cases run the check without a second
    // drawing.
    layout_check::Redraw redraw;
    if (GetParam().redrawn)
        redraw = [&](engine::display::DisplayObject& left, runtime::display::BitmapData& into) {
            // The old visibility is kept and put back before returning, so the tree is unchanged
            // for the rest of the check. Only `into` receives the picture without `left`; `shot`
            // is not touched.
            const bool shown = left.visible();
            left.setVisible(false);
            host.engine->render();
            host.engine->context()->drawToBitmapData(into);
            left.setVisible(shown);
        };
    // Each fault becomes one line, "kind element (detail)". Where two things are involved the
    // element holds both, the upper one first, joined by " | ".
    std::vector<std::string> found;
    for (auto& fault : layout_check::check(root, 640, 960, shot, GetParam().allowed, redraw))
        found.push_back(std::string(layout_check::kindName(fault.kind)) + " " + fault.element + " (" + fault.detail + ")");
    // An ASSERT, because the loop below indexes the expected list by the found one; with more
    // found than expected it would read past the end.
    ASSERT_EQ(found.size(), GetParam().faults.size()) << testing::PrintToString(found);
    // A substring is enough, so a case may stop before the detail or give only its start, as the
    // ring cases do.
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_NE(found[i].find(GetParam().faults[i]), std::string::npos) << found[i] << " is not " << GetParam().faults[i];
}

// Faults are listed in the order the check returns them, which is not the order of building: in
// the case of the button's words both "picture-over-text" entries come before the
// "blank-over-content" of the first pair.
INSTANTIATE_TEST_SUITE_P(, LayoutCheckCases,
    testing::Values(
        LayoutCase { "clean", [](auto& root) { layoutPanel(root)->addChild(layoutText(20, 20, 200, 30, "出战")); }, {} },
        LayoutCase { "two texts over each other",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "强化"));
                p->addChild(layoutText(30, 24, 200, 30, "镶嵌"));
            },
            { "texts-overlap panel/TextField \"镶嵌\" | panel/TextField \"强化\"" } },
        LayoutCase { "a picture over a text",
            [](auto& root) {
                // The icon covers x 90 to 130 of a field that runs from 20 to 220, so it lies on
                // the words and not just on the field's blank side.
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "数量 12"));
                p->addChild(layoutQuad(90, 20, 40, 30, 0x806040, "icon"));
            },
            { "picture-over-text panel/Quad#icon | panel/TextField \"数量 12\"" } },
        LayoutCase { "a text past the panel that clips it",
            [](auto& root) {
                auto p = layoutPanel(root);
                // Has no name, so the fault's path goes from the panel straight to the text. Its
                // clip is 100 wide while the field runs to 300, which cuts the line off in its
                // middle.
                auto clipped = runtime::make<toolkit::core::ToolkitControl>();
                clipped->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, 100, 40));
                clipped->addChild(layoutText(0, 5, 300, 30, "第五个标签在右边"));
                p->addChild(clipped);
            },
            { "text-past-its-box panel/TextField \"第五个标签在右边\"" } },
        LayoutCase { "a picture cut at the stage's edge, one parked wholly off it unseen",
            [](auto& root) {
                // Runs from 600 to 700 on a stage 640 wide, so 60 units are cut. The two added
                // after it lie wholly outside, one to the left and one below 960, and count as
                // unseen.
                root.addChild(layoutQuad(600, 10, 100, 30, 0x806040, "captain"));
                root.addChild(layoutQuad(-500, 10, 100, 30, 0x806040, "parked"));
                root.addChild(layoutText(20, 1000, 200, 30, "下一行"));
            },
            { "off-stage Quad#captain" } },
        LayoutCase { "dark grey on dark blue, then the same grey large enough",
            [](auto& root) {
                auto p = layoutPanel(root);
                // The next text is both lighter and larger, size 36 to this one's default of 16,
                // and is expected to pass. Both have the same words, so only the count of faults
                // shows that one of them passed.
                p->addChild(layoutText(20, 20, 200, 30, "好友等级", 0x505050));
                p->addChild(layoutText(20, 100, 300, 60, "好友等级", 0x8A8A8A, 36));
            },
            { "low-contrast panel/TextField \"好友等级\"" } },
        LayoutCase { "white on cream",
            [](auto& root) {
                root.addChild(layoutQuad(0, 0, 640, 960, 0xFFF4D8));
                root.addChild(layoutText(20, 20, 200, 30, "发送者"));
            },
            { "low-contrast TextField \"发送者\"" } },
        LayoutCase { "slice skins drawn over texts: an equipment circle over its slot's label, a bar over a value",
            [](auto& root) {
                // The labels go in first and the skins over them: the circle spans 10 to 110
                // across a text starting at 20, the bar 180 to 330 across one from 200 to 300. The
                // next case uses the same kinds of skin in the other order and must pass.
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 100, 30, "武器"));
                p->addChild(layoutSkin9(10, 10, 100, 100, "circle"));
                p->addChild(layoutText(200, 20, 100, 30, "1200"));
                p->addChild(layoutSkin3(180, 25, 150, 20, "bar"));
            },
            { "picture-over-text panel/Scale9Image#circle | panel/TextField \"武器\"",
                "picture-over-text panel/Scale3Image#bar | panel/TextField \"1200\"" } },
        LayoutCase { "slice skins under their own labels: a button's face, a tab's strip",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutSkin9(10, 10, 160, 60, "button"));
                p->addChild(layoutText(20, 25, 140, 30, "确定"));
                p->addChild(layoutSkin3(200, 10, 150, 40, "tab"));
                p->addChild(layoutText(210, 15, 130, 30, "强化"));
            },
            {} },
        LayoutCase { "a slice skin as large as a window's backdrop hides the page under it",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "主页"));
                // Covers the whole stage after the page is built, so the page's text is out of
                // sight and gives no picture-over-text fault. The window's own text comes later
                // and stays visible.
                root.addChild(layoutSkin9(0, 0, 640, 960, "window"));
                root.addChild(layoutText(120, 300, 200, 30, "确定"));
            },
            {} },
        LayoutCase { "rows scrolled past a list's view port are cut by it", listOverABar, {} },
        LayoutCase { "a badge on the corner, allowed", badgeOnMail, {}, { { Kind::PictureOverText, "Quad#badge", "", "marks what it calls to" } } },
        LayoutCase { "the same badge where no allowance names it", badgeOnMail, { "picture-over-text panel/Quad#badge" },
            { { Kind::PictureOverText, "Quad#dot", "", "another" } } },
        LayoutCase { "a badge allowed as deep into a text as its reach, not deeper",
            [](auto& root) {
                auto p = layoutPanel(root);
                // The badge ends at 102 + reach, so `reach` is how far it enters the text. With 8
                // allowed, the one at 6 is excused and the one at 20 is reported.
                for (auto [y, reach] : { std::pair(20.0, 6.0), { 100.0, 20.0 } }) {
                    auto caption = layoutText(100, y, 200, 30, "品质：");
                    // Fixes where the words begin. Under another alignment the start would depend
                    // on the width of the glyphs, and the reach could not be set in plain numbers.
                    caption->setHAlign("left");
                    p->addChild(caption);
                    // The text starts 2 units into its field.
                    p->addChild(layoutQuad(102 + reach - 40, y, 40, 30, 0xD02020, "badge"));
                }
            },
            { "picture-over-text panel/Quad#badge" }, { { Kind::PictureOverText, "Quad#badge", "", "stands in the colon's blank half", 8 } } },
        LayoutCase { "a piece allowed past the edge as far as its reach, not further",
            [](auto& root) {
                // Lies 10 units past the left edge, exactly the reach allowed, so the limit itself
                // is still excused. The second lies 40 past it and is the one fault.
                root.addChild(layoutQuad(-10, 10, 100, 30, 0x806040, "ripple"));
                root.addChild(layoutQuad(-40, 100, 100, 30, 0x806040, "ripple"));
            },
            { "off-stage Quad#ripple" }, { { Kind::OffStage, "Quad#ripple", "", "runs on past the edge", 10 } } },
        LayoutCase { "a window over a page: the page's texts are behind it",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "主页"));
                auto dimmer = layoutQuad(0, 0, 640, 960, 0x000000);
                dimmer->setAlpha(0.6);
                root.addChild(dimmer);
                // A second panel at the same place, its text exactly over the page's. Without the
                // dimmer between them the two texts would count as overlapping.
                auto window = layoutPanel(root);
                window->addChild(layoutText(20, 20, 200, 30, "确定"));
            },
            {} },
        LayoutCase { "a picture over a button's words, drawn beside its skin or into it",
            [](auto& root) {
                auto p = layoutPanel(root);
                layoutButton(*p, 20, 20, 100, 60, "fuse", true);
                // A flat, touchable quad over a button and its words, so one piece brings three
                // faults: it covers the words, it is a blank over content, and it lies over
                // something that takes a tap.
                p->addChild(layoutQuad(60, 30, 90, 90, 0x306030, "slot"));
                layoutButton(*p, 200, 100, 100, 100, "build");
                // Ends at y 130 while the button before it starts at 100, so it covers the top 30
                // units of that one's skin. Neither has a separate picture for its words, so the
                // skin itself stands for them.
                layoutButton(*p, 200, 30, 100, 100, "challenge");
            },
            { "picture-over-text panel/Quad#slot | panel/fuse/Quad", "picture-over-text panel/challenge/Quad | panel/build/Quad",
                "blank-over-content panel/Quad#slot | panel/fuse/Quad", "covered-takes-tap panel/Quad#slot | panel/Button#fuse" } },
        LayoutCase { "a button's own badge over its words, a picture over its skin's blank rim",
            [](auto& root) {
                auto p = layoutPanel(root);
                // The badge is a child of the button, and so part of it, not a stranger lying over
                // its words.
                layoutButton(*p, 20, 20, 100, 60, "fuse", true)->addChild(layoutQuad(30, 10, 30, 30, 0xD02020, "badge"));
                // Starts at 76 while the button ends at 80, so it touches only the lowest 4 units
                // of the skin, clear of the words.
                p->addChild(layoutQuad(20, 76, 100, 20, 0x306030, "bar"));
            },
            {} },
        LayoutCase { "a text crossing a button not its own; a label laid wholly on one is its words",
            [](auto& root) {
                auto p = layoutPanel(root);
                layoutButton(*p, 100, 100, 120, 60, "join");
                // The field spans y 130 to 170 and the button 100 to 160, and the line runs past
                // the button on both sides. The later label, 120 to 280 by 235 to 265, lies wholly
                // within its button and counts as its words.
                p->addChild(layoutText(20, 130, 360, 40, "开战12分钟后，拯救失败"));
                layoutButton(*p, 100, 220, 200, 60, "amount");
                p->addChild(layoutText(120, 235, 160, 30, "10元"));
            },
            { "text-over-button panel/TextField \"开战12分钟后，拯救失败\" | panel/Button#join" } },
        LayoutCase { "a text under a window's backdrop does not cross the window's button",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 130, 360, 40, "开战12分钟后"));
                // Separates the first text from the button drawn after it. The second backdrop
                // does the same the other way round, hiding the button from the text above, so
                // where text and button cross only one of them is seen.
                root.addChild(layoutQuad(0, 0, 640, 960, 0x000000));
                layoutButton(root, 100, 200, 200, 60, "ok");
                root.addChild(layoutQuad(0, 0, 640, 600, 0x203040));
                root.addChild(layoutText(100, 215, 360, 40, "在窗口上"));
            },
            {} },
        LayoutCase { "the tutorial's ring centred on its button, then between two",
            [](auto& root) {
                auto p = layoutPanel(root);
                // On the stage this button spans 400 to 480 by 120 to 160 with its middle at (440,
                // 140), and the next starts at y 200. The second ring's middle, y 180, falls in
                // the gap on the panel's ground.
                layoutButton(*p, 300, 20, 80, 40, "row1");
                layoutButton(*p, 300, 100, 80, 40, "row2");
                layoutRing(root, 440, 140, 60);
                layoutRing(root, 440, 180, 60);
            },
            { "highlight-off-target guide/Quad#highlight (middle (440,180) on panel/Quad, which takes no tap" } },
        LayoutCase { "the tutorial's ring on a list's row that takes the tap to choose, through the row's untouchable face",
            [](auto& root) {
                pickList<true>(root);
                // (125, 120) lies on the first row's face, which spans 110 to 140 by 105 to 135 on
                // the stage. The next ring, at (300, 200), is on the bare frame of the third row.
                layoutRing(root, 125, 120, 40);
                layoutRing(root, 300, 200, 40);
            },
            {} },
        LayoutCase { "the tutorial's ring on a list's row that takes no tap", [](auto& root) {
                pickList<false>(root);
                // To the right of the face, so the frame is what is hit. The fault names both the
                // row and that frame, since neither takes a tap.
                layoutRing(root, 250, 120, 40);
            },
            { "highlight-off-target guide/Quad#highlight (middle (250,120) on ChoiceRow: picks/toolkit-list-scroller/Quad#frame, which takes no tap" } },
        LayoutCase { "the tutorial's ring on a card's open place that takes the tap, then on a plain and an untouchable picture",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(listening(layoutPicture(20, 20, 120, 160, 0x806040, "open")));
                p->addChild(layoutPicture(200, 20, 120, 160, 0x806040, "portrait"));
                // Its middle is at (180, 330) on the stage. Being untouchable it is passed over,
                // so the fault names the panel's ground beneath and not this picture.
                p->addChild(untouchable(layoutPicture(20, 200, 120, 60, 0x806040, "badge")));
                layoutRing(root, 180, 200, 60);
                layoutRing(root, 360, 200, 60);
                layoutRing(root, 180, 330, 40);
            },
            { "highlight-off-target guide/Quad#highlight (middle (360,200) on panel/Quad#portrait, which takes no tap",
                "highlight-off-target guide/Quad#highlight (middle (180,330) on panel/Quad, which takes no tap" } },
        LayoutCase { "the tutorial's ring on a text (its tap falls through to the panel), then on nothing",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "空位"));
                // The middle of the text field on the stage. The text does not count as the thing
                // tapped; the ground below it does. The next ring, at y 700, is below the panel,
                // which ends at 400.
                layoutRing(root, 220, 135, 40);
                layoutRing(root, 320, 700, 40);
            },
            { "highlight-off-target guide/Quad#highlight (middle (220,135) on panel/Quad, which takes no tap",
                "highlight-off-target guide/Quad#highlight (middle (320,700) on Quad, which takes no tap" } },
        LayoutCase { "a listener over the whole stage hears a tap anywhere: the tutorial's ring on a plain picture under it",
            [](auto& root) {
                // The listener sits on a parent of everything in the case. If it counted as a
                // target, a ring anywhere over the game would pass, so the portrait must still be
                // reported.
                auto game = listening(layoutGroup(root, 0, 0, "game"));
                game->addChild(layoutQuad(0, 0, 640, 960, 0x203040));
                layoutPanel(*game)->addChild(layoutPicture(20, 20, 120, 160, 0x806040, "portrait"));
                layoutRing(root, 180, 200, 60);
            },
            { "highlight-off-target guide/Quad#highlight (middle (180,200) on game/panel/Quad#portrait, which takes no tap" } },
        LayoutCase { "the tutorial's ring on a button behind a window's backdrop that lets the tap through",
            [](auto& root) {
                layoutButton(*layoutPanel(root), 20, 20, 100, 60, "join");
                // Opaque but untouchable: the tap would reach the button, yet nobody can see it.
                // The fault therefore says "behind a window" and not "takes no tap".
                root.addChild(untouchable(layoutQuad(0, 0, 640, 960, 0x000000, "window")));
                layoutRing(root, 170, 150, 60);
            },
            { "highlight-off-target guide/Quad#highlight (middle (170,150) on panel/Button#join, behind a window" } },
        LayoutCase { "the tutorial's speech box over the control its ring calls to",
            [](auto& root) {
                auto p = layoutPanel(root);
                layoutButton(*p, 300, 20, 80, 40, "row1");
                layoutRing(root, 440, 140, 60);
                // Added to the root after the guide, so it lies over the ring too. It spans y 130
                // to 230 and the button 120 to 160, hiding three quarters of what the ring points
                // at.
                root.addChild(layoutQuad(200, 130, 400, 100, 0xFFF4D8, "box"));
            },
            { "picture-over-text Quad#box | panel/row1/Quad", "highlight-off-target Quad#box | panel/Button#row1",
                "blank-over-content Quad#box | panel/Quad" } },
        LayoutCase { "the tutorial's speech box over a row seen through its light dimmer",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "海港巡逻"));
                layoutButton(*p, 300, 200, 80, 40, "go");
                layoutRing(root, 440, 320, 60);
                // Covers the text, at y 120 to 150 on the stage, but not the button at 300, so the
                // ring keeps its target and no highlight fault is expected.
                root.addChild(layoutQuad(80, 90, 400, 100, 0xFFF4D8, "box"));
            },
            { "picture-over-text Quad#box | panel/TextField \"海港巡逻\"", "blank-over-content Quad#box | panel/Quad" } },
        LayoutCase { "item circles drawn out of their slots over the slot beside them", [](auto& root) { slotsWithCircles(root, 100); },
            { "picture-over-picture panel/slot2/Quad#circle | panel/slot1/Quad#circle" } },
        LayoutCase { "circles within their slots; a frame round its icon; a badge on its own icon's corner",
            [](auto& root) {
                slotsWithCircles(root, 44);
                auto cell = layoutGroup(*layoutPanel(root), 20, 120, "cell");
                cell->addChild(layoutPicture(0, 0, 80, 80, 0x806040, "ground"));
                cell->addChild(layoutPicture(10, 10, 60, 60, 0x306030, "icon"));
                // Lies wholly over the icon, yet no fault is expected: the pieces of one group may
                // cover each other, and the badge may also stand a little out of it.
                cell->addChild(layoutPicture(6, 6, 68, 68, 0x203020, "frame"));
                cell->addChild(layoutPicture(60, -6, 24, 24, 0xD02020, "badge"));
            },
            {} },
        LayoutCase { "a badge standing out of its icon over the icon beside it",
            [](auto& root) {
                auto p = layoutPanel(root);
                for (auto [x, name] : { std::pair(20.0, "mail"), { 84.0, "friends" } }) {
                    auto icon = layoutGroup(*p, x, 20, name);
                    icon->addChild(layoutPicture(0, 0, 60, 60, 0x806040, "icon"));
                    // Only the second icon gets a badge. It starts at 84 - 14 = 70 while the first
                    // icon ends at 80, so it covers that one's last 10 units.
                    if (x > 50)
                        icon->addChild(layoutPicture(-14, -6, 30, 30, 0xD02020, "badge"));
                }
            },
            { "picture-over-picture panel/friends/Quad#badge | panel/mail/Quad#icon" } },
        LayoutCase { "a list's rows over the mark on its panel's corner; a row's parts on its frame",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutPicture(340, 240, 80, 80, 0x203050, "mark"));
                rivalRows(*p);
            },
            {} },
        LayoutCase { "a blank strip lying over the first rivals' rows",
            [](auto& root) {
                auto p = layoutPanel(root);
                rivalRows(*p);
                // Spans y 40 to 100, over the top of the first row's frame (from 60) and face
                // (from 70), and brings a fault for both. The second row starts at 150 and is
                // clear.
                p->addChild(layoutQuad(0, 40, 400, 60, 0xFFF4D8, "strip"));
            },
            { "blank-over-content panel/Quad#strip | panel/row1/Quad#frame", "blank-over-content panel/Quad#strip | panel/row1/Quad#face" } },
        LayoutCase { "a bar's plain fill on its track; a plain window over the page it dims",
            [](auto& root) {
                auto p = layoutPanel(root);
                auto bar = layoutGroup(*p, 20, 20, "bar");
                bar->addChild(layoutQuad(0, 0, 300, 20, 0x203020, "track"));
                // Flat like the strip of the case before, but it shares the track's group, so it
                // is not a blank laid over foreign content.
                bar->addChild(layoutQuad(2, 2, 150, 16, 0x40C040, "fill"));
                rivalRows(*p);
                auto dimmer = layoutQuad(0, 0, 640, 960, 0x000000);
                dimmer->setAlpha(0.6);
                root.addChild(dimmer);
                root.addChild(layoutQuad(120, 180, 400, 200, 0xFFF4D8, "window"));
            },
            {} },
        LayoutCase { "a button of the pack's art with no words or sign on it, beside one with its words drawn and one labelled",
            [](auto& root) {
                auto p = layoutPanel(root);
                artButton(*p, 20, 20, 120, 50, "fight", false);
                artButton(*p, 20, 100, 120, 50, "go", true);
                // The text is the button's child here, while the one for "named" is the panel's
                // and only lies over its button. Either way of labelling counts.
                artButton(*p, 20, 180, 120, 50, "sell", false)->addChild(layoutText(20, 10, 80, 30, "出售"));
                artButton(*p, 200, 20, 120, 50, "named", false);
                p->addChild(layoutText(220, 30, 80, 30, "出战"));
            },
            { "blank-control panel/Button#fight" } },
        LayoutCase { "a list's row under a panel drawn after it, whose tap still reaches the row; a row wholly clear of it",
            [](auto& root) {
                pickList<true>(root);
                // Spans y 90 to 160, all of the first row and half of the second; the rows from
                // 180 down are clear. It has no listener, unlike the same panel in the next case,
                // where nothing is reported.
                root.addChild(layoutPicture(80, 90, 340, 70, 0xFFF4D8, "rules"));
            },
            { "covered-takes-tap Quad#rules | picks/toolkit-list-scroller/ChoiceRow" } },
        LayoutCase { "the rows start under a panel that takes the tap itself; a badge on a button's corner",
            [](auto& root) {
                pickList<true>(root);
                // Ends at 140, where the second row begins, so only the first row is covered. Its
                // own listener takes the tap, and that is what clears it.
                root.addChild(listening(layoutPicture(80, 90, 340, 50, 0xFFF4D8, "rules")));
                auto p = layoutGroup(root, 100, 400, "box");
                layoutButton(*p, 20, 20, 100, 60, "mail");
                // Covers only a 20 x 20 corner of the button, and lets the tap through.
                p->addChild(untouchable(layoutPicture(100, 10, 30, 30, 0xD02020, "badge")));
            },
            {} },
        LayoutCase { "bars above their least value: a fill that shows, one of the track's own colour, one at nothing",
            [](auto& root) {
                auto p = layoutPanel(root);
                layoutBar(*p, 20, 20, 0.4, 0x2E7A3D);
                // Full, but its fill has the track's colour, so leaving the fill out changes
                // nothing in the picture. The last bar has the same colours at value 0, where no
                // fill is due and none is missed. This is the case that turns on redrawing.
                layoutBar(*p, 20, 60, 1, 0x0F151D);
                layoutBar(*p, 20, 100, 0, 0x0F151D);
            },
            { "bar-without-fill panel/ProgressBar#bar" }, {}, true },
        LayoutCase { "hidden and transparent things are not seen",
            [](auto& root) {
                auto p = layoutPanel(root);
                p->addChild(layoutText(20, 20, 200, 30, "确定"));
                // Would lie over the text's left part if it were shown. The text added after it,
                // at alpha 0, would overlap the first one in the same way.
                auto gone = layoutQuad(20, 20, 60, 30, 0x806040);
                gone->setVisible(false);
                p->addChild(gone);
                auto clear = layoutText(25, 22, 200, 30, "取消");
                clear->setAlpha(0);
                p->addChild(clear);
            },
            {} }),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in such a name, and it must be
        // unique in the suite: "white on cream" becomes "white_on_cream". The cast to unsigned
        // char is needed because isalnum is undefined for negative values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });
