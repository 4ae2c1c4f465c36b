// The pack's tables read by the game's own readers (data tables and item types), with the
// application directory pointed at the unpacked pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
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

// Points the game's readers at the unpacked pack and a temporary storage directory before each
// test, then sets what they return against the JSON fixtures. source() and ids() build the
// expected side, DatTool and ItemType give the actual one. Their paths and caches are static state
// shared between tests, so the set-up replaces both.
class RespackData : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::filesystem::File::setApplicationDirectoryPath(pack_test::packPath("unpacked"));
        runtime::filesystem::File::setApplicationStorageDirectoryPath(storage.path());
        // Clearing comes after the paths are set, so that the next read goes to the new
        // directories and not to tables kept from an earlier test.
        DatTool::clearCaches();
    }

    static Value source(const std::string& table)
    {
        std::ifstream in(testing_support::sourcePath("fixtures/respack/dat/" + table + ".json"), std::ios::binary);
        return runtime::JSON::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }

    // Keys must begin with a number, since std::stoi throws otherwise. The ids keep the order of
    // the table's entries, and the callers compare whole vectors, so that order is part of what
    // they test.
    static std::vector<int32_t> ids(const Value& table)
    {
        std::vector<int32_t> out;
        for (const auto& [key, record] : table.asObject().entries())
            out.push_back(std::stoi(key));
        return out;
    }

    // Belongs to the fixture object, so the directory whose path was given to File lasts through
    // the test body.
    testing_support::TempDir storage;
};

}

TEST_F(RespackData, EveryTableTheGameNamesIsThereAndListedInTheManifest)
{
    std::set<std::string> listed;
    for (size_t i = 0; i < pack_test::manifest()["tables"].length(); ++i)
        listed.insert(pack_test::manifest()["tables"][i]["name"].asString());
    // Comparing sets ignores order but fails both ways: for a table the manifest leaves out and
    // for one the game does not name.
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
            // Stops at the first record that is not an object, before its text is compared.
            ASSERT_TRUE(read.isObject()) << table << " " << id;
            // Comparing the serialised text covers nested values and key order in one step.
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
    // Filled from what the readers return, so the closing comparisons also show that the fixture
    // has a rubbing for each expected type and grade.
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

namespace {

// A player reads these names: one made of an id, a counter or Latin letters is a placeholder.
std::string placeholderReason(const std::string& name)
{
    if (name.empty())
        return "empty";
    size_t digits = 0, longestRun = 0;
    // Bytes are taken as unsigned because the ctype functions are undefined for negative values,
    // which the bytes of Chinese characters can be in a plain char.
    for (unsigned char c : name) {
        if (std::isalpha(c))
            return "Latin letters";
        // Counts consecutive digits only: "12级34" has a longest run of 2, while "脸52010004"
        // reaches 8 and is reported as an id.
        digits = std::isdigit(c) ? digits + 1 : 0;
        longestRun = std::max(longestRun, digits);
    }
    if (longestRun >= 3)
        return "an id";
    if (std::isdigit(static_cast<unsigned char>(name.back())))
        return "a counter";
    return {};
}

// Walks the tree and files each string "name" under the path of its record's parent: the name at
// "Skill/101" goes under "Skill", the one at "Skill/101/info" under "Skill/101". Array elements
// add "[i]" without a slash, so elements of one array share a parent.
void collectNames(const Value& node, const std::string& path, std::map<std::string, std::vector<std::string>>& byParent)
{
    if (node.isArray()) {
        for (size_t i = 0; i < node.length(); ++i)
            collectNames(node[i], path + "[" + std::to_string(i) + "]", byParent);
        return;
    }
    if (!node.isObject())
        return;
    for (const auto& [key, child] : node.asObject().entries()) {
        // A "name" that is not a string falls to the other branch and is walked like any other
        // child.
        if (key == "name" && child.isString())
            byParent[path.substr(0, path.rfind('/'))].push_back(path + ": " + child.asString());
        else
            collectNames(child, path + "/" + key, byParent);
    }
}

}

TEST_F(RespackData, EveryNameAPlayerReadsIsInTheGamesWordsAndUniqueWithinItsTable)
{
    EXPECT_EQ(placeholderReason("1级攻击宝石"), "");
    EXPECT_EQ(placeholderReason("技能1"), "a counter");
    EXPECT_EQ(placeholderReason("脸52010004"), "an id");
    EXPECT_EQ(placeholderReason("宝石attack"), "Latin letters");
    for (const char* table : { "ZhuangBei", "Skill", "Stone", "Spirit", "Face", "Mob", "Quest", "TeShu", "FuZhu", "TuoBen",
             "Jue", "LiBao", "Role", "CashItems", "Combine" }) {
        std::map<std::string, std::vector<std::string>> byParent;
        collectNames(source(table), table, byParent);
        for (const auto& [parent, entries] : byParent) {
            std::map<std::string, std::string> seen;
            for (const std::string& entry : entries) {
                // Splits at the first ": ", which relies on table keys not containing that pair
                // themselves.
                std::string name = entry.substr(entry.find(": ") + 2);
                std::string reason = placeholderReason(name);
                EXPECT_EQ(reason, "") << entry;
                // Records side by side are told apart by their names; a record's own "info" repeats its name.
                std::string record = entry.substr(0, entry.find(": "));
                // The size test comes first because size() - 5 is unsigned and would wrap for a
                // shorter path.
                if (record.size() >= 5 && record.compare(record.size() - 5, 5, "/info") == 0)
                    continue;
                // emplace keeps the first entry with a name, so the message can show both the
                // repeat and the one it repeats.
                auto [it, fresh] = seen.emplace(name, entry);
                EXPECT_TRUE(fresh || parent.find("Combine") == 0) << entry << " and " << it->second;
            }
        }
    }
}
