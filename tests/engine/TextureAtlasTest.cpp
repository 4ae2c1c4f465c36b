/*
 * Checks how a texture atlas turns XML or added rectangles into named regions and hands out
 * sub-textures for them. One helper builds an atlas over a plain 64 x 64 texture; the tests then
 * ask it by name or by prefix and check sizes, order and what passes to the texture on disposal.
 */
#include <cmath>

#include "RenderFixture.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/xml/XML.h"

using namespace engine::textures;
using runtime::Ref;
using runtime::xml::XML;
using runtime::geom::Rectangle;

class TextureAtlasTest : public render_test::RenderTest {
protected:
    Ref<TextureAtlas> atlas(const char* xml, double scale = 1)
    {
        // The texture's scale divides the pixel values in the XML. A null xml leaves the atlas
        // empty, to be filled through addRegion.
        auto texture = Texture::fromColor(64, 64, 0xFFFFFFFF, false, scale);
        return runtime::make<TextureAtlas>(texture, xml ? XML::parse(xml) : nullptr);
    }
};

TEST_F(TextureAtlasTest, RegionsAreDividedByScaleAndFramesNeedAPositiveSize)
{
    // At scale 2, btn's 10, 20, 30, 40 become 5, 10, 15, 20, and trim's frame -2, -3, 34, 46
    // becomes -1, -1.5, 17, 23. A frame with a zero or missing side counts as none.
    auto a = atlas(R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="btn" x="10" y="20" width="30" height="40"/>
        <SubTexture name="trim" x="0" y="0" width="30" height="40" frameX="-2" frameY="-3" frameWidth="34" frameHeight="46"/>
        <SubTexture name="flat" x="0" y="0" width="3" height="4" frameX="-2" frameY="-3" frameWidth="0" frameHeight="46"/>
        <SubTexture name="half" x="0" y="0" width="3" height="4" frameWidth="10"/>
        <SubTexture name="bad" x="abc" y=" 7px" width="3" height="4"/>
        <Other name="ignored" x="1" y="1" width="1" height="1"/>
    </TextureAtlas>)", 2);
    ASSERT_NE(a->getRegion("btn"), nullptr);
    EXPECT_TRUE(a->getRegion("btn")->equals({ 5, 10, 15, 20 }));
    EXPECT_EQ(a->getFrame("btn"), nullptr);
    ASSERT_NE(a->getFrame("trim"), nullptr);
    EXPECT_TRUE(a->getFrame("trim")->equals({ -1, -1.5, 17, 23 }));
    EXPECT_EQ(a->getFrame("flat"), nullptr);
    EXPECT_EQ(a->getFrame("half"), nullptr);
    // Text that is no number gives NaN and the region stays. A number with text after it is read
    // up to that text, so " 7px" gives 7 / 2 = 3.5.
    EXPECT_TRUE(std::isnan(a->getRegion("bad")->x));
    EXPECT_DOUBLE_EQ(a->getRegion("bad")->y, 3.5);
    EXPECT_EQ(a->getRegion("ignored"), nullptr);
    EXPECT_EQ(a->getTexture("missing"), nullptr);
}

TEST_F(TextureAtlasTest, EveryGetTextureIsANewSubTextureOfTheSameRegion)
{
    auto a = atlas(R"(<a><SubTexture name="btn" x="8" y="8" width="16" height="8"/></a>)");
    auto first = a->getTexture("btn");
    auto second = a->getTexture("btn");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<SubTexture*>(first.get()), nullptr);
    EXPECT_DOUBLE_EQ(first->width(), 16);
    EXPECT_DOUBLE_EQ(second->height(), 8);
}

TEST_F(TextureAtlasTest, NamesAndTexturesComeInCaseInsensitiveOrder)
{
    auto a = atlas(nullptr);
    for (const char* name : { "b", "A", "c", "run_10", "run_02", "run_01", "stand" })
        a->addRegion(name, Rectangle(0, 0, 4, 4));
    EXPECT_EQ(a->getNames(), (std::vector<std::string> { "A", "b", "c", "run_01", "run_02", "run_10", "stand" }));
    EXPECT_EQ(a->getNames("b"), (std::vector<std::string> { "b" }));

    std::vector<std::string> names { "Zed" };
    a->getNames("run_", names);
    // Found names join the caller's list and the whole list is sorted. Byte order would put Zed
    // first, as capital Z comes before r.
    EXPECT_EQ(names, (std::vector<std::string> { "run_01", "run_02", "run_10", "Zed" }));

    Rectangle frame(-1, -1, 6, 6);
    // Adding a name again replaces its region: the count stays three, and run_02, second in order,
    // now has a frame.
    a->addRegion("run_02", Rectangle(4, 0, 4, 4), &frame);
    auto frames = a->getTextures("run_");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FALSE(frames[0]->hasFrame());
    EXPECT_TRUE(frames[1]->hasFrame());
    // An unknown name is ignored.
    a->removeRegion("nothing");
    a->removeRegion("run_10");
    EXPECT_EQ(a->getTextures("run_").size(), 2u);
}

TEST_F(TextureAtlasTest, DisposeCopiesTheKeepSourceFlagOntoTheTexture)
{
    auto a = atlas(nullptr);
    a->qe_disposeCTFBMD = false;
    a->dispose();
    EXPECT_FALSE(a->texture()->qe_disposeCTFBMD);
}
