/*
 * Exercises the loader that fetches a battle's XML files, textures and atlases one after another
 * and hands them out by address. A typical test writes the files that are to be found, queues
 * their addresses with addRes(), sets the ready callback, starts the load and turns the loop until
 * `ready` rises. It then asks the getters, where an item that failed shows as null, and searches
 * `traced` for the messages written on the way. The callback has to be set before startLoad(),
 * because an empty set reports from inside that call.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/battle/BattleResItem.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "runtime/net/URLLoader.h"
#include "runtime/xml/XML.h"

using lumo::skills::battle::BattleRes;
using lumo::skills::battle::BattleResNeed;
using runtime::Ref;

namespace {

class BattleResTest : public skills_test::SkillTest {
protected:
    Ref<BattleRes> res = runtime::make<BattleRes>();
    // A count and not a flag, so a second report in the frames stepped would show as 2.
    int ready = 0;

    // What stepUntil() returns is dropped here, so a test that must know whether the load came to
    // its end checks `ready` itself. The wait is over at once if `ready` is already above 0.
    void loadAll()
    {
        res->setOkFunc([this] { ++ready; });
        res->startLoad();
        stepUntil([&] { return ready > 0; }, 200, true);
    }
};

TEST_F(BattleResTest, DropsRepeatedAddressesWhateverTheirType)
{
    res->addRes(1, "x");
    res->addRes(1, "x");
    // The address alone is the key: this one is dropped although its type differs, and the type
    // given first stays, hence 1 below.
    res->addRes(2, "x");
    EXPECT_EQ(res->size(), 1u);
    EXPECT_TRUE(res->resurlExist("x"));
    EXPECT_EQ(res->getResItem("x")->type, 1);
}

TEST_F(BattleResTest, AnEmptySetIsReadyAtOnce)
{
    res->setOkFunc([this] { ++ready; });
    res->startLoad();
    // No turn of the loop lies between startLoad() and this check, so the report must have come
    // from within the call.
    EXPECT_EQ(ready, 1);
}

TEST_F(BattleResTest, LoadsOneItemAfterAnotherAndReportsOnce)
{
    writeNeeds({ { BattleResNeed::TYPE_XML, "resources/skills/smartskills/QD-clipData.xml" },
        { BattleResNeed::TYPE_BITMAP, "resources/skills/smartskills/QD.ctf" }, { BattleResNeed::TYPE_ATLAS, "Face/icon/icon_1" } });
    res->addRes(BattleResNeed::TYPE_XML, "resources/skills/smartskills/QD-clipData.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "resources/skills/smartskills/QD.ctf");
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_1");
    // One vector tells both how often and when the set reported: { 2 } stands for a single report,
    // made while the last of the items 0, 1 and 2 was current.
    std::vector<int> seen;
    res->setOkFunc([&] { seen.push_back(res->nowloadingIndex); });
    res->startLoad();
    for (int i = 0; i < 100 && seen.empty(); ++i) {
        // Checked ahead of each step, so transfers opened by startLoad() itself are counted too.
        EXPECT_LE(runtime::net::URLLoader::transfersInFlight(), 2u) << "one item at a time (an atlas loads two files)";
        step(1, true);
    }
    EXPECT_EQ(seen, std::vector<int> { 2 });
    EXPECT_TRUE(res->getXML("resources/skills/smartskills/QD-clipData.xml"));
    EXPECT_TRUE(res->getBitmapOrCtfdata("resources/skills/smartskills/QD.ctf"));
    auto atlas = res->getAtlas("Face/icon/icon_1");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->getRegion("Face_1001_icon"));
}

TEST_F(BattleResTest, AFileThatNeverLoadsIsTriedThreeTimesAndLoadingGoesOn)
{
    // Has to come before the damaged texture is written, which then replaces the good one and
    // leaves the description intact; in the other order the good texture would win.
    writeNeeds({ { BattleResNeed::TYPE_ATLAS, "Face/icon/icon_2" } });
    // A damaged texture fails each of its three attempts; its description alone makes no atlas.
    writeFile("texture/Face/icon/icon_2.ctf", "not a texture");
    // No file is written for the two "none" addresses, so missing files stand before and after the
    // damaged atlas, and no failure may keep the next item from its turn.
    res->addRes(BattleResNeed::TYPE_XML, "resources/none.xml");
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_2");
    res->addRes(BattleResNeed::TYPE_BITMAP, "resources/none.ctf");
    loadAll();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(res->getXML("resources/none.xml"), nullptr);
    EXPECT_EQ(res->getAtlas("Face/icon/icon_2"), nullptr);
    EXPECT_EQ(res->getBitmapOrCtfdata("resources/none.ctf"), nullptr);
    EXPECT_NE(traced.find("44444444444"), std::string::npos);
    EXPECT_NE(traced.find("unreadable"), std::string::npos);
    EXPECT_EQ(res->getResItem("resources/none.xml")->xmlLoadUrl(), "");
}

// A texture whose description is missing is part of no atlas: the load releases it as soon as
// the item reports, not when the battle is cleared; with its description it stays live.
TEST_F(BattleResTest, ATextureWithoutItsDescriptionIsReleasedWhenItsItemReports)
{
    using runtime::gpu::textures::TextureBase;
    const auto files = common_test::makeAtlas({ { "none", 64, 64, 0xFF000000u } });
    writeFile("texture/Face/icon/icon_3.ctf", files.ctf);
    const size_t before = TextureBase::liveBytes();
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_3");
    loadAll();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(res->getAtlas("Face/icon/icon_3"), nullptr);
    EXPECT_EQ(TextureBase::liveBytes(), before) << "the texture of no atlas is still held";

    writeFile("texture/Face/icon/icon_3.xml", files.xml);
    // The old set already holds this address and would drop it as a repeat, so a new one is
    // needed. `ready` goes back to 0 as well, or loadAll() would stop waiting on the first load's
    // report.
    res = runtime::make<BattleRes>();
    ready = 0;
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_3");
    loadAll();
    ASSERT_TRUE(res->getAtlas("Face/icon/icon_3"));
    EXPECT_GT(TextureBase::liveBytes(), before) << "an atlas holds its texture";
}

TEST_F(BattleResTest, BuildsAtlasesFromFilePairsOnceAndOnlyFromBothHalves)
{
    const std::string png = BattleRes::resUrlTotalDamagePng(), xml = BattleRes::resUrlTotalDamageXml();
    writeNeeds({ { BattleResNeed::TYPE_XML, xml }, { BattleResNeed::TYPE_BITMAP, png } });
    res->addTotalDamageTextResNeed();
    // Queued without a file behind it: half of a pair that failed to load. The address
    // "never-added" further down is the other case, a half that was not queued at all.
    res->addRes(BattleResNeed::TYPE_XML, "resources/missing.xml");
    loadAll();
    auto atlas = res->getAtlasByPNGXML(png, xml);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(res->getAtlasByPNGXML(png, xml), atlas);
    auto label = res->getOneTextureTotalDamage();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->width(), 24);
    EXPECT_EQ(res->getAtlasByPNGXML(png, "resources/missing.xml"), nullptr);
    EXPECT_EQ(res->getAtlasByPNGXML("resources/never-added.ctf", xml), nullptr);

    res->clear();
    EXPECT_EQ(res->size(), 0u);
    EXPECT_EQ(res->getAtlas("anything"), nullptr);
    EXPECT_EQ(res->nowloadingIndex, -1);
    // The same pair gave an atlas before clear(), so the built atlas must be forgotten along with
    // the files.
    EXPECT_EQ(res->getAtlasByPNGXML(png, xml), nullptr);
}

// Texture data becomes its texture during the load, so the frame that first shows a clip of it
// uploads nothing; data that is no texture is said once, however often it is asked for.
TEST_F(BattleResTest, TheLoadMakesEachTextureOnceAndSaysOnceOfDataThatIsNone)
{
    const std::string good = "resources/skills/smartskills/QD.ctf", bad = "resources/skills/smartskills/bad.ctf";
    writeNeeds({ { BattleResNeed::TYPE_BITMAP, good } });
    writeFile(bad, "not a texture");
    res->addRes(BattleResNeed::TYPE_BITMAP, good);
    res->addRes(BattleResNeed::TYPE_BITMAP, bad);
    loadAll();
    auto count = [this] {
        size_t n = 0;
        for (size_t at = traced.find("is no texture"); at != std::string::npos; at = traced.find("is no texture", at + 1))
            ++n;
        return n;
    };
    // Read before the first getTexture(), so the message can only come from the load. The same
    // count after asking for the bad address shows that its failure is remembered.
    EXPECT_EQ(count(), 1u) << "the load tried the bad data";
    auto texture = res->getTexture(good);
    ASSERT_TRUE(texture);
    EXPECT_EQ(res->getTexture(good), texture);
    EXPECT_EQ(res->getTexture(bad), nullptr);
    EXPECT_EQ(count(), 1u);
    res->clear();
    EXPECT_EQ(res->getTexture(good), nullptr);
}

// The budget of a turn is game time: under the manual clock a set that takes long to read on a
// loaded machine is still read in one turn, so a replayed fight starts on the same frame.
TEST_F(BattleResTest, UnderTheManualClockTheWholeSetIsReadInOneTurnHoweverSlowTheReads)
{
    std::string big = "<clips>";
    for (int i = 0; i < 40000; ++i)
        big += "<clip name=\"c" + std::to_string(i) + "\" frames=\"12\"><f x=\"1\" y=\"2\"/></clip>";
    big += "</clips>";
    lumo::skills::battle::ResNeedList needs;
    for (int i = 0; i < 6; ++i) {
        const std::string url = "resources/skills/slow" + std::to_string(i) + ".xml";
        needs.push_back({ BattleResNeed::TYPE_XML, url });
        writeFile(url, big);
        res->addRes(BattleResNeed::TYPE_XML, url);
    }
    writeNeeds(needs);
    res->setOkFunc([this] { ++ready; });
    res->startLoad();
    // A single turn has to take all six files: the index ends at 5, the last of 0 to 5.
    loop().iterate();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(res->nowloadingIndex, 5);
    EXPECT_TRUE(res->getXML("resources/skills/slow5.xml"));
}

TEST_F(BattleResTest, ClearDuringLoadingStopsAllReports)
{
    writeNeeds({ { BattleResNeed::TYPE_XML, "resources/skills/smartskills/QD-clipData.xml" } });
    res->addRes(BattleResNeed::TYPE_XML, "resources/skills/smartskills/QD-clipData.xml");
    res->setOkFunc([this] { ++ready; });
    res->startLoad();
    // Cleared before the loop has turned once. The steps that follow give a late transfer time to
    // arrive, and the emptied set must not report as one that was empty from the start does.
    res->clear();
    step(20, true);
    EXPECT_EQ(ready, 0);
}

}
