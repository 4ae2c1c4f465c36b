#include "RenderFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "runtime/display/BitmapData.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using engine::textures::Texture;
using runtime::Ref;
using runtime::geom::Rectangle;

namespace {

class GoldenRenderTest : public render_test::RenderTest {
protected:
    // A 16 x 16 picture in four quadrants: red, green, blue and half-transparent white.
    Ref<Texture> quadrants()
    {
        auto bitmap = runtime::make<runtime::display::BitmapData>(16, 16, true, 0);
        bitmap->fillRect(Rectangle(0, 0, 8, 8), 0xFFFF0000);
        bitmap->fillRect(Rectangle(8, 0, 8, 8), 0xFF00FF00);
        bitmap->fillRect(Rectangle(0, 8, 8, 8), 0xFF0000FF);
        bitmap->fillRect(Rectangle(8, 8, 8, 8), 0x80FFFFFF);
        return Texture::fromBitmapData(bitmap, false);
    }

    Ref<Quad> quad(double x, double y, double size, uint32_t color, double alpha = 1.0)
    {
        auto q = runtime::make<Quad>(size, size, color);
        q->setX(x);
        q->setY(y);
        q->setAlpha(alpha);
        return q;
    }
};

// Draws its children with a scissor rectangle, as clipped controls do.
class ClippedSprite : public Sprite {
public:
    Rectangle clip;

    void render(engine::core::RenderSupport& support, double parentAlpha) override
    {
        support.finishQuadBatch();
        support.setScissorRectangle(&clip);
        Sprite::render(support, parentAlpha);
        support.finishQuadBatch();
        support.setScissorRectangle(nullptr);
    }
};

}

TEST_F(GoldenRenderTest, BlendModes)
{
    engine->stage()->setColor(0x404040);
    const char* modes[] = { "normal", "add", "multiply", "screen", "erase", "none" };
    for (int i = 0; i < 6; ++i) {
        const double x = (i % 3) * 21 + 2;
        const double y = (i / 3) * 32 + 4;
        root().addChild(quad(x, y, 16, 0xC08020));
        auto top = quad(x + 4, y + 4, 16, 0x2080C0, 0.75);
        top->setBlendMode(modes[i]);
        root().addChild(top);
    }
    expectMatchesGolden(*renderAndRead(), "blend_modes");
}

TEST_F(GoldenRenderTest, AlphaAndTexturedImages)
{
    engine->stage()->setColor(0x000000);
    auto texture = quadrants();
    auto image = runtime::make<Image>(texture);
    image->setScale(2);
    root().addChild(image);

    auto faded = runtime::make<Sprite>();
    faded->setAlpha(0.5);
    faded->setX(32);
    auto inner = runtime::make<Image>(texture);
    inner->setScale(2);
    faded->addChild(inner);
    root().addChild(faded);

    auto tinted = runtime::make<Image>(texture);
    tinted->setColor(0xFF8080);
    tinted->setY(40);
    tinted->setRotation(0.3);
    root().addChild(tinted);
    root().addChild(quad(40, 40, 20, 0xFFFFFF, 0.25));
    expectMatchesGolden(*renderAndRead(), "alpha_images");
}

TEST_F(GoldenRenderTest, FlattenedSpriteKeepsItsCompiledPicture)
{
    engine->stage()->setColor(0x202020);
    auto sprite = runtime::make<Sprite>();
    auto moving = quad(4, 4, 12, 0xFF0000);
    sprite->addChild(moving);
    sprite->addChild(runtime::make<Image>(quadrants()));
    sprite->getChildAt(1)->setX(30);
    auto added = quad(4, 40, 12, 0x00FF00);
    added->setBlendMode("add");
    sprite->addChild(added);
    sprite->setY(6);
    root().addChild(sprite);
    sprite->flatten();
    auto live = renderAndRead();
    expectMatchesGolden(*live, "flattened");
    EXPECT_EQ(support().drawCount(), 3);

    moving->setX(40);
    expectMatchesGolden(*renderAndRead(), "flattened");
    sprite->unflatten();
    expectMatchesGolden(*renderAndRead(), "flattened_moved");
}

TEST_F(GoldenRenderTest, ScissorRectangleClipsChildren)
{
    engine->stage()->setColor(0x000080);
    auto clipped = runtime::make<ClippedSprite>();
    clipped->clip = Rectangle(8, 16, 40, 24);
    clipped->addChild(quad(0, 0, 64, 0xFFFF00));
    clipped->addChild(runtime::make<Image>(quadrants()));
    root().addChild(clipped);
    root().addChild(quad(50, 50, 10, 0xFFFFFF));
    expectMatchesGolden(*renderAndRead(), "scissor");
}
