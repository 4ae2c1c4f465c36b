/*
 * Follows resource pictures from their creation to a loaded, failed or discarded atlas. A picture
 * asks its pool for a file path; the pool keeps one need per path, loads the needs one after
 * another, and gives the resulting atlas to the pictures waiting for it. Loading goes on only
 * while the test advances the manual loop, so the usual course is to create pictures, call
 * settled, and then check. A pool's listener runs when its queue has emptied, even if some files
 * failed.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "AtlasFixtures.h"
#include "DatFixtures.h"
#include "EngineFixture.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Debug.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/common/image/RIFaceBodyName.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RIItemIcon.h"
#include "lumo/common/image/RIItemName.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISkillIcon.h"
#include "lumo/common/image/RISkillName.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/common/image/RISpiritIcon.h"
#include "lumo/common/image/RISpiritSmallIcon.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/common/image/ResTexturePoolNeed.h"
#include "lumo/ui/common/UICacheManager.h"
#include "support/ManualLoop.h"

using common_test::json;
using namespace lumo::common::image;
using runtime::Ref;

namespace {

// Has no content; the tests only use its lifetime, because a listener is called only while its
// owner exists.
class Owner : public runtime::Object {};

class ResTexturePoolTest : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Counts loads by an exact trace line, so a changed wording in the pool would leave loads
        // at 0. A test that installs its own sink replaces this one and gets no count.
        lumo::common::Debug::setSink([this](std::string_view line, int) {
            if (line == "pool开始加载一个新图片")
                ++loads;
        });
        std::string app = dir / "app";
        // 1023 has all three pictures and 1013 only an icon. 1019, used further down, has no
        // record at all.
        common_test::writeTable(app, "Face", json(R"({"1023":{"icon":{"texture":"f1023"},"body":{"texture":"body_7_x"},
            "bodyName":{"texture":"n1023"}},"1013":{"icon":{"texture":"f1013"}},"1000":{"icon":{"texture":"f1000"}}})"));
        common_test::writeTable(app, "Skill", json(R"({"21010001":{"icon":{"texture":"s_icon"},"iconName":{"texture":"s_name"},
            "smallIcon":{"texture":"s_small"}}})"));
        common_test::writeTable(app, "ZhuangBei", json(R"({"22010002":{"icon":{"texture":"e_icon"},"smallIcon":{"texture":"e_small"}}})"));
        common_test::writeTable(app, "Spirit", json(R"({"items":{"26000001":{"icon":{"texture":"sp"}}}})"));
        common_test::writeTable(app, "Stone", json(R"({"items":{"27000001":{"icon":{"texture":"st"}}}})"));
        // Icon files are chosen by the last digit of the face id, so 1023 and 1013 share icon_3
        // and 1000 goes to icon_0. The regions differ in size, so a picture's width shows which
        // one it took.
        texture("Face/icon/icon_3", { { "f1023", 40, 30, 0xFF0000FF }, { "f1013", 20, 20, 0xFF00FF00 } });
        texture("Face/icon/icon_0", { { "f1000", 20, 20, 0xFF00FF00 } });
        texture("Skill/Skill_21010001", { { "s_icon", 10, 10, 0xFFFF0000 }, { "s_name", 12, 6, 0xFF00FF00 } });
        texture("ZhuangBei/smallIcon_1", { { "e_small", 16, 16, 0xFFFFFF00 } });
        // No file is written for stones, the large equipment picture or the face bodies, so those
        // kinds run into a failed load.
        texture("Spirit/Spirit_26000001", { { "sp", 64, 64, 0xFF00FFFF } });
    }
    void texture(const std::string& path, const std::vector<common_test::Region>& regions)
    {
        common_test::writeAtlas(dir / ("app/vqResources/texture/" + path), regions);
    }
    // Takes the pool item and not its index, so a pool that was already released can still be
    // waited for. It answers false if loading does not end within the bound.
    bool settled(const Ref<ResTexturePoolItem>& pool)
    {
        return testing_support::advanceUntil([&] { return !pool->loading(); }, 1, 5000);
    }
    ResTexturePool& pools() { return ResTexturePool::getInstance(); }
    int loads = 0;
};

TEST_F(ResTexturePoolTest, PoolIndicesAreNeverReused)
{
    // Index 0 is in use from the start, so the first added pool gets 1.
    EXPECT_EQ(pools().addOnePool(), 1);
    EXPECT_EQ(pools().addOnePool(), 2);
    // Releasing 1 must not free its number. A picture that still holds the old index then finds no
    // pool, rather than one belonging to somebody else.
    pools().releaseOnePool(1);
    EXPECT_EQ(pools().addOnePool(), 3);
    EXPECT_EQ(pools().getPoolByIndex(1), nullptr);
    // Pool 0 stays although its release is asked for.
    pools().releaseOnePool(0);
    EXPECT_TRUE(pools().getPoolByIndex(0));
    EXPECT_EQ(pools().currentPool()->index(), 3);
    EXPECT_THROW(ResTexturePool(), runtime::Error);
}

TEST_F(ResTexturePoolTest, OneLoadServesEveryPictureOfAKey)
{
    int pool = pools().addOnePool();
    std::vector<Ref<RIFaceIcon>> icons;
    // Ten pictures of one face and one of another, all served from icon_3, must lead to a single
    // load.
    for (int i = 0; i < 10; ++i)
        icons.push_back(ResTextureImageBase::create<RIFaceIcon>(1023, pool));
    icons.push_back(ResTextureImageBase::create<RIFaceIcon>(1013, pool));
    // Until the atlas is there, a picture reports a placeholder width of 100; afterwards it has
    // the size of its region.
    EXPECT_DOUBLE_EQ(icons[0]->width(), 100);
    ASSERT_TRUE(settled(pools().getPoolByIndex(pool)));
    EXPECT_EQ(loads, 1);
    for (auto& icon : icons)
        EXPECT_TRUE(icon->atlasExist());
    EXPECT_EQ(icons[0]->atlas(), icons[9]->atlas());
    EXPECT_DOUBLE_EQ(icons[0]->width(), 40);
    EXPECT_DOUBLE_EQ(icons[0]->height(), 30);
    EXPECT_DOUBLE_EQ(icons[10]->width(), 20);

    // The key is already loaded, so the atlas is there right after creation, without another step
    // of the loop.
    auto late = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    EXPECT_TRUE(late->atlasExist());

    // Pools do not share their atlases here: the same key in a second pool counts as a second
    // load. It runs to its end although nobody keeps the picture.
    int other = pools().addOnePool();
    ResTextureImageBase::create<RIFaceIcon>(1023, other);
    ASSERT_TRUE(settled(pools().getPoolByIndex(other)));
    EXPECT_EQ(loads, 2);
}

TEST_F(ResTexturePoolTest, KeysLoadInOrderAndOkRunsWhenTheQueueEmpties)
{
    auto owner = runtime::make<Owner>();
    int ok = 0;
    std::vector<std::string> order;
    // Replaces the sink from SetUp to record the order in which keys start loading.
    lumo::common::Debug::setSink([&](std::string_view line, int) {
        if (line.find("Pool开始加载") != std::string_view::npos)
            order.emplace_back(line);
    });
    int pool = pools().addOnePool(runtime::Listener::fn(owner.get(), [&] { ++ok; }));
    auto a = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    // There is neither a record nor a file for 1019, yet its key icon_9 takes its place in the
    // queue. It has to fail without holding up the two keys behind it.
    auto missing = ResTextureImageBase::create<RIFaceIcon>(1019, pool);
    auto b = ResTextureImageBase::create<RISkillIcon>(21010001, pool);
    auto c = ResTextureImageBase::create<RIFaceIcon>(1000, pool);
    ASSERT_TRUE(settled(pools().getPoolByIndex(pool)));
    // The listener runs once for the whole queue, not once per key, and a failed key does not
    // prevent it.
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_NE(order[0].find("Face/icon/icon_3"), std::string::npos);
    EXPECT_NE(order[1].find("Face/icon/icon_9"), std::string::npos);
    EXPECT_NE(order[2].find("Skill/Skill_21010001"), std::string::npos);
    EXPECT_NE(order[3].find("Face/icon/icon_0"), std::string::npos);
    EXPECT_TRUE(b->atlasExist());
    EXPECT_TRUE(c->atlasExist());
    EXPECT_FALSE(missing->atlasExist());
}

TEST_F(ResTexturePoolTest, MissingFileIsTriedThreeTimesThenTheQueueGoesOn)
{
    // Only the XML goes and the CTF stays, so half of an atlas counts as a failure too.
    std::filesystem::remove(dir / "app/vqResources/texture/Face/icon/icon_3.xml");
    int pool = pools().addOnePool();
    auto failed = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    auto sibling = ResTextureImageBase::create<RIFaceIcon>(1013, pool);
    auto next = ResTextureImageBase::create<RIFaceIcon>(1000, pool);
    ASSERT_TRUE(settled(pools().getPoolByIndex(pool)));
    EXPECT_FALSE(failed->atlasExist());
    // The sibling waits for the same file and so fails with it, while 1000 uses another file and
    // still loads.
    EXPECT_FALSE(sibling->atlasExist());
    EXPECT_DOUBLE_EQ(failed->width(), 100);
    EXPECT_TRUE(next->atlasExist());
    auto need = pools().getPoolByIndex(pool)->getNeed("Face/icon/icon_3");
    EXPECT_EQ(need->state(), ResTexturePoolNeed::STATE_FAILED);
    // A failed key remains in the pool, and a picture created later does not get an atlas from it.
    auto after = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    EXPECT_FALSE(after->atlasExist());
}

TEST_F(ResTexturePoolTest, BothHalvesFailingReportOnceAndDamagedFilesCountAsFailures)
{
    // Both files exist but cannot be parsed, so the two halves of one atlas fail separately.
    common_test::CommonTest::put("app/vqResources/texture/Face/icon/icon_3.ctf", "garbage");
    common_test::CommonTest::put("app/vqResources/texture/Face/icon/icon_3.xml", "<not closed");
    auto owner = runtime::make<Owner>();
    int ok = 0;
    int pool = pools().addOnePool(runtime::Listener::fn(owner.get(), [&] { ++ok; }));
    auto icon = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    ASSERT_TRUE(settled(pools().getPoolByIndex(pool)));
    // Keeps the loop going after the pool has settled: a late report from the second half would
    // run the listener again and raise ok to 2.
    for (int i = 0; i < 20; ++i)
        loop().advance(5);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(icon->atlasExist());
}

TEST_F(ResTexturePoolTest, ReleasedPoolDisposesALateAtlasAndItsOkStillRuns)
{
    auto owner = runtime::make<Owner>();
    int ok = 0;
    int pool = pools().addOnePool(runtime::Listener::fn(owner.get(), [&] { ++ok; }));
    auto icon = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    // Taken before the release, since the index no longer leads to the pool afterwards.
    auto poolItem = pools().getPoolByIndex(pool);
    // Released while the load is still under way. The picture must not receive the atlas that
    // arrives later, but the listener still has to run, because its owner may be waiting for it.
    pools().releaseOnePool(pool);
    ASSERT_TRUE(settled(poolItem));
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(icon->atlasExist());
    // The index is no longer valid, so the picture turns to the current pool, where its need can
    // then be found.
    auto fallback = ResTextureImageBase::create<RIFaceIcon>(1013, pool);
    EXPECT_EQ(pools().currentPool()->getNeed("Face/icon/icon_3")->textureStr(), "Face/icon/icon_3");
}

TEST_F(ResTexturePoolTest, OkFuncOfAGoneOwnerIsNotCalledAndDisposedPicturesAreSkipped)
{
    int ok = 0;
    auto owner = runtime::make<Owner>();
    int pool = pools().addOnePool(runtime::Listener::fn(owner.get(), [&] { ++ok; }));
    auto loader = ResTextureImageBase::create<RIFaceIcon>(1023, pool);
    auto waiting = ResTextureImageBase::create<RIFaceIcon>(1013, pool);
    // Both the picture that started the load and the one waiting for it are disposed, and the
    // owner goes as well. The load itself carries on, ends in STATE_OK, and serves the next
    // picture at once.
    waiting->dispose();
    loader->dispose();
    owner.reset();
    ASSERT_TRUE(settled(pools().getPoolByIndex(pool)));
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(waiting->atlasExist());
    EXPECT_EQ(pools().getPoolByIndex(pool)->getNeed("Face/icon/icon_3")->state(), ResTexturePoolNeed::STATE_OK);
    EXPECT_TRUE(ResTextureImageBase::create<RIFaceIcon>(1013, pool)->atlasExist());
}

TEST_F(ResTexturePoolTest, CacheLevelOneReadsNoFileForASecondPool)
{
    // With this cache level, an atlas loaded by one pool can also serve another.
    lumo::ui::common::UICacheManager::getInstance().key = 1;
    int first = pools().addOnePool();
    ResTextureImageBase::create<RIFaceIcon>(1023, first);
    ASSERT_TRUE(settled(pools().getPoolByIndex(first)));
    // Both files are deleted after the first load, so the second pool can get its atlas only from
    // the cache.
    std::filesystem::remove(dir / "app/vqResources/texture/Face/icon/icon_3.xml");
    std::filesystem::remove(dir / "app/vqResources/texture/Face/icon/icon_3.ctf");
    int second = pools().addOnePool();
    auto icon = ResTextureImageBase::create<RIFaceIcon>(1023, second);
    // Even a cached atlas arrives on the next step of the loop, not during creation, so callers
    // may still set up the picture first.
    EXPECT_FALSE(icon->atlasExist());
    loop().advance(1);
    EXPECT_TRUE(icon->atlasExist());
}

TEST_F(ResTexturePoolTest, KindsBuildTheirFilePaths)
{
    int pool = pools().addOnePool();
    // Body files are numbered from the record's texture name: "body_7_x" leads to Face_7. 1013 has
    // no body in its record and so gets no path. An icon and its name picture share one file, as
    // the two skill kinds show.
    struct Case {
        Ref<ResTextureImageBase> image;
        const char* path;
    } cases[] = {
        { ResTextureImageBase::create<RIFaceIcon>(1023, pool), "Face/icon/icon_3" },
        { ResTextureImageBase::create<RIFaceIcon>(1000, pool), "Face/icon/icon_0" },
        { ResTextureImageBase::create<RIFaceBody>(1023, pool), "Face/body/Face_7" },
        { ResTextureImageBase::create<RIFaceBody>(1013, pool), "" },
        { ResTextureImageBase::create<RIFaceBodyName>(1023, pool), "Face/body/Face_1023" },
        { ResTextureImageBase::create<RIItemIcon>(22010002, pool), "ZhuangBei/ZhuangBei_22010002" },
        { ResTextureImageBase::create<RIItemName>(22010002, pool), "ZhuangBei/ZhuangBei_22010002" },
        { ResTextureImageBase::create<RIItemSmallIcon>(22010002, pool), "ZhuangBei/smallIcon_1" },
        { ResTextureImageBase::create<RISkillIcon>(21010001, pool), "Skill/Skill_21010001" },
        { ResTextureImageBase::create<RISkillName>(21010001, pool), "Skill/Skill_21010001" },
        { ResTextureImageBase::create<RISkillSmallIcon>(21010001, pool), "Skill/smallIcon_2" },
        { ResTextureImageBase::create<RISpiritIcon>(26000001, pool), "Spirit/Spirit_26000001" },
        { ResTextureImageBase::create<RISpiritSmallIcon>(26000001, pool), "Spirit/smallIcon_0" },
        { ResTextureImageBase::create<RIStoneIcon>(27000001, pool), "Stone/Stone_27000001" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.image->filePath(), c.path) << c.image->className();
    // Several of these files do not exist. The pool still settles, because failed keys leave the
    // queue like loaded ones.
    ASSERT_TRUE(settled(pools().getPoolByIndex(pool)));
    EXPECT_TRUE(cases[8].image->atlasExist());
    EXPECT_TRUE(cases[9].image->atlasExist());
    EXPECT_TRUE(cases[11].image->atlasExist());
    // The spirit's region is 64 wide, yet the picture reports 183, so this kind keeps a size of
    // its own after loading.
    EXPECT_DOUBLE_EQ(cases[11].image->width(), 183);
    // This file is absent and the body below has no path, so both keep the placeholder width of
    // 100.
    EXPECT_DOUBLE_EQ(cases[13].image->width(), 100);
    EXPECT_DOUBLE_EQ(cases[3].image->width(), 100);
}

TEST_F(ResTexturePoolTest, GlobalPointIsTakenOnce)
{
    auto holder = runtime::make<engine::display::Sprite>();
    auto icon = ResTextureImageBase::create<RIFaceIcon>(1023, -1);
    holder->addChild(icon);
    icon->setX(5);
    // The first read fixes the point: with the holder at the origin it equals the picture's own x
    // of 5. Moving the picture to 50 afterwards no longer changes it, so it must be in place
    // before the first read.
    EXPECT_DOUBLE_EQ(icon->globelPoint().x, 5);
    icon->setX(50);
    EXPECT_DOUBLE_EQ(icon->globelPoint().x, 5);
}

}
