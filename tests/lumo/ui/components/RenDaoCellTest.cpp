#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/AtlasFixtures.h"
#include "lumo/common/EngineFixture.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/common/image/RISpiritIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

using lumo::ui::GameUI;
using lumo::ui::displays::rendao::RenDaoCell;

namespace {

class RenDaoCellTest : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto files = common_test::makeAtlas({ { "rendao_feng", 8, 8, 0xFF000000 }, { "rendao_cell_bg", 8, 8, 0xFF111111 },
            { "rendao_count", 8, 8, 0xFF222222 } });
        auto bytes = runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(files.ctf.begin(), files.ctf.end()));
        GameUI::atlas_icon = runtime::make<engine::textures::TextureAtlas>(
            engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr), runtime::xml::XML::parse(files.xml));
    }
    void TearDown() override
    {
        GameUI::atlas_icon = nullptr;
        EngineTest::TearDown();
    }
};

TEST_F(RenDaoCellTest, SealedOrOpenWithCountAndSpirit)
{
    auto cell = runtime::make<RenDaoCell>(26000001, 0);
    EXPECT_EQ(cell->numChildren(), 0);
    cell->setFengYin(true);
    EXPECT_EQ(cell->numChildren(), 1);
    cell->setFengYin(false);
    ASSERT_EQ(cell->numChildren(), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::common::image::RISpiritIcon>(cell->getChildAt(1)));
    cell->setShowCount(false);
    EXPECT_FALSE(cell->getChildAt(2)->visible());
    EXPECT_FALSE(cell->getChildAt(3)->visible());
    auto empty = runtime::make<RenDaoCell>(0, 0);
    empty->setFengYin(false);
    EXPECT_EQ(empty->numChildren(), 3);
}

TEST_F(RenDaoCellTest, ShellRegistersTheItemIconHooks)
{
    GameUI::registerItemIconHooks();
    EXPECT_EQ(lumo::common::image::ItemIconHooks::atlasIcon(), GameUI::atlas_icon);
    auto cell = lumo::common::image::ItemIconHooks::renDaoCell(26000001, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<RenDaoCell>(cell));
}

}
