/*
 * Checks how UI atlases are shared between the controls that need them. A control declares its
 * atlases with add(), load() works through the queue as the loop runs, and each control is told
 * once its whole set has arrived; release() gives up its share, and an atlas without controls is
 * dropped. The cases cover release or destruction in mid-load, failed files, rebuilding from
 * cached bytes and, in a second fixture, a lost GPU context. Atlases are real files written to the
 * test directory, so removing one proves where later data came from.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "AtlasFixtures.h"
#include "EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/gpu/GpuContext.h"
#include "lumo/ui/common/UICacheManager.h"
#include "lumo/ui/uiatlas/IAtlasClient.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"

using lumo::ui::common::UICacheManager;
using lumo::ui::uiatlas::VQUIAtlasManager;

namespace {

// A control that counts its notifications. It is held by Ref, so a case can let it die while its
// atlas is still on the way.
class Page : public runtime::Object, public lumo::ui::uiatlas::IAtlasClient {
public:
    void loadAtlasComplete() override
    {
        ++notified;
        // Calling an empty std::function throws, so the hook is optional only because of this
        // test.
        if (onComplete)
            onComplete();
    }
    int notified = 0;
    std::function<void()> onComplete;
};

class VQUIAtlasManagerTest : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (const char* name : { "ui_a", "ui_b", "ui_c", "ui_bag", "ui3_reward_page" })
            atlas(name);
    }
    // Each atlas has one region named after it.
    void atlas(const std::string& name)
    {
        // As the region carries the atlas's own name, getTexture(name) tells which atlas a texture
        // really came from. The path comes from the manager's own rule, so files land where it
        // will look.
        common_test::writeAtlas(dir / ("app/vqResources/" + VQUIAtlasManager::atlasPath(name)),
            { { name, 4, 4, 0xFF112233 } });
    }
    VQUIAtlasManager& m() { return VQUIAtlasManager::getInstance(); }
    // Returns false if the queue has not drained within the limit, so ASSERT_TRUE(idle()) ends a
    // case on a stall instead of hanging.
    bool idle() { return loop().runUntil([&] { return !m().loading(); }, 5000); }
    runtime::Ref<Page> page() { return runtime::make<Page>(); }
};

TEST_F(VQUIAtlasManagerTest, SharedAtlasIsLoadedOnceAndNotifiesAtOnceLater)
{
    auto first = page(), second = page();
    m().add(*first, "ui_bag");
    // False means not ready yet: the notification comes later, from the loop.
    EXPECT_FALSE(m().load(*first));
    EXPECT_EQ(first->notified, 0);
    ASSERT_TRUE(idle());
    EXPECT_EQ(first->notified, 1);
    auto atlas = m().getAtlas(*first, "ui_bag");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->getTexture("ui_bag"));

    m().add(*second, "ui_bag");
    // The atlas is already there, so load() returns true and has notified before it returns.
    EXPECT_TRUE(m().load(*second));
    EXPECT_EQ(second->notified, 1);
    ASSERT_EQ(m().items().size(), 1u);
    EXPECT_EQ(m().items()[0]->controls.size(), 2u);
    // The first release takes away one of two controls and the atlas stays; the second leaves
    // none, so the item goes and the loaded count falls back to 0.
    m().release(*first);
    EXPECT_EQ(m().getAtlas(*second, "ui_bag"), atlas);
    m().release(*second);
    EXPECT_TRUE(m().items().empty());
    EXPECT_EQ(m().indexLoaded(), 0);
}

TEST_F(VQUIAtlasManagerTest, ControlIsNotifiedOnceWhenItsLastAtlasArrives)
{
    auto p = page(), watcher = page();
    m().add(*p, "ui_a");
    // A repeated declaration adds neither an item nor a second entry for the control.
    m().add(*p, "ui_a");
    m().add(*p, "ui_b");
    m().add(*watcher, "ui_b");
    ASSERT_EQ(m().items().size(), 2u);
    EXPECT_EQ(m().items()[0]->controls.size(), 1u);
    // Declared but not loaded gives null; asking without any declaration throws instead.
    EXPECT_EQ(m().getAtlas(*p, "ui_a"), nullptr);
    m().load(*p);
    ASSERT_TRUE(idle());
    // Two atlases arrived, yet there is one call, made when the set was complete.
    EXPECT_EQ(p->notified, 1);
    // Declared but never asked: still told when its atlas arrives, and again on load.
    EXPECT_EQ(watcher->notified, 1);
    // Each load() on a complete set notifies again, so a control must cope with repeated calls.
    EXPECT_TRUE(m().load(*watcher));
    EXPECT_EQ(watcher->notified, 2);
}

TEST_F(VQUIAtlasManagerTest, ReleasingALoadedAtlasKeepsTheOthersLoaded)
{
    auto a = page(), bc = page();
    m().add(*a, "ui_a");
    m().add(*bc, "ui_b");
    m().add(*bc, "ui_c");
    m().load(*a);
    ASSERT_TRUE(idle());
    EXPECT_EQ(m().indexLoaded(), 3);
    m().release(*a);
    // The count covers loaded items in the list, so removing one of them has to lower it from 3 to
    // 2. Otherwise the two that remain would no longer match it.
    EXPECT_EQ(m().indexLoaded(), 2);
    EXPECT_TRUE(m().hasControllerLoaded(*bc));
}

TEST_F(VQUIAtlasManagerTest, GetAtlasNeedsADeclarationAndEmptyLoadNeverNotifies)
{
    auto p = page(), nothing = page(), other = page();
    try {
        m().getAtlas(*p, "ui_a");
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "还没有add，不能够得到atlas的引用,atlasName=ui_a");
    }
    m().add(*other, "ui_a");
    // A control without declarations gets false and no call, but load() still sets the queue
    // going, and that serves what others have declared.
    EXPECT_FALSE(m().load(*nothing));
    EXPECT_TRUE(m().loading());
    ASSERT_TRUE(idle());
    EXPECT_EQ(nothing->notified, 0);
    EXPECT_EQ(other->notified, 1);
    // The folder is the part of the name before the first underscore, here "ui3". A name without
    // one leaves that part empty, hence the double slash below.
    EXPECT_EQ(VQUIAtlasManager::atlasPath("ui3_reward_page"), "resources/ui3/ui3_reward_page");
    EXPECT_EQ(VQUIAtlasManager::atlasPath("plain"), "resources//plain");
}

TEST_F(VQUIAtlasManagerTest, ReleaseInFlightNeverHandsTheTextureToTheNextAtlas)
{
    auto a = page(), b = page();
    m().add(*a, "ui_a");
    m().add(*b, "ui_b");
    m().load(*a);
    m().load(*b);
    EXPECT_TRUE(m().loading());
    // ui_a is in flight here. Its late result must neither reach the released control nor be filed
    // under ui_b, which the region names below reveal.
    m().release(*a);
    ASSERT_TRUE(idle());
    EXPECT_EQ(b->notified, 1);
    auto atlas = m().getAtlas(*b, "ui_b");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->getTexture("ui_b"));
    EXPECT_FALSE(atlas->getTexture("ui_a"));
    EXPECT_EQ(a->notified, 0);
}

TEST_F(VQUIAtlasManagerTest, FailedAtlasIsReportedAndTheQueueGoesOn)
{
    common_test::CommonTest::put("app/vqResources/resources/ui/ui_broken.xml", "<TextureAtlas/>");
    common_test::CommonTest::put("app/vqResources/resources/ui/ui_broken.ctf", "not a texture");
    auto p = page(), q = page(), r = page();
    // Both failing atlases are queued ahead of the good one, so ui_a arrives only if the queue
    // steps past each failure.
    m().add(*p, "ui_missing");
    m().add(*q, "ui_broken");
    m().add(*r, "ui_a");
    m().load(*r);
    ASSERT_TRUE(idle());
    EXPECT_NE(traced.find("resources/ui/ui_missing.xml 不存在，请核实！"), std::string::npos);
    EXPECT_NE(traced.find("加载ui资源时候出错，请check该资源是否存在!  ui_broken"), std::string::npos);
    EXPECT_EQ(r->notified, 1);
    EXPECT_EQ(p->notified, 0);
    // Failed items leave the list, and that is what lets a later declaration try the same name
    // again.
    EXPECT_EQ(m().items().size(), 1u);
    // Declared again once the file exists, it is tried again.
    atlas("ui_missing");
    m().add(*p, "ui_missing");
    m().load(*p);
    ASSERT_TRUE(idle());
    EXPECT_EQ(p->notified, 1);
}

TEST_F(VQUIAtlasManagerTest, CacheLevelTwoRebuildsFromMemory)
{
    UICacheManager& cache = UICacheManager::getInstance();
    auto p = page();
    m().add(*p, "ui_a");
    m().load(*p);
    ASSERT_TRUE(idle());
    // With the key as it starts out, nothing is kept after loading.
    EXPECT_TRUE(cache.uiCache.empty());
    m().release(*p);

    cache.key = 2;
    m().add(*p, "ui_a");
    m().load(*p);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(cache.uiHasCached("ui_a"));
    m().release(*p);
    // Without its texture file, the atlas can only be rebuilt from the cached bytes.
    std::filesystem::remove(dir / "app/vqResources/resources/ui/ui_a.ctf");
    m().add(*p, "ui_a");
    // Even from memory the load is not immediate: the count stays at 2, from the two earlier
    // rounds, until the loop advances.
    EXPECT_FALSE(m().load(*p));
    EXPECT_EQ(p->notified, 2);
    loop().advance(1);
    EXPECT_EQ(p->notified, 3);
    EXPECT_TRUE(m().getAtlas(*p, "ui_a")->getTexture("ui_a"));
    EXPECT_EQ(m().items()[0]->ba, nullptr);
}

TEST_F(VQUIAtlasManagerTest, ControlGoneWithoutReleaseIsNeverCalled)
{
    auto keep = page();
    {
        // The page dies at the end of this block with its load under way and no release. The
        // manager must notice that and still go on to ui_b.
        auto gone = page();
        m().add(*gone, "ui_a");
        m().add(*keep, "ui_b");
        m().load(*gone);
    }
    ASSERT_TRUE(idle());
    EXPECT_EQ(keep->notified, 1);
}

}

namespace {

class VQUIAtlasManagerLostContextTest : public VQUIAtlasManagerTest {
protected:
    void SetUp() override
    {
        // Switched on ahead of the base set-up, so that everything built there already finds it
        // set.
        engine::core::Engine::setHandleLostContext(true);
        VQUIAtlasManagerTest::SetUp();
    }
    // The colour the stage shows at (1, 1).
    uint32_t shown()
    {
        // Opaque black is the background, so a picture that draws nothing reads as 0xFF000000.
        engine->context()->clear(0, 0, 0, 1);
        drawStage();
        runtime::display::BitmapData shot(4, 4, false, 0);
        engine->context()->drawToBitmapData(shot);
        return shot.getPixel32(1, 1);
    }
    void loseContext()
    {
        auto old = engine->context();
        engine->gpuStage()->simulateContextLoss();
        // The replacement context arrives while the loop runs, so wait for a different one, for
        // ten steps at most.
        for (int i = 0; i < 10 && engine->context() == old; ++i)
            loop().advance(1);
        ASSERT_NE(engine->context(), old);
        engine->makeCurrent();
    }
};

}

// The GPU holds an atlas's pixels, so its file's bytes are let go once uploaded; a lost
// context reads the file again, and a file gone by then leaves the picture empty, nothing
// worse.
TEST_F(VQUIAtlasManagerLostContextTest, AtlasBytesGoAfterUploadAndALostContextReadsTheFileAgain)
{
    auto p = page();
    m().add(*p, "ui_bag");
    m().add(*p, "ui_a");
    m().load(*p);
    ASSERT_TRUE(idle());
    auto bag = m().getAtlas(*p, "ui_bag");
    auto image = runtime::make<engine::display::Image>(bag->getTexture("ui_bag"));
    engine->stage()->addChild(image);
    EXPECT_EQ(shown(), 0xFF112233u);
    for (const auto& item : m().items()) {
        EXPECT_EQ(item->ba, nullptr) << item->name;
        // Neither the item nor the root texture may hold on to the file's bytes after the upload.
        EXPECT_EQ(item->atlas->texture()->root()->qe_ctfBaData, nullptr) << item->name;
    }

    loseContext();
    EXPECT_EQ(shown(), 0xFF112233u);

    std::filesystem::remove(dir / "app/vqResources/resources/ui/ui_bag.ctf");
    loseContext();
    // This is the clear colour from shown(): the image is still on the stage but has no pixels.
    // ui_a, whose file remains, must not suffer from it.
    EXPECT_EQ(shown(), 0xFF000000u);
    EXPECT_TRUE(m().getAtlas(*p, "ui_a")->getTexture("ui_a"));
}
