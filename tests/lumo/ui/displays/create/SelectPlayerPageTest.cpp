/*
 * Opens the captain choice page and drives it with synthetic touches and loop time moved on by
 * hand, then reads the outcome from the page and from the creation manager behind it. A finished
 * touch sets the page's playerId at once, while the manager's selectedPlayer follows after the
 * fades, and the tests look at both sides of that gap. Other tests compare the stage drawn with
 * and without a portrait, rewrite the captain table before the page opens, and follow the ship's
 * crossing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "lumo/ui/displays/create/SelectPlayerPage.h"
#include "lumo/ui/displays/create/TeamCreateWindow.h"
#include "runtime/JSON.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "CrewCreationTest.h"
#include "TableWriter.h"
#include "lumo/common/dat/DatTool.h"

namespace {

using lumo::ui::displays::create::SelectPlayerPage;

// A captain without a usable id is not offered; nothing past the third entry is read.
TEST(SelectPlayerPageRoleIds, ListsOfAnyShape)
{
    // The three ids keep their positions, with 0 for no captain. A numeric string counts, so "9"
    // gives 9, while null, the fraction 2.5, a negative number, an object and other text give 0. A
    // value that is not an array gives three zeros.
    struct Case {
        const char* list;
        std::array<int32_t, 3> ids;
    } cases[] = {
        { "[10010001,10010002,10010003]", { 10010001, 10010002, 10010003 } },
        { "[10010001,10010002,10010003,10010004]", { 10010001, 10010002, 10010003 } },
        { "[7,8]", { 7, 8, 0 } },
        { "[]", { 0, 0, 0 } },
        { "[\"9\",null,2.5]", { 9, 0, 0 } },
        { "[-1,{\"id\":3},\"x\"]", { 0, 0, 0 } },
        { "{\"1\":{\"roleId\":5}}", { 0, 0, 0 } },
        { "null", { 0, 0, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectPlayerPage::readRoleIds(runtime::JSON::parse(c.list)), c.ids) << c.list;
}

class SelectPlayerPageTest : public entry_test::CrewCreationTest {
protected:
    // A failed opening is reported with EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value; each test then stops on a null page itself.
    runtime::Ref<SelectPlayerPage> openChoice()
    {
        EXPECT_TRUE(openPage("08"));
        return page<SelectPlayerPage>();
    }
    // Sends a single phase at the portrait's centre, so a test can look at the page between the
    // start and the end of a touch.
    void touchPortrait(SelectPlayerPage& choice, int index, const char* phase)
    {
        auto c = centreOf(*choice.portrait(index));
        touch(phase, c.x, c.y);
    }
};

TEST_F(SelectPlayerPageTest, TheChosenCaptainGoesToTheManagerOnceAfterTheFades)
{
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->PLAYER_ID_1, 10010001);
    EXPECT_EQ(choice->PLAYER_ID_3, 10010003);
    EXPECT_LT(choice->alpha(), 0.5);
    loop().advance(3100);
    frames(2);
    EXPECT_DOUBLE_EQ(choice->alpha(), 1);
    double shipX = choice->ship()->x();
    EXPECT_LT(shipX, 640);

    // Only a touch that ends on a portrait chooses.
    touchPortrait(*choice, 1, "began");
    touchPortrait(*choice, 1, "moved");
    frames(2);
    EXPECT_EQ(choice->check()->parent(), nullptr);
    touchPortrait(*choice, 1, "ended");
    EXPECT_EQ(choice->check()->parent(), choice->container(1).get());
    EXPECT_EQ(choice->playerId, choice->PLAYER_ID_2);
    // The ship has been moving since the page came, so its place is read again at the first
    // choice; the exact comparison further down shows that this choice stopped it.
    shipX = choice->ship()->x();
    loop().advance(400);
    // The last captain touched within the fades is the one chosen.
    tap(centreOf(*choice->portrait(2)).x, centreOf(*choice->portrait(2)).y);
    EXPECT_EQ(choice->check()->parent(), choice->container(2).get());
    EXPECT_EQ(choice->playerId, choice->PLAYER_ID_3);
    // Counted from the first choice this makes 400 + 800 = 1200, with the page still visible and
    // the manager not yet told. The 1400 that follow end the fades.
    loop().advance(800);
    frames(2);
    EXPECT_TRUE(choice->visible());
    EXPECT_EQ(creation().selectedPlayer, 0);
    loop().advance(1400);
    frames(3);
    EXPECT_DOUBLE_EQ(choice->ship()->x(), shipX);
    EXPECT_EQ(creation().selectedPlayer, 10010003);
    ASSERT_TRUE(creation().nameWindow());
    auto window = creation().nameWindow();
    loop().advance(3000);
    frames(3);
    EXPECT_EQ(creation().nameWindow(), window) << "the manager was told more than once";
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "01"; }));
}

// Every captain's picture lies on the stage, so a player can reach each one, and a tap on it
// chooses that captain.
TEST_F(SelectPlayerPageTest, EveryCaptainsPictureIsOnTheStageAndATapOnItChoosesIt)
{
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    loop().advance(3100);
    frames(2);
    const int32_t ids[] = { choice->PLAYER_ID_1, choice->PLAYER_ID_2, choice->PLAYER_ID_3 };
    // The last captain touched within the fades is the one chosen, so each tap shows its own.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        // Bounds are taken in stage coordinates, so they compare directly with the stage's own
        // size.
        auto picture = choice->portrait(i)->getBounds(engine->stage().get());
        EXPECT_GE(picture.x, 0);
        EXPECT_GE(picture.y, 0);
        EXPECT_LE(picture.right(), engine->stage()->stageWidth());
        EXPECT_LE(picture.bottom(), engine->stage()->stageHeight());
        tap(centreOf(*choice->portrait(i)).x, centreOf(*choice->portrait(i)).y);
        EXPECT_EQ(choice->playerId, ids[i]);
        loop().advance(100);
    }
}

// Each portrait texture stands off its card by its own margin; what it paints must still fall on
// that card, neither beside it nor on the next captain's.
TEST_F(SelectPlayerPageTest, EachCaptainsFigureIsPaintedOnItsOwnCard)
{
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    loop().advance(3100);
    // A ship that moved between the two drawings would change pixels too, and they would be
    // counted as the portrait's.
    engine::core::Engine::currentJuggler()->removeTweens(choice->ship().get());
    auto draw = [&] {
        frames(1);
        engine->render();
        auto bitmap = std::make_unique<runtime::display::BitmapData>(640, 960, true, 0);
        engine->context()->drawToBitmapData(*bitmap);
        return bitmap;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        auto& portrait = choice->portrait(i);
        auto card = portrait->parent()->getChildAt(0)->getBounds(engine->stage().get());
        auto shown = draw();
        // Hiding the portrait and drawing again leaves everything else as it was, so the pixels
        // that differ are the ones the portrait paints.
        portrait->setVisible(false);
        auto hidden = draw();
        portrait->setVisible(true);
        int painted = 0, outside = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x) {
                if (shown->getPixel32(x, y) == hidden->getPixel32(x, y))
                    continue;
                ++painted;
                // A pixel is judged by its centre: with a card starting at x 10.4, pixel 10
                // (centre 10.5) lies on it and pixel 9 (centre 9.5) does not.
                if (x + 0.5 < card.x || x + 0.5 > card.right() || y + 0.5 < card.y || y + 0.5 > card.bottom())
                    ++outside;
            }
        // Without this a portrait that paints nothing would pass, as it has no pixels outside
        // either.
        EXPECT_GT(painted, 0);
        EXPECT_EQ(outside, 0) << "of " << painted << " painted pixels, card " << card.toString();
    }
}

TEST_F(SelectPlayerPageTest, ACaptainWithoutAnIdIsNeitherShownNorChosen)
{
    auto table = respack::TableWriter::write(runtime::JSON::parse(R"({"RoleCreate": [10010001, null, 10010003]})"), {});
    testing_support::TempDir::write(dir / "vqResources/dat/Role.dat", std::string(table.begin(), table.end()));
    // The table is rewritten and the caches are dropped before the page opens, so that the page
    // reads the new ids and not ones loaded earlier.
    lumo::common::dat::DatTool::clearCaches();
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->PLAYER_ID_2, 0);
    loop().advance(3100);
    frames(2);
    EXPECT_TRUE(choice->container(0)->visible());
    EXPECT_FALSE(choice->container(1)->visible());
    EXPECT_TRUE(choice->container(2)->visible());
    tap(centreOf(*choice->portrait(1)).x, centreOf(*choice->portrait(1)).y);
    EXPECT_EQ(choice->check()->parent(), nullptr);
    EXPECT_EQ(choice->playerId, 0);
    // The gap does not shift the captains: the third keeps its own place and id.
    tap(centreOf(*choice->portrait(2)).x, centreOf(*choice->portrait(2)).y);
    EXPECT_EQ(choice->playerId, 10010003);
}

TEST_F(SelectPlayerPageTest, TheShipCrossesAgainAndAgainUntilAChoice)
{
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    double width = choice->ship()->width();
    loop().advance(15900);
    frames(1);
    // The crossing runs from right to left and takes about 16000. At 15900 the ship is nearly 30
    // past the left edge with its whole width, so a width of 100 gives an x near -130; 300 later
    // it is back at the right.
    EXPECT_NEAR(choice->ship()->x(), -30 - width, 10);
    loop().advance(300);
    frames(2);
    EXPECT_GT(choice->ship()->x(), 600);
}

TEST_F(SelectPlayerPageTest, Golden)
{
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    loop().advance(3100);
    // The ship at a fixed place: its crossing began whenever the page came.
    engine::core::Engine::currentJuggler()->removeTweens(choice->ship().get());
    // The tween has to go first: expectGolden runs two more frames, in which it would move the
    // ship off this x.
    choice->ship()->setX(260);
    expectGolden("captain_choice");
}

}
