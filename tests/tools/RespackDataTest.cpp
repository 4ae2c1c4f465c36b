// The pack's tables read by the game's own readers (data tables and item types), with the
// application directory pointed at the unpacked pack.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "PackFixture.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/dat/DatType.h"
#include "lumo/common/enum/ItemType.h"
#include "runtime/JSON.h"
#include "runtime/filesystem/File.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

using lumo::common::dat::DatTool;
using lumo::common::dat::DatType;
using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

class RespackData : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::filesystem::File::setApplicationDirectoryPath(pack_test::packPath("unpacked"));
        runtime::filesystem::File::setApplicationStorageDirectoryPath(storage.path());
        DatTool::clearCaches();
    }

    static Value source(const std::string& table)
    {
        std::ifstream in(testing_support::sourcePath("fixtures/respack/dat/" + table + ".json"), std::ios::binary);
        return runtime::JSON::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }

    static std::vector<int32_t> ids(const Value& table)
    {
        std::vector<int32_t> out;
        for (const auto& [key, record] : table.asObject().entries())
            out.push_back(std::stoi(key));
        return out;
    }

    testing_support::TempDir storage;
};

}

TEST_F(RespackData, EveryTableTheGameNamesIsThereAndListedInTheManifest)
{
    std::set<std::string> listed;
    for (size_t i = 0; i < pack_test::manifest()["tables"].length(); ++i)
        listed.insert(pack_test::manifest()["tables"][i]["name"].asString());
    std::set<std::string> named(std::begin(DatType::ALL), std::end(DatType::ALL));
    EXPECT_EQ(listed, named);
    for (const char* table : DatType::ALL)
        EXPECT_TRUE(DatTool::getDatFileObj(table).isObject()) << table;
}

TEST_F(RespackData, ItemRecordsReadBackEqualToTheirSourcesInBothForms)
{
    for (const char* table : { "ZhuangBei", "Skill", "LiBao", "FuZhu", "TeShu" }) {
        Value records = source(table);
        for (const auto& [key, record] : records.asObject().entries()) {
            int32_t id = std::stoi(key);
            EXPECT_STREQ(ItemType::getItemTypeByItemid(id), table) << id;
            Value read = DatTool::getItemObj(id);
            ASSERT_TRUE(read.isObject()) << table << " " << id;
            EXPECT_EQ(runtime::JSON::stringify(read), runtime::JSON::stringify(record)) << table << " " << id;
        }
    }
}

TEST_F(RespackData, ProbesFindTheFixtureEquipmentSkillsAndRefiningMaterials)
{
    EXPECT_EQ(DatTool::getAllEquipId(false), ids(source("ZhuangBei")));
    EXPECT_EQ(DatTool::getAllSkillId(false), ids(source("Skill")));
    std::set<std::string> refining;
    for (const Value& material : DatTool::getAllJingLianId()) {
        EXPECT_TRUE(ItemType::isItemAJingLian(material["itemid"].toInt32()));
        refining.insert(material["spec"]["type"].toString());
    }
    EXPECT_EQ(refining, (std::set<std::string> { "lingmu", "sijing", "jingtie" }));
}

TEST_F(RespackData, RubbingsAndRolesReadThroughTheirNamedRecords)
{
    Value rubbings = source("TuoBen")["tuoBen"];
    std::set<std::string> types, grades;
    for (const auto& [key, rubbing] : rubbings.asObject().entries()) {
        int32_t id = std::stoi(key);
        EXPECT_EQ(ItemType::getTaBenTypeById(id), rubbing["type"].asString());
        EXPECT_EQ(ItemType::getTaBenSkillIdById(id), rubbing["skillId"].toInt32());
        types.insert(ItemType::getTaBenTypeById(id));
        grades.insert(ItemType::getTaBenAptById(id));
    }
    // An attribute code names the mark, a grade letter the background ("E" names none).
    EXPECT_EQ(types, (std::set<std::string> { "HP", "ATK", "DEF", "STRENGTH" }));
    EXPECT_EQ(grades, (std::set<std::string> { "A", "B", "C", "D", "E" }));
    Value roles = source("Role")["Role"];
    EXPECT_EQ(DatTool::getAllRoleId(false), ids(roles));
    for (const auto& [key, role] : roles.asObject().entries())
        EXPECT_EQ(DatTool::getRoleObj(std::stoi(key))["name"].toString(), role["name"].asString());
}
