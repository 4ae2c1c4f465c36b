// The common services on the resource pack: its tables, atlases, item pictures, fonts and
// sounds, with every loader in strict mode.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/dat/DatType.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ItemIconHooks.h"
#include "lumo/common/image/ResAllItemBase.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/common/mp3/AudioPlayerStatus.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/uiatlas/IAtlasClient.h"
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"
#include "engine/text/BitmapFont.h"
#include "runtime/filesystem/File.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"

using lumo::common::dat::DatTool;
using lumo::common::image::ItemIconHooks;
using lumo::common::image::ResAllItemBase;
using lumo::common::image::ResTextureImageBase;
using lumo::common::image::ResTexturePool;
using lumo::ui::uiatlas::VQUIAtlasManager;
using runtime::Value;

namespace {

// Stands in for a screen that needs atlases and counts the completion callbacks it receives, so a
// test can wait on the number.
class Shell : public runtime::Object, public lumo::ui::uiatlas::IAtlasClient {
public:
    void loadAtlasComplete() override { ++loaded; }
    int loaded = 0;
};

class CommonOnPack : public common_test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first so that the pack's directory is the application path left in
        // force for the test.
        EngineTest::SetUp();
        runtime::filesystem::File::setApplicationDirectoryPath(testing_support::respackPath("unpacked"));
    }
    // As a member, the scope is entered before SetUp runs and left after TearDown, so it covers
    // the loading done in both.
    testing_support::StrictModeScope strict;
};

TEST_F(CommonOnPack, EveryTableAndRecordDecodes)
{
    size_t records = 0;
    for (const char* table : lumo::common::dat::DatType::ALL) {
        Value obj = DatTool::getDatFileObj(table);
        // The keys are copied out first, so that no getDatObj call happens while the table's
        // entries are being walked.
        std::vector<std::string> keys;
        for (const auto& [key, value] : obj.asObject().entries())
            keys.push_back(key);
        for (const std::string& key : keys) {
            Value record = DatTool::getDatObj(table, Value(key));
            // A record may be an object or an array; a plain value or nothing at all means it did
            // not decode. The table and key are printed to locate it.
            EXPECT_TRUE(record.isObject() || record.isArray()) << table << " " << key;
            ++records;
        }
    }
    // Without a lower bound the test would also pass on empty tables, where the inner loop checks
    // nothing.
    EXPECT_GT(records, 50u);
}

TEST_F(CommonOnPack, ShellAtlasesLoadAndEveryItemGetsItsIcon)
{
    auto shell = runtime::make<Shell>();
    VQUIAtlasManager& atlases = VQUIAtlasManager::getInstance();
    for (const char* name : { "ui_icon", "ui_role_head", "ui_equip_icon" })
        atlases.add(*shell, name);
    // The atlases are added to the shell's list first and then loaded together. The wait ends at
    // the first completion callback, and the hooks below rely on the three atlases being there by
    // then.
    atlases.load(*shell);
    ASSERT_TRUE(loop().runUntil([&] { return shell->loaded == 1; }, 5000));
    // The icon code reaches atlases and role data through these hooks, so they must be set before
    // the first addItemIcon call. Each one looks its value up when called rather than holding a
    // copy.
    ItemIconHooks::atlasIcon = [&] { return atlases.getAtlas(*shell, "ui_icon"); };
    ItemIconHooks::atlasHead = [&] { return atlases.getAtlas(*shell, "ui_role_head"); };
    ItemIconHooks::atlasEquip = [&] { return atlases.getAtlas(*shell, "ui_equip_icon"); };
    ItemIconHooks::roleDats = [] { return DatTool::getDatObj("Role", Value("Role")); };
    ItemIconHooks::renDaoCell = [](int32_t, int32_t) { return runtime::make<engine::display::Quad>(10, 10); };

    // These two negative ids are added by hand; the others are read from the tables, where the
    // entry keys are the item ids in text form.
    std::vector<int32_t> ids = { -1, -2 };
    for (const char* table : { "ZhuangBei", "Skill", "FuZhu", "TeShu", "LiBao" }) {
        // Named: a range over the members of a temporary outlives it.
        const Value rows = DatTool::getDatFileObj(table);
        for (const auto& [key, value] : rows.asObject().entries())
            ids.push_back(Value(key).toInt32());
    }
    // Crew members, souls and rubbings read the named records of their tables.
    for (auto [table, record] : { std::pair { "Stone", "items" }, { "Spirit", "items" }, { "Role", "Role" }, { "TuoBen", "tuoBen" } }) {
        DatTool::getDatFileObj(table);
        const Value rows = DatTool::getDatObj(table, Value(record));
        for (const auto& [key, value] : rows.asObject().entries())
            ids.push_back(Value(key).toInt32());
    }

    // The icons share one pool, so a single loading flag tells when their pictures have arrived.
    int pool = ResTexturePool::getInstance().addOnePool();
    std::vector<runtime::Ref<engine::display::Sprite>> icons;
    for (int32_t id : ids) {
        // An id of 0 stands for no item here and gets no icon.
        if (id == 0)
            continue;
        auto icon = ResAllItemBase::addItemIcon(id, pool, ResAllItemBase::getIconType(id));
        // The children are expected as soon as the call returns, before any picture has loaded.
        // The icons are kept in the list so that they can be looked at again after loading.
        EXPECT_GT(icon->numChildren(), 0) << id;
        icons.push_back(icon);
    }
    auto poolItem = ResTexturePool::getInstance().getPoolByIndex(pool);
    // Pictures load in the background while the loop is advanced. Checking them before the pool
    // has finished would report pictures that are merely late.
    ASSERT_TRUE(testing_support::advanceUntil([&] { return !poolItem->loading(); }, 1, 10000));
    for (size_t i = 0; i < icons.size(); ++i) {
        for (int32_t c = 0; c < icons[i]->numChildren(); ++c) {
            // Only children that load a picture of their own are checked; other kinds of child,
            // such as a plain quad, fail the cast and are passed over.
            if (auto picture = std::dynamic_pointer_cast<ResTextureImageBase>(icons[i]->getChildAt(c))) {
                EXPECT_TRUE(picture->atlasExist()) << picture->className() << " " << picture->id() << " " << picture->filePath();
            }
        }
    }
}

TEST_F(CommonOnPack, FontsAndMusicComeFromThePack)
{
    EXPECT_TRUE(lumo::ui::fonts::FontManager::labelFont());
    EXPECT_TRUE(lumo::ui::fonts::FontManager::commonFont());
    EXPECT_TRUE(lumo::ui::fonts::FontManager::equipFont());
    EXPECT_TRUE(lumo::ui::fonts::FontManager::fightBloodFont());
    auto& music = lumo::common::mp3::MP3Player::getInstance();
    for (const char* key : { "bg", "fight", "story", "xuezhan", "xuyuan", "battle", "huodong", "luoxulaixi", "xianshihuodong" }) {
        // Each track is started while the previous one may still be playing, and the status must
        // read PLAY straight after the call.
        music.playMp3(key);
        EXPECT_EQ(music.status(), lumo::common::mp3::AudioPlayerStatus::PLAY) << key;
    }
}

}
