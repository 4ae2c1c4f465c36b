/*
 * Checks the shared textures, atlases, image factories, bitmap fonts and UI cache against small
 * assets made in memory. registerMain and registerFont build a sheet and its XML with makeAtlas
 * and register both under the names the code under test looks up, so a test calls them before it
 * asks for an atlas or font. What is built is then cached in static services, which is why the
 * tests compare handles: equal ones prove sharing, and different ones prove that a dispose really
 * emptied the cache.
 */
#include <gtest/gtest.h>

#include "AtlasFixtures.h"
#include "EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/EmbeddedAssets.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/common/UICacheManager.h"
#include "lumo/ui/fonts/CommonFont.h"
#include "lumo/ui/fonts/FontData.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/LabelFont.h"
#include "runtime/display/BitmapData.h"
#include "runtime/utils/ByteArray.h"
#include "support/GoldenImage.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/textures/Scale3Textures.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/textures/Texture.h"

using common_test::Region;
using lumo::common::Assets;
using lumo::common::EmbeddedAssets;
using lumo::common::VQUtil;
using lumo::ui::common::UICacheManager;
using lumo::ui::fonts::FontManager;
using runtime::Value;

namespace {

// Registration takes a view that owns nothing, so the bytes are copied into a static store that
// outlives the caller's local AtlasFiles.
std::span<const uint8_t> keep(const std::string& data)
{
    static std::vector<std::string> store;
    store.push_back(data);
    return { reinterpret_cast<const uint8_t*>(store.back().data()), store.back().size() };
}

// The two names pair up by suffix: getAtlas("MAIN") finds its picture under PNGQEUI_MAIN and its
// region list under AtlasXmlQEUI_MAIN. The regions are 60 and 16 wide and 40 high at most, so
// makeAtlas puts them on a 128 by 64 sheet with btn starting at x 60.
void registerMain()
{
    auto files = common_test::makeAtlas({ { "qe_ui_main_bg", 60, 40, 0xFF3366AA }, { "btn", 16, 16, 0xFFEEEE00 } });
    EmbeddedAssets::registerAsset("PNGQEUI_MAIN", keep(files.ctf));
    EmbeddedAssets::registerAsset("AtlasXmlQEUI_MAIN", keep(files.xml));
}

// Registers a one-glyph font. The class name forms the two asset names, while the face name in the
// XML is the one under which TextField later finds the font, so the two may differ. The glyph is
// character 65, "A", and covers the whole 8 by 8 sheet, matching scaleW and scaleH.
void registerFont(const std::string& cls, const std::string& face)
{
    auto sheet = common_test::makeAtlas({ { "glyph", 8, 8, 0xFFFFFFFF } });
    std::string xml = "<font><info face=\"" + face + "\" size=\"8\"/><common lineHeight=\"10\" base=\"8\" scaleW=\"8\" "
        "scaleH=\"8\" pages=\"1\"/><pages><page id=\"0\" file=\"f.png\"/></pages><chars count=\"1\"><char id=\"65\" "
        "x=\"0\" y=\"0\" width=\"8\" height=\"8\" xoffset=\"0\" yoffset=\"0\" xadvance=\"9\" page=\"0\" chnl=\"0\"/>"
        "</chars></font>";
    EmbeddedAssets::registerAsset(cls + "_FontClass", keep(sheet.ctf));
    EmbeddedAssets::registerAsset(cls + "_FontXML", keep(xml));
}

class AssetsTest : public common_test::EngineTest {};

TEST_F(AssetsTest, ColourTexturesAreSharedAndKeptAlways)
{
    auto black = Assets::BlackTexture();
    EXPECT_EQ(black, Assets::BlackTexture());
    EXPECT_TRUE(black->keepAlways());
    EXPECT_EQ(black->width(), 8);
    {
        // Disposing an image that shows the shared texture must leave the texture itself in place,
        // or other users of it would lose their picture.
        auto image = runtime::make<engine::display::Image>(black);
        image->dispose();
    }
    EXPECT_EQ(Assets::BlackTexture(), black);
    EXPECT_EQ(Assets::WhiteTexutre(), Assets::WhiteTexutre());
    auto empty = Assets::EmptyTexture();
    EXPECT_EQ(empty, Assets::EmptyTexture());
    // Unlike the black texture, the empty one is shared without being marked keepAlways.
    EXPECT_FALSE(empty->keepAlways());
    EXPECT_EQ(empty->width(), 2);
}

TEST_F(AssetsTest, MainAtlasIsBuiltOnceAndUnknownNamesAreErrors)
{
    registerMain();
    auto atlas = Assets::getAtlas("MAIN");
    EXPECT_EQ(atlas, Assets::getAtlas("MAIN"));
    EXPECT_EQ(Assets::getTexture("PNGQEUI_MAIN"), atlas->texture());
    EXPECT_TRUE(atlas->getTexture("qe_ui_main_bg"));
    // An unknown atlas name throws, and the message has to carry the asset name that was looked
    // up, not just say that something is missing.
    try {
        Assets::getAtlas("");
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_NE(std::string(e.what()).find("PNGQEUI"), std::string::npos);
    }
    EXPECT_THROW(Assets::getTexture("NoSuchMember"), runtime::Error);
    // Dispose drops the built atlas but not the registered bytes, so the next request builds a new
    // one with the same regions.
    Assets::dispose();
    auto rebuilt = Assets::getAtlas("MAIN");
    EXPECT_NE(rebuilt, atlas);
    EXPECT_TRUE(rebuilt->getTexture("qe_ui_main_bg"));
}

TEST_F(AssetsTest, ImageFactoriesCutRegions)
{
    registerMain();
    auto image = VQUtil::getImage("qe_ui_main_bg", Value("MAIN"));
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->touchable());
    EXPECT_EQ(image->width(), 60);
    // The atlas argument may be a name or an atlas object. Images ignore touches unless the third
    // argument is true.
    EXPECT_TRUE(VQUtil::getImage("btn", Value(Assets::getAtlas("MAIN")), true)->touchable());
    // A missing region gives null here, while the scale-3 and scale-9 factories below throw an
    // ArgumentError for it. An atlas argument that is neither a name nor an atlas, null included,
    // is a TypeError.
    EXPECT_EQ(VQUtil::getImage("missing", Value("MAIN")), nullptr);
    EXPECT_THROW(VQUtil::getImage("btn", Value(5)), runtime::TypeError);
    EXPECT_THROW(VQUtil::getImage("btn", Value::null()), runtime::TypeError);
    EXPECT_TRUE(VQUtil::getScale9Image("qe_ui_main_bg", Value("MAIN"), runtime::geom::Rectangle(10, 10, 40, 20)));
    try {
        VQUtil::getScale9Image("nope", Value("MAIN"), runtime::geom::Rectangle(1, 1, 1, 1));
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
    EXPECT_THROW(VQUtil::getScale3Image("nope", Value("MAIN"), 10, 20), runtime::ArgumentError);
}

TEST_F(AssetsTest, ScaleThreeRegionsFollowTheDeviceDensity)
{
    registerMain();
    // The ratio has to be set before the image is cut. At ratio 2 the sizes 10 and 20 are divided
    // into regions of 5 and 10.
    lumo::common::Constants::RatioDPI = 2;
    auto image = VQUtil::getScale3Image("qe_ui_main_bg", Value("MAIN"), 10, 20);
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->textures()->firstRegionSize(), 5);
    EXPECT_DOUBLE_EQ(image->textures()->secondRegionSize(), 10);
}

TEST_F(AssetsTest, BuiltInTexturesGolden)
{
    registerMain();
    auto& root = *engine->stage();
    // Each swatch is drawn at scale 3, so an 8 pixel texture covers 24 pixels. The step of 28
    // leaves a gap of 4, giving x positions 4, 32, 60, 88 and 116.
    int x = 4;
    for (auto texture : { Assets::RedTexture(), Assets::BlackTexture(), Assets::GreenTexture(), Assets::WhiteTexutre(),
             Assets::BlueTexture() }) {
        auto image = runtime::make<engine::display::Image>(texture);
        image->setX(x);
        image->setY(4);
        image->setScaleX(3);
        image->setScaleY(3);
        root.addChild(image);
        x += 28;
    }
    auto bg = VQUtil::getImage("qe_ui_main_bg", Value("MAIN"));
    bg->setX(4);
    bg->setY(36);
    root.addChild(bg);
    // The stage must be drawn before the context is read back, since the bitmap receives what the
    // last drawing left there.
    drawStage();
    auto picture = runtime::make<runtime::display::BitmapData>(stageWidth, stageHeight, true, 0);
    engine->context()->drawToBitmapData(*picture);
    EXPECT_EQ(testing_support::compareWithGolden(*picture, "lumo/golden/built_in.png", 4), "");
}

TEST_F(AssetsTest, FontsAreBuiltOnRequestAndRegisteredByName)
{
    registerFont("LabelFont", "LabelFixture");
    registerFont("CommonFont", "CommonFixture");
    auto label = FontManager::labelFont();
    EXPECT_EQ(label, FontManager::labelFont());
    EXPECT_EQ(engine::text::TextField::getBitmapFont("LabelFixture"), label);
    // Fonts may be constructed only through FontManager. The message, which asks callers to use
    // FontManager.commonFont instead, is compared in full.
    try {
        lumo::ui::fonts::CommonFont direct;
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "请不要自行创建 CommonFont,改为使用 FontManager.commonFont");
    }
    // The flag that lets a font be constructed must be down again once labelFont has returned.
    EXPECT_FALSE(FontManager::CreateByFontManager());
    // Disposing the manager also takes the font's name out of TextField, and the next request
    // builds a new font and registers that one under the same name.
    FontManager::dispose();
    EXPECT_EQ(engine::text::TextField::getBitmapFont("LabelFixture"), nullptr);
    auto again = FontManager::labelFont();
    EXPECT_NE(again, label);
    EXPECT_EQ(engine::text::TextField::getBitmapFont("LabelFixture"), again);
    // With its sheet unregistered the font cannot be built. The check after the throw shows that
    // the creation flag is lowered on the failure path too; left up, it would let later direct
    // construction through.
    EmbeddedAssets::unregisterAsset("FontBloodInFight_FontClass");
    EXPECT_THROW(FontManager::fightBloodFont(), runtime::Error);
    EXPECT_FALSE(FontManager::CreateByFontManager());
}

// A font's sheet keeps no copy of its file once uploaded (a megabyte or more a font).
TEST_F(AssetsTest, AFontSheetKeepsNoCopyOfItsFile)
{
    registerFont("LabelFont", "LabelFixture");
    auto texture = lumo::ui::fonts::FontData::texture("LabelFont_FontClass");
    EXPECT_FALSE(texture->qe_ctfBaData);
    EXPECT_EQ(texture->base()->completeLevels(), 1);
    texture->dispose();
}

class UICacheManagerTest : public common_test::CommonTest {};

TEST_F(UICacheManagerTest, CachedEntriesNeedBothHalves)
{
    UICacheManager& cache = UICacheManager::getInstance();
    EXPECT_EQ(cache.key, 0);
    auto bytes = runtime::utils::ByteArray::fromString("abc");
    cache.uiCache["n"] = bytes;
    // The bytes alone do not make an entry cached; it counts once the XML half holds text as well.
    cache.uiXMLCache["n"] = "";
    EXPECT_FALSE(cache.uiHasCached("n"));
    cache.uiXMLCache["n"] = "<TextureAtlas/>";
    EXPECT_TRUE(cache.uiHasCached("n"));
    // Each call hands out a separate array, so one reader moving its position cannot disturb
    // another. The position is 3 of 3, at the end, so a reader has to rewind first.
    auto a = cache.getUICacheData("n"), b = cache.getUICacheData("n");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->length(), 3u);
    EXPECT_EQ(a->position(), 3u);
    EXPECT_EQ(cache.getUICacheData("other"), nullptr);
    EXPECT_EQ(cache.getUIXMLCacheData("other"), std::nullopt);
    // The ri cache is separate: an entry in the ui cache does not show up there.
    EXPECT_FALSE(cache.riHasCached("n"));
}

}
