#include <cmath>

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/AtlasFixtures.h"
#include "lumo/common/Constants.h"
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
        // A screen smaller than the design's, so the parts' scale shows.
        lumo::common::Constants::setStageWidth(480);
        lumo::common::Constants::StageHeight = 720;
        lumo::common::Constants::refreshRatioScreen();
        // A badge smaller than the background, as a count plate is.
        auto files = common_test::makeAtlas({ { "rendao_feng", 8, 8, 0xFF000000 }, { "rendao_cell_bg", 64, 60, 0xFF111111 },
            { "rendao_count", 20, 12, 0xFF222222 } });
        auto bytes = runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(files.ctf.begin(), files.ctf.end()));
        GameUI::atlas_icon = runtime::make<engine::textures::TextureAtlas>(
            engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr), runtime::xml::XML::parse(files.xml));
    }
    void TearDown() override
    {
        GameUI::atlas_icon = nullptr;
        lumo::common::Constants::resetForTests();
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

// The count plate sits in the background's bottom right corner with the count centred on it, and
// both stand above the spirit's picture, which is wider than the background and would hide them.
TEST_F(RenDaoCellTest, TheCountStandsOnItsPlateInTheCornerAboveThePicture)
{
    const double u = lumo::common::Constants::uiScale();
    auto cell = runtime::make<RenDaoCell>(26000001, 0);
    cell->setFengYin(false);
    cell->setCount(7);
    ASSERT_EQ(cell->numChildren(), 4);
    auto bg = cell->getChildAt(0);
    auto spirit = std::dynamic_pointer_cast<lumo::common::image::RISpiritIcon>(cell->getChildAt(1));
    auto plate = cell->getChildAt(2);
    auto count = std::dynamic_pointer_cast<engine::text::TextField>(cell->getChildAt(3));
    ASSERT_TRUE(spirit);
    ASSERT_TRUE(count);
    EXPECT_DOUBLE_EQ(plate->x() + plate->width(), bg->x() + bg->width());
    EXPECT_DOUBLE_EQ(plate->y() + plate->height(), bg->y() + bg->height());
    EXPECT_EQ(count->text(), "7");
    EXPECT_EQ(count->color(), 0xFFFFFEu);
    EXPECT_DOUBLE_EQ(count->x(), plate->x());
    EXPECT_DOUBLE_EQ(count->y(), plate->y());
    EXPECT_DOUBLE_EQ(count->width(), std::trunc(plate->width()));
    EXPECT_DOUBLE_EQ(count->height(), std::trunc(plate->height()));
    // Centred on the background as a 178-unit square, at the UI scale.
    EXPECT_DOUBLE_EQ(spirit->scaleX(), u);
    EXPECT_DOUBLE_EQ(spirit->x(), (bg->width() - 178 * u) / 2);
    EXPECT_DOUBLE_EQ(spirit->y(), (bg->height() - 178 * u) / 2);
    // A count set later reaches the plate; hiding it hides plate and figure together.
    cell->setCount(12);
    EXPECT_EQ(count->text(), "12");
    cell->setShowCount(false);
    EXPECT_FALSE(plate->visible());
    EXPECT_FALSE(count->visible());
    // A drawing starts with an empty figure: an open slot without a shell shows no "0".
    cell->setFengYin(false);
    auto redrawn = std::dynamic_pointer_cast<engine::text::TextField>(cell->getChildAt(3));
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->text(), "");
}

TEST_F(RenDaoCellTest, ShellRegistersTheItemIconHooks)
{
    GameUI::registerItemIconHooks();
    EXPECT_EQ(lumo::common::image::ItemIconHooks::atlasIcon(), GameUI::atlas_icon);
    auto cell = lumo::common::image::ItemIconHooks::renDaoCell(26000001, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<RenDaoCell>(cell));
}

}
