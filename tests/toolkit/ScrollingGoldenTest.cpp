/*
 * Renders lists and a scroll container in fixed scroll states and compares each picture with a
 * stored image. Each test builds its control from flat-coloured quads and one bitmap font, adds it
 * to the stage, and ends in expectPicture(), which runs the frames, renders and compares. Tests
 * that scroll run a frame of their own first, so the control is laid out before its position
 * changes. Sizes, colours and positions all show in the picture, so changing one means renewing
 * the stored image.
 */
#include "ToolkitFixture.h"

#include "engine/display/Quad.h"
#include "engine/text/BitmapFont.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "toolkit/controls/List.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/controls/SimpleScrollBar.h"
#include "toolkit/controls/renderers/DefaultListItemRenderer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"
#include "toolkit/layout/TiledRowsLayout.h"
#include "toolkit/layout/VerticalLayout.h"
#include "toolkit/text/BitmapFontTextFormat.h"

using engine::display::Quad;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using toolkit::controls::List;
using toolkit::controls::ScrollContainer;
using toolkit::controls::Scroller;
using toolkit::controls::SimpleScrollBar;
using toolkit::controls::renderers::DefaultListItemRenderer;
using toolkit::controls::renderers::IListItemRenderer;
using toolkit::data::ListCollection;
using toolkit::text::BitmapFontTextFormat;

namespace {

class ScrollingGoldenTest : public toolkit_test::ToolkitTest {
protected:
    Ref<engine::text::BitmapFont> font;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        // A fixed backdrop, so the areas the control leaves uncovered also compare equal.
        stage().setColor(0x202020);
        font = make<engine::text::BitmapFont>();
    }

    // Renderers with their own skins (a row colour, another when selected) and white labels.
    toolkit::controls::ItemRendererFactory rendererFactory(uint32_t color, uint32_t selectedColor)
    {
        // The local copy lets the lambda hold its own reference to the font; naming the member
        // inside it would capture the fixture pointer instead.
        auto font = this->font;
        return std::make_shared<const std::function<Ref<IListItemRenderer>()>>([font, color, selectedColor] {
            auto renderer = make<DefaultListItemRenderer>();
            // The quads are made inside the lambda because a display object has only one parent,
            // so renderers cannot share a skin.
            renderer->setDefaultSkin(make<Quad>(10, 10, color));
            renderer->setDefaultSelectedSkin(make<Quad>(10, 10, selectedColor));
            renderer->setHorizontalAlign("left");
            renderer->setPaddingLeft(4);
            renderer->setPaddingRight(4);
            renderer->setGap(4);
            auto format = make<BitmapFontTextFormat>(Value(font), 12, 0xFFFFFF);
            renderer->defaultLabelProperties()->setProperty("textFormat", Value(format));
            renderer->accessoryLabelProperties()->setProperty("textFormat", Value(format));
            return Ref<IListItemRenderer>(renderer);
        });
    }

    // The lambda keeps only the pointer, so direction must outlive the factory; the string
    // literals passed by the tests do.
    static Scroller::ScrollBarFactory barFactory(const char* direction)
    {
        return [direction] {
            auto bar = make<SimpleScrollBar>();
            bar->setDirection(direction);
            bar->thumbProperties()->setProperty("defaultSkin", Value(make<Quad>(6, 6, 0xE0E0E0)));
            return Ref<toolkit::controls::IScrollBar>(bar);
        };
    }

    // Call this last in a test. The three frames let work that the controls put off after the
    // latest property change finish before rendering. The name is a file name under
    // toolkit/golden, and a mismatch is reported with the text the comparison returns, without
    // aborting the test.
    void expectPicture(const std::string& name)
    {
        for (int i = 0; i < 3; ++i)
            frame();
        engine->render();
        auto picture = make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
        engine->context()->drawToBitmapData(*picture);
        EXPECT_EQ(testing_support::compareWithGolden(*picture, "toolkit/golden/" + name, 4), "");
    }
};

// Builds the items from their index alone, so each run yields the same rows. With icons, item 4
// gets the label "ROW 4", icon colour 4 % 3 = 1, which is 0x40C040, and the accessory label "40".
// Without icons the accessory label is left out too.
Value rowItems(int count, bool withIcons)
{
    Value array = Value::newArray();
    const uint32_t iconColors[] = { 0xF0A020, 0x40C040, 0xC04040 };
    for (int i = 0; i < count; ++i) {
        Value item = Value::newObject();
        item.set("label", "ROW " + std::to_string(i));
        if (withIcons) {
            // Each item owns its icon quad, so several rows can be on screen at once.
            item.set("icon", Value(make<Quad>(12, 12, iconColors[i % 3])));
            item.set("accessoryLabel", std::to_string(i * 10));
        }
        array.push(item);
    }
    return array;
}

}

TEST_F(ScrollingGoldenTest, ListRows)
{
    auto list = make<List>();
    list->setItemRendererFactory(rendererFactory(0x304878, 0x7890C0));
    auto layout = make<toolkit::layout::VerticalLayout>();
    layout->setGap(2);
    layout->setHorizontalAlign("justify");
    list->setLayout(layout);
    list->itemRendererProperties()->setProperty("accessoryGap", std::numeric_limits<double>::infinity());
    Value scroller = Value::newObject();
    scroller.set("scrollBarDisplayMode", "fixed");
    list->setScrollerProperties(scroller);
    list->setDataProvider(make<ListCollection>(rowItems(30, true)));
    // Set after the data provider, so the index refers to an existing item: "ROW 2", drawn with
    // the selected skin.
    list->setSelectedIndex(2);
    // With 12 pixel icons and a gap of 2, thirty rows need at least 30 * 12 + 29 * 2 = 418 pixels,
    // so the list overflows its height of 90 and has something to scroll.
    list->setSize(180, 90);
    list->setX(10);
    list->setY(5);
    stage().addChild(list);
    // The scroller is reached through the list only once the list is on the stage; ScrollContainer
    // below keeps the same order.
    list->scrollerControl()->setVerticalScrollBarFactory(barFactory("vertical"));
    expectPicture("list_rows.png");
}

TEST_F(ScrollingGoldenTest, ScrollContainer)
{
    auto container = make<ScrollContainer>();
    container->setBackgroundSkin(make<Quad>(10, 10, 0x404040));
    Value scroller = Value::newObject();
    scroller.set("scrollBarDisplayMode", "fixed");
    container->setScrollerProperties(scroller);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Red grows with the row and green with the column, so a shifted or swapped cell
            // changes the picture. Row 2, column 3 gives 0x5E9D60. At index 5 the channels reach
            // 0xBB and 0xDB, so neither carries into its neighbour; a larger grid or step could.
            auto cell = make<Quad>(36, 26, 0x204060 + 0x1F0000 * row + 0x001F00 * column);
            // Steps of 40 and 30 leave 4 pixels of background between cells. The content spans 5 *
            // 40 + 36 = 236 by 5 * 30 + 26 = 176, more than the 160 by 80 container, so both
            // directions can scroll.
            cell->setX(column * 40);
            cell->setY(row * 30);
            container->addChild(cell);
        }
    }
    container->setSize(160, 80);
    container->setX(20);
    container->setY(10);
    stage().addChild(container);
    container->scrollerControl()->setVerticalScrollBarFactory(barFactory("vertical"));
    container->scrollerControl()->setHorizontalScrollBarFactory(barFactory("horizontal"));
    frame();
    // Both offsets cut through cells, to show the clipping: 45 hides row 0 and the top 15 pixels
    // of row 1, and 30 leaves 6 pixels of column 0.
    container->setVerticalScrollPosition(45);
    container->setHorizontalScrollPosition(30);
    expectPicture("scroll_container.png");
}

TEST_F(ScrollingGoldenTest, TiledRows)
{
    auto list = make<List>();
    list->setItemRendererFactory(rendererFactory(0x405020, 0x80A040));
    auto layout = make<toolkit::layout::TiledRowsLayout>();
    layout->setPaging("horizontal");
    layout->setGap(4);
    layout->setUseSquareTiles(false);
    list->setLayout(layout);
    Value scroller = Value::newObject();
    scroller.set("snapToPages", true);
    // No bars are displayed in this mode, so this test installs no bar factory.
    scroller.set("scrollBarDisplayMode", "none");
    list->setScrollerProperties(scroller);
    list->setDataProvider(make<ListCollection>(rowItems(20, false)));
    list->setSize(180, 80);
    list->setX(10);
    list->setY(10);
    stage().addChild(list);
    // Lays out the twenty tiles first, since the pages follow from the layout and the list's size.
    frame();
    // Page indices start at 0, so 1 is the second page across, in the direction the layout pages.
    list->scrollToPageIndex(1, -1);
    expectPicture("tiled_rows.png");
}

TEST_F(ScrollingGoldenTest, HorizontalStrip)
{
    auto list = make<List>();
    list->setItemRendererFactory(rendererFactory(0x603060, 0xA060A0));
    auto layout = make<toolkit::layout::HorizontalLayout>();
    layout->setGap(6);
    layout->setPaddingLeft(4);
    layout->setVerticalAlign("justify");
    list->setLayout(layout);
    Value scroller = Value::newObject();
    scroller.set("scrollBarDisplayMode", "none");
    list->setScrollerProperties(scroller);
    list->setDataProvider(make<ListCollection>(rowItems(12, false)));
    list->setSelectedIndex(1);
    list->setSize(190, 40);
    list->setX(5);
    list->setY(30);
    stage().addChild(list);
    frame();
    // The offset counts the left padding of 4, so the view starts 21 pixels past the left edge of
    // the first item.
    list->setHorizontalScrollPosition(25);
    expectPicture("horizontal_strip.png");
}
