#include "app/DemoPage.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "runtime/display/BitmapData.h"
#include "toolkit/controls/ProgressBar.h"

using namespace engine::display;
using runtime::make;
using runtime::Ref;

namespace {

constexpr uint32_t PANEL = 0x2C3A55;
constexpr uint32_t FRAME = 0xC9A45C;

// A card-like picture: a checker board under a colour gradient.
Ref<engine::textures::Texture> makePicture()
{
    auto picture = make<runtime::display::BitmapData>(64, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            uint32_t r = static_cast<uint32_t>(x * 4), g = static_cast<uint32_t>(y * 4), b = dark ? 96u : 224u;
            picture->setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
        }
    return engine::textures::Texture::fromBitmapData(picture);
}

Ref<Quad> quad(double x, double y, double w, double h, uint32_t color)
{
    auto q = make<Quad>(w, h, color);
    q->setX(x);
    q->setY(y);
    return q;
}

}

DemoPage::DemoPage()
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::listener(this, &DemoPage::onAddedToStage));
}

void DemoPage::onAddedToStage()
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::listener(this, &DemoPage::onAddedToStage));
    build();
}

void DemoPage::build()
{
    double width = stage()->stageWidth(), height = stage()->stageHeight();
    auto background = make<Quad>(width, height, 0x1E283C);
    background->setVertexColor(2, 0x0A0F1A);
    background->setVertexColor(3, 0x0A0F1A);
    addChild(background);

    double panelX = 40, panelY = 40, panelW = width - 80, panelH = height - 80;
    addChild(quad(panelX - 2, panelY - 2, panelW + 4, panelH + 4, FRAME));
    addChild(quad(panelX, panelY, panelW, panelH, PANEL));

    auto picture = makePicture();
    for (int i = 0; i < 3; ++i) {
        auto card = make<Image>(picture);
        card->setX(panelX + 24 + i * 96);
        card->setY(panelY + 64);
        card->setScaleX(1.25);
        card->setScaleY(1.25);
        addChild(card);
    }

    auto progress = make<toolkit::controls::ProgressBar>();
    progress->setBackgroundSkin(make<Quad>(200, 12, 0x101820));
    progress->setFillSkin(make<Quad>(12, 12, 0x5CC96B));
    progress->setValue(0.6);
    progress->setX(panelX + 24);
    progress->setY(panelY + panelH - 40);
    addChild(progress);
}
