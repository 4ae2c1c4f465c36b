/*
 * Drives loot cards through their life on a test page: pulsing while they wait, taking a prize,
 * turning over and being disposed of, then compares three cards with a golden picture. The fixture
 * waits for the owner's atlas before any card is built, because each card is constructed from that
 * atlas and added to that owner. Tests hand over a prize with setData, move time themselves with
 * loop().advance and frames, and then read the card's scale, layers and timer. The replay flag
 * lives in the shared data hub rather than in a card.
 */
#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQLootChipCell.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/FightDataManager.h"
#include "runtime/utils/Timer.h"
#include "CellPageTest.h"

using lumo::common::Constants;
using lumo::ui::GameUI;
using lumo::ui::components::VQLootChipCell;
using runtime::Value;

namespace {

// The owner of the cards: declares the loot atlas as the raid result window does.
class LootOwner : public lumo::ui::components::VQToolkitControl {
protected:
    void initialize() override
    {
        VQToolkitControl::initialize();
        addAtlas("ui3_lootchip");
        loadAtlas();
    }
};

class CellsLoot : public cells_test::CellPageTest {
protected:
    void SetUp() override
    {
        CellPageTest::SetUp();
        owner = runtime::make<LootOwner>();
        board->addChild(owner);
        // A load that does not finish in time is a fatal failure here, so the test body does not
        // run with a null atlas.
        ASSERT_TRUE(waitFor([&] { return owner->atlasLoadComplete(); }));
        atlas = owner->getAtlas("ui3_lootchip");
    }
    runtime::Ref<VQLootChipCell> card(double x)
    {
        auto c = runtime::make<VQLootChipCell>(atlas, 0);
        c->setX(x);
        c->setY(200);
        c->setText("");
        owner->addChild(c);
        return c;
    }
    // The picture comes from GameUI::atlas_icon, not from the owner's loot atlas, so the region
    // name has to exist there.
    Value prize(const char* region)
    {
        Value data = Value::newObject();
        data.set("icon", Value(GameUI::atlas_icon->getTexture(region)));
        return data;
    }
    void setReplay(bool value) { hub()->data()->fightData->setReplay(value); }

    runtime::Ref<LootOwner> owner;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
};

TEST_F(CellsLoot, PulsesUntilAPrizeThenTurnsOver)
{
    auto picked = card(20);
    EXPECT_TRUE(picked->card()->touchable());
    EXPECT_FALSE(picked->stats());
    // One 0.2 s tween every 200 ms, shrinking first: the card breathes between 0.98 and 1.02.
    double first = 1, low = 1, high = 1;
    // Sampling after each frame catches the extremes. A frame may miss the exact end of a tween,
    // hence the 0.002 tolerance: a lowest sample of 0.9815 still passes.
    for (int i = 0; i < 90; ++i) {
        frames(1);
        double scale = picked->card()->scaleX();
        // Keeps the first scale that differs from 1, which tells the direction of the first tween.
        if (first == 1 && scale != 1)
            first = scale;
        low = std::min(low, scale);
        high = std::max(high, scale);
    }
    EXPECT_LT(first, 1);
    EXPECT_NEAR(low, 0.98, 0.002);
    EXPECT_NEAR(high, 1.02, 0.002);

    picked->setData(prize("yuanbao"), "元宝 x10", true);
    EXPECT_FALSE(picked->timer()->running());
    EXPECT_FALSE(picked->card()->touchable());
    EXPECT_FALSE(picked->caption()->visible());
    // Outside a replay the picture is mirrored, to read the right way once turned.
    EXPECT_LT(picked->iconLayer()->scaleX(), 0);
    loop().advance(200);
    frames(18);
    EXPECT_TRUE(picked->stats());
    EXPECT_TRUE(picked->caption()->visible());
    loop().advance(400);
    frames(20);
    // A full turn ends mirrored at -1, which cancels the negative scale of the icon layer.
    EXPECT_NEAR(picked->card()->scaleX(), -1, 1e-9);
    // The tick sits on the selection layer, mirrored with the card.
    auto tick = picked->selectLayer()->getChildAt(picked->selectLayer()->numChildren() - 1);
    EXPECT_EQ(regionOf(tick, atlas), "check");
    EXPECT_LT(tick->scaleX(), 0);
    EXPECT_FALSE(picked->card()->touchable());
}

TEST_F(CellsLoot, ReplayShowsTheFrontAtOnce)
{
    setReplay(true);
    auto picked = card(20);
    picked->setData(prize("yinbi"), "银币", true);
    EXPECT_TRUE(picked->stats());
    EXPECT_GT(picked->iconLayer()->scaleX(), 0);
    EXPECT_DOUBLE_EQ(picked->card()->scaleX(), 1);
    loop().advance(1000);
    frames(40);
    // No turn and no tick: the selection layer holds its background and the picture only.
    EXPECT_EQ(picked->selectLayer()->numChildren(), 2);
    // Expectations that fail do not leave the test, so this reset is still reached; a fatal
    // assertion added above it could skip it.
    setReplay(false);
}

TEST_F(CellsLoot, DisposedCardGetsNoTimerOrTween)
{
    auto c = card(20);
    c->setData(prize("yuanbao"), "元宝", false);
    // Five frames leave the turn unfinished, so disposal has a running tween to stop.
    frames(5);
    // Timer and card are fetched before dispose so that both can be examined after it.
    auto timer = c->timer();
    auto turning = c->card();
    double halfway = turning->scaleX();
    c->dispose();
    EXPECT_FALSE(timer->running());
    // The turn stopped with the card: nothing moves it and no completion reaches it.
    loop().advance(1000);
    frames(40);
    EXPECT_DOUBLE_EQ(turning->scaleX(), halfway);
    // This card has no prize, so it is disposed of while still pulsing. The test passes if time
    // then runs on without a failure.
    auto pulsing = card(200);
    pulsing->dispose();
    loop().advance(1000);
    frames(10);
}

TEST_F(CellsLoot, LootGolden)
{
    auto waiting = card(20);
    auto picked = card(220);
    auto other = card(420);
    picked->setData(prize("yuanbao_la"), "元宝 x500", true);
    other->setData(prize("icon_libao"), "礼包", false);
    loop().advance(700);
    frames(45);
    // Stopped so that no new pulse begins before the picture is compared.
    waiting->timer()->stop();
    expectGolden("loot");
}

}
