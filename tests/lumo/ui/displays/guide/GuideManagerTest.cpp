/*
 * Drives the tutorial's guide manager through its two halves: the record of 20 step flags and the
 * overlay that points at a place on the stage. A record goes into the persistence store,
 * onUserData makes the manager read it, and isNeedGuide then tells which steps are due. Finishing
 * a step sets its flag, saves the record and runs the callback given to showGuide. The overlay
 * loads its atlas asynchronously, so tests wait for overlayBuilt before they look at the circle or
 * the arrow.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "../entry/EntryPageTest.h"

namespace {

using lumo::ui::common::DataPersistenceServer;
using lumo::ui::displays::guide::GameGuide;
using lumo::ui::displays::guide::GuideManager;

class GuideManagerTest : public entry_test::EntryPageTest {
protected:
    GuideManager& guide() { return GuideManager::getInstance(); }
    void startWith(const runtime::Value& guideInfo)
    {
        auto config = runtime::Value::newObject();
        // An undefined argument leaves the key out altogether, which is how an account without any
        // tutorial record looks.
        if (!guideInfo.isUndefined())
            config.set("guideInfo", guideInfo);
        auto userData = runtime::Value::newObject();
        userData.set("config", config);
        hub()->data()->saveClintData("UserData", userData);
        DataPersistenceServer::onInit(config);
        guide().onUserData();
    }
    bool overlayBuilt()
    {
        // The overlay exists before its atlas has loaded, so both conditions are needed.
        return waitFor([&] { return guide().gameGuide() && guide().gameGuide()->atlasLoadComplete(); });
    }
};

TEST_F(GuideManagerTest, NothingIsDueBeforeTheRecordIsLoaded)
{
    // Not even step 0 is due here, although it has no predecessor; a missing record must not be
    // taken for a fresh one.
    for (int i = 0; i < GuideManager::STEP_COUNT; ++i)
        EXPECT_FALSE(guide().isNeedGuide(i)) << i;
    EXPECT_FALSE(guide().isFinished());
}

TEST_F(GuideManagerTest, AFreshRecordIsSavedAndStartsAtStepZero)
{
    startWith(runtime::Value());
    EXPECT_TRUE(guide().isNeedGuide(0));
    EXPECT_FALSE(guide().isNeedGuide(1));
    // Loading a record without guideInfo also writes the initial one back to the store.
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), GuideManager::INITIAL_GUIDE_INFO);
    guide().finishOneGuide(0);
    EXPECT_TRUE(guide().isNeedGuide(1));
    // The whole record is saved again with flag 0 set, not just the step that changed.
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(GuideManagerTest, OnlyTheDirectPredecessorIsLookedAt)
{
    // Flag 4 is 0 between set neighbours. Step 4 is due because flag 3 is set, and step 6 because
    // flag 5 is, although step 4 is still open. Steps 5 and 3 are already done, and -1 and 20 lie
    // outside the record.
    startWith(runtime::Value("1,1,1,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_TRUE(guide().isNeedGuide(4));
    EXPECT_TRUE(guide().isNeedGuide(6));
    EXPECT_FALSE(guide().isNeedGuide(5));
    EXPECT_FALSE(guide().isNeedGuide(3));
    EXPECT_FALSE(guide().isNeedGuide(-1));
    EXPECT_FALSE(guide().isNeedGuide(20));
}

// Records of other shapes read as 20 flags, missing or odd ones 0.
TEST_F(GuideManagerTest, StoredRecordsOfAnyShapeReadAsTwentyFlags)
{
    // Only an entry equal to 1 counts, and its position is kept. In "1,x,1,,2,1" the x, the empty
    // entry and the 2 read as 0 but still take up a place, so the ones are 0, 2 and 5. "1.0, 1"
    // shows that entries are compared as numbers, with spaces ignored.
    struct Case {
        std::string text;
        std::vector<int32_t> ones;
    } cases[] = {
        { "1,1,0", { 0, 1 } },
        { "1,x,1,,2,1", { 0, 2, 5 } },
        { "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 } },
        { "garbage", {} },
        { "1.0, 1", { 0, 1 } },
    };
    for (const Case& c : cases) {
        auto flags = GuideManager::parseGuideInfo(c.text);
        // An assertion that stops the test, since the loop below indexes 20 entries.
        ASSERT_EQ(flags.size(), 20u) << c.text;
        std::vector<int32_t> ones;
        for (int32_t i = 0; i < 20; ++i)
            if (flags[i] == 1)
                ones.push_back(i);
            else
                EXPECT_EQ(flags[i], 0);
        EXPECT_EQ(ones, c.ones) << c.text;
    }
    // The stored value may also be a number and not text; 12 is not a flag of 1, so step 0 stays
    // due.
    startWith(runtime::Value(12));
    EXPECT_TRUE(guide().isNeedGuide(0));
}

TEST_F(GuideManagerTest, FinishedMeansTheLastFlagAndOddIndexesAreIgnored)
{
    // One flag short of 20: the missing flag 19 reads as 0, so the tutorial is not finished and
    // step 19 is due.
    startWith(runtime::Value("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"));
    EXPECT_FALSE(guide().isFinished());
    EXPECT_TRUE(guide().isNeedGuide(19));
    guide().finishOneGuide(20);
    guide().finishOneGuide(-1);
    EXPECT_FALSE(guide().isFinished());
    guide().finishOneGuide(19);
    EXPECT_TRUE(guide().isFinished());
}

TEST_F(GuideManagerTest, AnEmptyRecordInALaterReplyKeepsTheOneInMemory)
{
    startWith(runtime::Value("1,1,0"));
    // This reply carries no guideInfo. The flags in memory must survive it, or the player would be
    // sent back to step 0.
    DataPersistenceServer::onInit(runtime::Value::newObject());
    guide().onUserData();
    EXPECT_TRUE(guide().isNeedGuide(2));
    auto config = runtime::Value::newObject();
    config.set("guideInfo", "1,1,1,1");
    // UserData is left alone this time, so the change to step 4 can only come from the persistence
    // store.
    DataPersistenceServer::onInit(config);
    guide().onUserData();
    EXPECT_TRUE(guide().isNeedGuide(4));
}

TEST_F(GuideManagerTest, ATapOnTheCircleCompletesTheStepOnce)
{
    startWith(runtime::Value());
    int finished = 0;
    guide().showGuide(0, 320, 480, [&] { ++finished; }, 0.3);
    ASSERT_TRUE(overlayBuilt());
    // Holds its own reference, so the overlay can still be examined after the manager has let go
    // of it.
    auto overlay = guide().gameGuide();
    EXPECT_EQ(overlay->parent(), engine->stage().get());
    ASSERT_TRUE(overlay->circle());
    EXPECT_NEAR(overlay->circle()->x() + overlay->circle()->width() / 2, 320, 0.5);
    EXPECT_NEAR(overlay->circle()->y() + overlay->circle()->height() / 2, 480, 0.5);
    // A touch that begins on the dimming layer does nothing.
    tap(20, 20);
    EXPECT_EQ(finished, 0);
    // One that begins on the circle counts wherever it ends.
    touch("began", 320, 480);
    touch("ended", 600, 900);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(guide().gameGuide());
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_TRUE(guide().isNeedGuide(1));
    guide().finishOneGuide(1);
    // The callback belonged to step 0 and is gone once used; finishing step 1 does not run it
    // again.
    EXPECT_EQ(finished, 1);
}

TEST_F(GuideManagerTest, ANewStepReplacesTheOverlayAndItsCallback)
{
    startWith(runtime::Value());
    int first = 0, second = 0;
    guide().showGuide(0, 100, 100, [&] { ++first; });
    ASSERT_TRUE(overlayBuilt());
    auto old = guide().gameGuide();
    guide().showGuide(0, 200, 200, [&] { ++second; });
    EXPECT_TRUE(old->isDisposed());
    EXPECT_EQ(old->parent(), nullptr);
    guide().finishOneGuide(0);
    // The replaced callback is dropped unrun, although both overlays were for the same step 0.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GuideManagerTest, StepsMoveTheirCircleAndCharacterByTheTable)
{
    startWith(runtime::Value());
    guide().showGuide(7, 100, 100, nullptr, 0.4, 2);
    ASSERT_TRUE(overlayBuilt());
    auto& circle = guide().gameGuide()->circle();
    // The step's own offset is added to the given point: from (100, 100) the centre lands 110 to
    // the right and 80 down.
    EXPECT_NEAR(circle->x() + circle->width() / 2, 210, 0.5);
    EXPECT_NEAR(circle->y() + circle->height() / 2, 180, 0.5);
}

TEST_F(GuideManagerTest, TheLastStepShowsOnlyTheCharacterAndTheArrowStopsWithTheOverlay)
{
    startWith(runtime::Value());
    guide().showGuide(19, 100, 100, nullptr);
    ASSERT_TRUE(overlayBuilt());
    EXPECT_FALSE(guide().gameGuide()->circle());
    EXPECT_FALSE(guide().gameGuide()->arrow());
    guide().showGuide(3, 100, 100, nullptr);
    ASSERT_TRUE(overlayBuilt());
    ASSERT_TRUE(guide().gameGuide()->arrow());
    // The bobbing moves the picture inside the arrow and not the arrow itself, so the child's y is
    // the one to watch.
    double y0 = guide().gameGuide()->arrow()->getChildAt(0)->y();
    frames(12);
    EXPECT_LT(guide().gameGuide()->arrow()->getChildAt(0)->y(), y0);
    auto picture = guide().gameGuide()->arrow()->getChildAt(0);
    guide().hideGuide();
    // Read after hiding, so that just a movement made without the overlay can fail the check.
    const double y1 = picture->y();
    frames(12);
    EXPECT_EQ(picture->y(), y1) << "the bobbing stops with the overlay";
}

TEST_F(GuideManagerTest, StartingBeforeTheBottomBoardOnlyLoadsTheRecord)
{
    // Without the board there is nowhere to start the guide view, yet the record must still be
    // loaded and step 0 become due.
    ui()->bottomBoard = nullptr;
    guide().onCreatePlayerSuccess();
    EXPECT_TRUE(guide().isInit());
    EXPECT_TRUE(guide().isNeedGuide(0));
}

}
