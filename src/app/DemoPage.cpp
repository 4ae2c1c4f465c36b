/*
 * Builds a demo screen in code once the page reaches the stage: a shaded background and a framed
 * panel carrying text, pictures, buttons, radios, a text input, a long list and a progress bar.
 * The constructor only registers a listener; its handler removes itself and calls build(), which
 * needs the stage for its size. Skins and pictures are drawn pixel by pixel into bitmaps and
 * turned into textures. Controls share those textures, while each skin is a separate image.
 * Positions are fixed offsets from the panel's edges, so moving one row means checking its
 * neighbours.
 */
#include "app/DemoPage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/ImageLoader.h"
#include "toolkit/controls/List.h"
#include "toolkit/controls/renderers/DefaultListItemRenderer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"
#include "toolkit/controls/ProgressBar.h"
#include "toolkit/controls/Radio.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/text/BitmapFontTextFormat.h"
#include "toolkit/textures/Scale9Textures.h"

using namespace engine::display;
using runtime::make;
using runtime::Ref;

namespace {

// Colours are written as RRGGBB without alpha; the drawing code adds the opaque alpha byte when it
// sets a pixel.
constexpr uint32_t PANEL = 0x2C3A55;
constexpr uint32_t FRAME = 0xC9A45C;

// A card-like picture: a checker board under a colour gradient.
Ref<engine::textures::Texture> makePicture()
{
    auto picture = make<runtime::display::BitmapData>(64, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares are 8 pixels wide: x = 0, y = 0 gives 0 + 0, even and dark, while x = 8, y =
            // 0 gives 1 + 0, odd and light.
            bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            // Red grows to the right and green downwards. The largest value is 63 * 4 = 252, which
            // fits a byte, so the shifted channels cannot run into each other.
            uint32_t r = static_cast<uint32_t>(x * 4), g = static_cast<uint32_t>(y * 4), b = dark ? 96u : 224u;
            picture->setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
        }
    return engine::textures::Texture::fromBitmapData(picture);
}

// A 24 x 24 rounded frame in the given fill colour, cut 8 | 8 | 8 for nine-slice skins.
Ref<toolkit::textures::Scale9Textures> frameTextures(uint32_t fill, uint32_t border)
{
    // The bitmap starts fully transparent, so pixels skipped below let the background show
    // through.
    auto bitmap = make<runtime::display::BitmapData>(24, 24, true, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Distances to the nearest vertical and horizontal side, so one rule draws all four
            // corners: x = 0 and x = 23 both give 0.
            int dx = std::min(x, 23 - x), dy = std::min(y, 23 - y);
            // Leaves out six pixels in each corner, those whose two distances add up to 0, 1 or 2.
            if (dx + dy < 3)
                continue; // cut corners
            // The border is two pixels wide along the sides and follows the cut diagonally:
            // distances (2, 2) add up to 4 and are border, (2, 3) add up to 5 and are fill.
            bool edge = dx < 2 || dy < 2 || dx + dy < 5;
            bitmap->setPixel32(x, y, 0xFF000000 | (edge ? border : fill));
        }
    // The middle rectangle starts at 8, so the rounding, which ends within five pixels of a
    // corner, lies wholly in the corner pieces.
    return make<toolkit::textures::Scale9Textures>(
        engine::textures::Texture::fromBitmapData(bitmap), runtime::geom::Rectangle(8, 8, 8, 8));
}

// Makes a new image on each call, so several controls and states can use the same textures at
// different sizes.
Ref<toolkit::display::Scale9Image> frame(const Ref<toolkit::textures::Scale9Textures>& textures, double w, double h)
{
    auto image = make<toolkit::display::Scale9Image>(textures);
    image->setWidth(w);
    image->setHeight(h);
    return image;
}

// A long scrolling list: 200 rows of default renderers with a picture, a name and a level.
Ref<toolkit::controls::List> longList(const Ref<engine::textures::Texture>& picture, double w, double h)
{
    using toolkit::controls::renderers::DefaultListItemRenderer;
    using toolkit::controls::renderers::IListItemRenderer;
    // Created once, outside the factory, and captured by value: the renderers share these
    // textures, and the captured references keep them alive after this function returns.
    auto rowTextures = frameTextures(0x24304A, 0x3A4A6A);
    auto selectedTextures = frameTextures(0x3A5A8A, FRAME);
    // The font must already be registered under this name; build() sees to that before it calls
    // here.
    auto font = engine::text::TextField::getBitmapFont(engine::text::BitmapFont::MINI);
    auto list = make<toolkit::controls::List>();
    list->setItemRendererFactory(std::make_shared<const std::function<Ref<IListItemRenderer>()>>([=] {
        auto renderer = make<DefaultListItemRenderer>();
        renderer->setDefaultSkin(frame(rowTextures, 24, 56));
        renderer->setDefaultSelectedSkin(frame(selectedTextures, 24, 56));
        renderer->setHorizontalAlign("left");
        renderer->setPaddingLeft(12);
        renderer->setPaddingRight(16);
        renderer->setGap(12);
        renderer->setAccessoryGap(std::numeric_limits<double>::infinity());
        renderer->setIconLoaderFactory([] {
            auto loader = make<toolkit::controls::ImageLoader>();
            loader->setSize(40, 40);
            return loader;
        });
        auto format = make<toolkit::text::BitmapFontTextFormat>(runtime::Value(font), 16, 0xF5E6C8);
        renderer->defaultLabelProperties()->setProperty("textFormat", runtime::Value(format));
        renderer->accessoryLabelProperties()->setProperty("textFormat", runtime::Value(format));
        return Ref<IListItemRenderer>(renderer);
    }));
    auto layout = make<toolkit::layout::VerticalLayout>();
    layout->setGap(4);
    layout->setHorizontalAlign("justify");
    list->setLayout(layout);
    runtime::Value items = runtime::Value::newArray();
    for (int i = 0; i < 200; ++i) {
        runtime::Value item = runtime::Value::newObject();
        item.set("label", "HERO " + std::to_string(i + 1));
        item.set("iconSource", runtime::Value(picture));
        // Levels stay within 1 to 99: row 0 gives 1, row 14 gives 1 + 98 = 99 and row 15 gives 1 +
        // 105 % 99 = 7. The sequence repeats after 99 rows.
        item.set("accessoryLabel", "LV." + std::to_string(1 + (i * 7) % 99));
        items.push(item);
    }
    list->setDataProvider(make<toolkit::data::ListCollection>(items));
    list->setSelectedIndex(1);
    list->setSize(w, h);
    return list;
}

}

DemoPage::DemoPage()
{
    // Building waits for this event because the layout is computed from the stage's size.
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::listener(this, &DemoPage::onAddedToStage));
}

void DemoPage::onAddedToStage()
{
    // Removed first, so that adding the page to a stage again does not build a second set of
    // children.
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::listener(this, &DemoPage::onAddedToStage));
    build();
}

void DemoPage::build()
{
    // The size is read once; nothing here lays the page out again if the stage changes later.
    double width = stage()->stageWidth(), height = stage()->stageHeight();
    auto background = make<Quad>(width, height, 0x1E283C);
    // Two of the four corners get a darker colour and the others keep the base colour, which
    // shades the background.
    background->setVertexColor(2, 0x0A0F1A);
    background->setVertexColor(3, 0x0A0F1A);
    addChild(background);

    // A margin of 40 on every side: a stage of 800 by 1200 gives a panel of 720 by 1120.
    double panelX = 40, panelY = 40, panelW = width - 80, panelH = height - 80;
    using engine::text::TextField;
    // Registers the built-in font only if the name is still free, and does so before the list and
    // the caption ask for it.
    if (!TextField::getBitmapFont(engine::text::BitmapFont::MINI))
        TextField::registerBitmapFont(make<engine::text::BitmapFont>());
    auto panelTextures = frameTextures(PANEL, FRAME);
    auto panel = frame(panelTextures, panelW, panelH);
    panel->setX(panelX);
    panel->setY(panelY);
    addChild(panel);

    // Native text (Chinese included) rendered into a texture, and the built-in pixel font.
    auto title = make<TextField>(static_cast<int32_t>(panelW - 48), 36, "卡牌大厅 · 今日活动", "Microsoft YaHei", 24, 0xF5E6C8, true);
    title->setHAlign("left");
    title->setX(panelX + 24);
    title->setY(panelY + 16);
    addChild(title);

    auto picture = makePicture();
    for (int i = 0; i < 3; ++i) {
        auto card = make<toolkit::controls::ImageLoader>();
        card->setSource(runtime::Value(std::static_pointer_cast<runtime::Object>(picture)));
        // A step of 96 is the card's width of 80 and a gap of 16.
        card->setX(panelX + 24 + i * 96);
        card->setY(panelY + 64);
        card->setSize(80, 80);
        addChild(card);
    }

    // Buttons in their up, selected and disabled states.
    auto upSkin = frameTextures(0x3F6FB5, 0xD8E4F5);
    auto downSkin = frameTextures(0x28497A, 0xD8E4F5);
    auto disabledSkin = frameTextures(0x555A63, 0x8A9099);
    const char* labels[] = { "OK", "CANCEL", "LATER" };
    // The same property object serves the buttons and the radios below, so a change here affects
    // both rows.
    runtime::Value labelProperties = runtime::Value::newObject();
    labelProperties.set("textFormat", make<toolkit::text::BitmapFontTextFormat>(engine::text::BitmapFont::MINI, 16, 0xFFFFFF, "left"));
    labelProperties.set("smoothing", "none");
    for (int i = 0; i < 3; ++i) {
        auto button = make<toolkit::controls::Button>();
        // The default skins stand in for every state without its own (hover included).
        button->setDefaultSkin(frame(upSkin, 120, 44));
        // Selected and pressed use the same textures and so look alike, but each has its own
        // image.
        button->setDefaultSelectedSkin(frame(downSkin, 120, 44));
        button->setDownSkin(frame(downSkin, 120, 44));
        button->setDisabledSkin(frame(disabledSkin, 120, 44));
        button->setLabel(labels[i]);
        button->setDefaultLabelProperties(labelProperties);
        button->setIsToggle(true);
        // The three buttons show one state each: OK is plain, CANCEL is selected and LATER is
        // disabled.
        button->setIsSelected(i == 1);
        button->setIsEnabled(i != 2);
        button->setX(panelX + 24 + i * 136);
        button->setY(panelY + 180);
        addChild(button);
    }

    // A radio group: the first radio joins the default group and is selected.
    auto radioOff = frameTextures(0x1A2233, 0xC9A45C);
    auto radioOn = frameTextures(0x5CC96B, 0xC9A45C);
    const char* levels[] = { "EASY", "NORMAL", "HARD" };
    for (int i = 0; i < 3; ++i) {
        auto radio = make<toolkit::controls::Radio>();
        radio->setLabel(levels[i]);
        radio->setGap(8);
        radio->setDefaultLabelProperties(labelProperties);
        radio->setDefaultIcon(frame(radioOff, 24, 24));
        radio->setDefaultSelectedIcon(frame(radioOn, 24, 24));
        // The same step as for the buttons, so each radio lines up with the button above it.
        radio->setX(panelX + 24 + i * 136);
        radio->setY(panelY + 250);
        addChild(radio);
    }

    auto input = make<toolkit::controls::TextInput>();
    // The field takes 300 to 340 below the panel's top, which leaves 40 before the list.
    input->setBackgroundSkin(frame(frameTextures(0x101820, 0x8A9099), panelW - 48, 40));
    input->setText("玩家一号");
    input->setPaddingLeft(12);
    input->setPaddingTop(8);
    runtime::Value editorProperties = runtime::Value::newObject();
    editorProperties.set("fontSize", 20);
    editorProperties.set("color", 0xF5E6C8);
    input->setTextEditorProperties(editorProperties);
    input->setX(panelX + 24);
    input->setY(panelY + 300);
    addChild(input);

    // The list fills the space from 380 down to 16 above the caption. With panelH = 1000 it is 532
    // high and ends at 912, and the caption starts at 928. The height is positive only while
    // panelH is above 468, a stage taller than 548.
    auto heroes = longList(picture, panelW - 48, panelH - 72 - 380 - 16);
    heroes->setX(panelX + 24);
    heroes->setY(panelY + 380);
    addChild(heroes);

    auto caption = make<TextField>(240, 24, "LOADING 60%", engine::text::BitmapFont::MINI, 16, 0xC9A45C);
    caption->setHAlign("left");
    caption->setX(panelX + 24);
    caption->setY(panelY + panelH - 72);
    addChild(caption);

    // The engine's statistics panel in the lower right corner.
    engine::core::Engine::current()->showStatsAt("right", "bottom", 2);

    auto progress = make<toolkit::controls::ProgressBar>();
    progress->setBackgroundSkin(make<Quad>(200, 12, 0x101820));
    progress->setFillSkin(make<Quad>(12, 12, 0x5CC96B));
    // The caption's 60% is fixed text, so it has to be changed together with this value.
    progress->setValue(0.6);
    progress->setX(panelX + 24);
    progress->setY(panelY + panelH - 40);
    addChild(progress);
}
