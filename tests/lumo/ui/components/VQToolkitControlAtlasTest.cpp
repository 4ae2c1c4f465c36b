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

}
