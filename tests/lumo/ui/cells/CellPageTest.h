#pragma once

// The cells, bars and banner tests: the real shell on the resource pack (PageTest), a black
// board over the login page to lay cells on, region names read back from images, and golden
// pictures under tests/lumo/golden/cells/.

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/ui/GameUI.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "support/PageTest.h"

namespace cells_test {

class CellPageTest : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        board = runtime::make<engine::display::Sprite>();
        auto black = runtime::make<engine::display::Quad>(640, 960, 0x202020);
        board->addChild(black);
        engine->stage()->addChild(board);
    }

    // Waits until the texture pool has nothing left to load.
    bool poolLoaded(int32_t poolId)
    {
        auto pool = lumo::common::image::ResTexturePool::getInstance().getPoolByIndex(poolId);
        return pool && waitFor([&] { return !pool->loading(); });
    }

    // The name of the atlas region an image shows ("" when none of the atlases has it).
    static std::string regionOf(const runtime::Ref<engine::display::DisplayObject>& object,
        const runtime::Ref<engine::textures::TextureAtlas>& extra = nullptr)
    {
        auto image = std::dynamic_pointer_cast<engine::display::Image>(object);
        auto sub = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        if (!sub)
            return "";
        using lumo::ui::GameUI;
        for (const auto& atlas : { extra, GameUI::atlas_icon, GameUI::atlas_head, GameUI::atlas_equip, GameUI::atlas_equip_jinglian }) {
            if (!atlas || atlas->texture() != sub->parent())
                continue;
            for (const std::string& name : atlas->getNames()) {
                auto candidate = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(name));
                if (candidate && candidate->clipping().x == sub->clipping().x && candidate->clipping().y == sub->clipping().y
                    && candidate->clipping().width == sub->clipping().width && candidate->clipping().height == sub->clipping().height)
                    return name;
            }
        }
        return "";
    }

    runtime::Ref<runtime::display::BitmapData> picture()
    {
        frames(1);
        engine->render();
        auto bitmap = runtime::make<runtime::display::BitmapData>(640, 960, true, 0);
        engine->context()->drawToBitmapData(*bitmap);
        return bitmap;
    }
    void expectGolden(const std::string& name)
    {
        EXPECT_EQ(testing_support::compareWithGolden(*picture(), "lumo/golden/cells/" + name + ".png", 4), "");
    }

    runtime::Ref<engine::display::Sprite> board;
};

}
