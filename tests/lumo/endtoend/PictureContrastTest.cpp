// The contrast of a caption picture's words with what a page lays under them, on a small stage
// drawn as a shot is.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "lumo/endtoend/LayoutCheck.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/gpu/GpuContext.h"
#include "support/StageTest.h"

namespace {

constexpr uint32_t kInk = 0xFFF6E0;

class PictureContrast : public testing_support::StageTest {
protected:
    // A 128 x 64 sheet whose region at (0, 0), 64 x 32, carries light words on a clear ground,
    // as a text picture of the pack does, shown at (100, 100) over a quad of `ground`.
    std::vector<layout_check::Fault> shown(
        uint32_t ground, const layout_check::PackCaptions& captions, std::span<const layout_check::Allowed> allowed = {})
    {
        auto sheet = runtime::make<runtime::display::BitmapData>(128, 64, true, 0);
        for (int x = 8; x < 56; x += 4)
            sheet->fillRect({ static_cast<double>(x), 10, 2, 12 }, 0xFF000000 | kInk);
        auto texture = engine::textures::Texture::fromBitmapData(sheet, false, false, 1);
        runtime::geom::Rectangle region { 0, 0, 64, 32 };
        auto words = runtime::make<engine::display::Image>(runtime::make<engine::textures::SubTexture>(texture, &region));
        words->setName("header");
        words->setX(100);
        words->setY(100);
        auto& root = *host.engine->stage();
        auto under = runtime::make<engine::display::Quad>(200, 100, ground);
        under->setX(80);
        under->setY(80);
        root.addChild(runtime::make<engine::display::Quad>(640, 960, 0x000000));
        root.addChild(under);
        root.addChild(words);
        host.engine->render();
        runtime::display::BitmapData shot(640, 960, true, 0);
        host.engine->context()->drawToBitmapData(shot);
        return layout_check::checkPictureContrast(root, 640, 960, shot, captions, allowed);
    }

    static layout_check::PackCaptions headerOnly(bool labelled = false)
    {
        layout_check::PackCaptions captions;
        captions.labelled = labelled;
        captions.bySheet[{ 128, 64 }].push_back({ 8, 8, 56, 24, 0, 0, 64, 32, "text_head", kInk });
        // Another region of the sheet: its words are not the picture's.
        captions.bySheet[{ 128, 64 }].push_back({ 72, 8, 120, 24, 64, 0, 128, 32, "text_other", kInk });
        return captions;
    }
};

}

TEST_F(PictureContrast, LightWordsOnALightPanelAreAFaultAndOnADarkOneNot)
{
    auto onCream = shown(0xECE3CB, headerOnly());
    ASSERT_EQ(onCream.size(), 1u);
    EXPECT_EQ(onCream[0].kind, layout_check::Kind::LowContrast);
    EXPECT_NE(onCream[0].element.find("Image#header caption text_head"), std::string::npos) << onCream[0].element;
    EXPECT_NE(onCream[0].detail.find("#fff6e0 on #ece3cb"), std::string::npos) << onCream[0].detail;

    EXPECT_TRUE(shown(0x1C2533, headerOnly()).empty());
}

TEST_F(PictureContrast, APackOfNamesAndAnAllowedCaptionAreLeftOut)
{
    EXPECT_TRUE(shown(0xECE3CB, headerOnly(true)).empty()) << "region names are drawn over everything by design";
    const layout_check::Allowed allowed[] = { { layout_check::Kind::LowContrast, "caption text_head", "", "a test's reason" } };
    EXPECT_TRUE(shown(0xECE3CB, headerOnly(), allowed).empty());
}
