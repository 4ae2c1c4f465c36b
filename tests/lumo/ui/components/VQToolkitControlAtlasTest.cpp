#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/AtlasFixtures.h"
#include "lumo/common/EngineFixture.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"

using lumo::ui::uiatlas::VQUIAtlasManager;

namespace {

class AtlasPage : public lumo::ui::components::VQToolkitControl {
public:
    explicit AtlasPage(std::vector<std::string> names) : mNames(std::move(names)) {}
    void initUI() override
    {
        ++built;
        if (!mNames.empty())
            found = getAtlas(mNames[0]) != nullptr;
    }
    int built = 0;
    bool found = false;

protected:
    void initialize() override
    {
        VQToolkitControl::initialize();
        for (const std::string& n : mNames)
            addAtlas(n);
        if (!mNames.empty())
            loadAtlas();
    }

private:
    std::vector<std::string> mNames;
};

// A control that asks for its atlases without having declared any, as the window bases may.
class EmptyLoader : public AtlasPage {
public:
    explicit EmptyLoader(bool buildsAlone) : AtlasPage({}), mBuildsAlone(buildsAlone) {}
    bool buildsWithoutAtlases() const override { return mBuildsAlone; }
    using VQToolkitControl::loadAtlas;

protected:
    void initialize() override
    {
        AtlasPage::initialize();
        loadAtlas();
    }

private:
    bool mBuildsAlone;
};

class VQToolkitControlAtlas : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        common_test::writeAtlas(dir / "app/vqResources/resources/ui/ui_a", { { "a", 4, 4, 0xFFFFFFFF } });
    }
};

TEST_F(VQToolkitControlAtlas, PageBuildsOnceItsAtlasesAreIn)
{
    auto page = runtime::make<AtlasPage>(std::vector<std::string> { "ui_a" });
    engine->stage()->addChild(page);
    EXPECT_EQ(page->built, 0);
    EXPECT_FALSE(page->atlasLoadComplete());
    ASSERT_TRUE(loop().runUntil([&] { return page->built > 0; }, 5000));
    EXPECT_EQ(page->built, 1);
    EXPECT_TRUE(page->found);
    EXPECT_TRUE(page->atlasLoadComplete());
    page->dispose();
    EXPECT_FALSE(page->atlasLoadComplete());
    EXPECT_TRUE(VQUIAtlasManager::getInstance().items().empty());
}

TEST_F(VQToolkitControlAtlas, ControlWithoutAtlasesBuildsAtOnce)
{
    auto plain = runtime::make<AtlasPage>(std::vector<std::string> {});
    engine->stage()->addChild(plain);
    EXPECT_EQ(plain->built, 1);
    EXPECT_TRUE(plain->atlasLoadComplete());
}

TEST_F(VQToolkitControlAtlas, APageDisposedBeforeItsAtlasesAreInIsNeverBuilt)
{
    auto page = runtime::make<AtlasPage>(std::vector<std::string> { "ui_a" });
    auto other = runtime::make<AtlasPage>(std::vector<std::string> { "ui_a" });
    engine->stage()->addChild(page);
    engine->stage()->addChild(other);
    page->removeFromParent(true);
    ASSERT_TRUE(loop().runUntil([&] { return other->built > 0; }, 5000));
    EXPECT_EQ(page->built, 0);
    EXPECT_FALSE(page->atlasLoadComplete());
    other->dispose();
    page->dispose(); // a second dispose is harmless
}

// Loading nothing reports nothing: the manager answers false and never calls back, so a control
// that waits for its atlases (a layered row, a fight page) stays unbuilt however often it asks
// and however many frames pass; one that builds without atlases builds once, at its
// initialisation, and asking again builds it no second time.
TEST_F(VQToolkitControlAtlas, LoadingWithNoAtlasDeclaredNeverReportsTheControlLoaded)
{
    for (bool buildsAlone : { false, true }) {
        auto control = runtime::make<EmptyLoader>(buildsAlone);
        EXPECT_FALSE(VQUIAtlasManager::getInstance().load(*control));
        engine->stage()->addChild(control);
        control->loadAtlas();
        loop().runFrames(5);
        control->loadAtlas();
        loop().runFrames(2);
        EXPECT_EQ(control->built, buildsAlone ? 1 : 0) << buildsAlone;
        EXPECT_EQ(control->atlasLoadComplete(), buildsAlone) << buildsAlone;
        EXPECT_TRUE(VQUIAtlasManager::getInstance().items().empty()) << buildsAlone;
        control->removeFromParent(true);
    }
}

}
