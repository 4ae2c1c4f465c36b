/*
 * Runs DatTool against tables that each test writes as .dat files into a temporary application or
 * storage directory. DatTool loads a table by name, hands out single records and unpacks those
 * stored compressed. A record that was served leaves the loaded table and is afterwards given out
 * as the same shared object, so several tests look at both getDatObj and getDatFileObj. A table
 * has to be on disk before the read that needs it; a failed read leaves nothing behind, and the
 * same call can succeed later.
 */
#include <gtest/gtest.h>

#include "CommonFixture.h"
#include "DatFixtures.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/dat/DatType.h"
#include "runtime/utils/ByteArray.h"

using common_test::json;
using common_test::packed;
using common_test::writeTable;
using lumo::common::dat::DatTool;
using lumo::common::dat::DatType;
using runtime::Value;

namespace {

class DatToolTest : public common_test::CommonTest {
protected:
    // Tables written below this directory are the application's own copies; one of the same name
    // under dir / "storage" takes precedence over them.
    std::string app() { return dir / "app"; }
};

TEST_F(DatToolTest, RecordsAreServedOnceAndShared)
{
    Value table = Value::newObject();
    // One member is compressed and the other a plain object, because a table may mix both forms
    // and getDatObj has to serve either.
    table.set("1001", packed(json(R"({"name":"a"})")));
    table.set("1002", json(R"({"name":"b"})"));
    writeTable(app(), "Role", table);

    Value first = DatTool::getDatObj("Role", Value(1001));
    ASSERT_TRUE(first.isObject());
    EXPECT_EQ(first["name"].toString(), "a");
    // The number, the text and the double all mean member "1001". strictEquals asks for the very
    // same object, so unpacking the record again for each form would fail here.
    EXPECT_TRUE(first.strictEquals(DatTool::getDatObj("Role", Value("1001"))));
    EXPECT_TRUE(first.strictEquals(DatTool::getDatObj("Role", Value(1001.0))));
    // Serving 1001 took it out of the loaded table, while 1002, which nobody has asked for yet, is
    // still there.
    Value remaining = DatTool::getDatFileObj("Role");
    EXPECT_FALSE(remaining.has("1001"));
    EXPECT_TRUE(remaining.has("1002"));
    EXPECT_EQ(DatTool::getDatObj("Role", Value(1002))["name"].toString(), "b");
    EXPECT_FALSE(DatTool::getDatFileObj("Role").has("1002"));
    // An unknown id in an existing table gives null; only a missing or unreadable table or record
    // throws.
    EXPECT_TRUE(DatTool::getDatObj("Role", Value(9)).isNull());
}

// Ids are looked up by number where their text is a plain integer, and by text otherwise: each
// form finds exactly the member whose name is that text, never a near one.
TEST_F(DatToolTest, IdsFindTheMemberNamedByTheirText)
{
    // The names are near misses of one another: 7, "007" and "7_1" must not be mixed up. Both long
    // numbers are below 2^53, so a double holds them exactly, and 1e21 is where the text of a
    // number changes to exponent form, hence the member "1e+21".
    writeTable(app(), "Pet", json(R"({"7":{"k":"7"},"007":{"k":"007"},"-3":{"k":"-3"},"0":{"k":"0"},"2.5":{"k":"2.5"},
        "Pet":{"k":"Pet"},"123456789012345":{"k":"15 digits"},"1234567890123456":{"k":"16 digits"},"1e+21":{"k":"1e21"},"7_1":{"k":"7_1"}})"));
    // A number is turned into its usual text first, so -0.0 becomes "0" and finds that member. A
    // text is taken as it stands, so "-0" and "+7" find nothing although they equal 0 and 7 as
    // numbers.
    const struct {
        Value id;
        const char* found;
    } cases[] = {
        { Value(7), "7" },
        { Value("7"), "7" },
        { Value(7.0), "7" },
        { Value("007"), "007" },
        { Value(-3), "-3" },
        { Value("-3"), "-3" },
        { Value(-0.0), "0" },
        { Value("-0"), nullptr },
        { Value("+7"), nullptr },
        { Value(2.5), "2.5" },
        { Value("2.5"), "2.5" },
        { Value("Pet"), "Pet" },
        { Value(123456789012345.0), "15 digits" },
        { Value(1234567890123456.0), "16 digits" },
        { Value(1e21), "1e21" },
        { Value(8), nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toString());
        // Twice: the first read serves the member, the second comes from what was served.
        for (int round = 0; round < 2; ++round) {
            Value record = DatTool::getDatObj("Pet", c.id);
            if (c.found)
                EXPECT_EQ(record["k"].toString(), c.found);
            else
                EXPECT_TRUE(record.isNull());
        }
    }
    // Served records are kept by table, not by table and id run together ("Pet_7" + "1" and
    // "Pet" + "7_1" are two records).
    writeTable(app(), "Pet_7", json(R"({"1":{"k":"other"}})"));
    EXPECT_EQ(DatTool::getDatObj("Pet_7", Value(1))["k"].toString(), "other");
    // Read after Pet_7's record on purpose: with a joined key, both would be "Pet_7_1" and this
    // call would return "other".
    EXPECT_EQ(DatTool::getDatObj("Pet", Value("7_1"))["k"].toString(), "7_1");
}

TEST_F(DatToolTest, StorageCopyOfATableWins)
{
    // Both files hold member "1" and differ only in its content, so the value read tells which
    // file was used.
    writeTable(app(), "Exp", json(R"({"1":{"from":"app"}})"));
    writeTable(dir / "storage", "Exp", json(R"({"1":{"from":"storage"}})"));
    EXPECT_EQ(DatTool::getDatObj(DatType::Exp, Value(1))["from"].toString(), "storage");
}

TEST_F(DatToolTest, MissingTableNamesItsFileAndIsTriedAgain)
{
    try {
        DatTool::getDatObj("Mob", Value(1));
        FAIL();
    } catch (const runtime::Error& e) {
        // The message has to carry the file's path, so that a log shows which table is absent.
        EXPECT_NE(std::string(e.what()).find("dat/Mob.dat"), std::string::npos);
    }
    // The failed lookup must not be remembered: once the file exists, the same call finds the
    // record without any reset.
    writeTable(app(), "Mob", json(R"({"1":{"hp":5}})"));
    EXPECT_EQ(DatTool::getDatObj("Mob", Value(1))["hp"].toInt32(), 5);
}

TEST_F(DatToolTest, DamagedTablesRaiseClearErrors)
{
    // Etc holds bytes that cannot be read as a table, while Vip is well-formed AMF3 whose top
    // value is an array. Both must end in an error naming the file, not in an empty table.
    testing_support::TempDir::write(app() + "/vqResources/dat/Etc.dat", "\x0a\x0b\x01\x05");
    writeTable(app(), "Vip", Value::newArray({ Value(1) }));
    for (const char* name : { "Etc", "Vip" }) {
        try {
            DatTool::getDatFileObj(name);
            FAIL() << name;
        } catch (const runtime::Error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("dat/") + name + ".dat"), std::string::npos) << e.what();
        }
    }
}

TEST_F(DatToolTest, DamagedRecordFailsAndKeepsItsRawEntry)
{
    // Entry 1 is not zlib data at all. Entry 2 inflates and decodes properly but gives the number
    // 7, which is no record.
    auto garbage = runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t> { 1, 2, 3, 4 });
    Value notARecord = packed(Value(7));
    Value table = Value::newObject();
    table.set("1", Value(garbage));
    table.set("2", notARecord);
    writeTable(app(), "Drop", table);
    for (int id : { 1, 2 }) {
        // Asked twice, because a first failure stored as a null record would make the second call
        // return quietly.
        EXPECT_THROW(DatTool::getDatObj("Drop", Value(id)), runtime::Error);
        EXPECT_THROW(DatTool::getDatObj("Drop", Value(id)), runtime::Error);
        // The entry must still be the compressed bytes, so a record may leave the table only after
        // it has been unpacked successfully.
        EXPECT_TRUE(DatTool::getDatFileObj("Drop")[std::to_string(id)].as<runtime::utils::ByteArray>());
    }
}

TEST_F(DatToolTest, InflationIsBoundedByTheRuntimeLimit)
{
    Value big = Value::newObject();
    // 65536 equal characters compress to a tiny entry, so it is the inflated size that passes the
    // limit of 1024 set below, not the stored one.
    big.set("text", Value(std::string(1 << 16, 'x')));
    Value table = Value::newObject();
    table.set("1", packed(big));
    writeTable(app(), "Quest", table);
    // The limit is shared by the whole process, so the old value is saved here and put back before
    // the next read. EXPECT_THROW lets the test go on when it fails, so the restore is reached
    // either way.
    size_t limit = runtime::utils::ByteArray::maxInflatedSize();
    runtime::utils::ByteArray::setMaxInflatedSize(1024);
    EXPECT_THROW(DatTool::getDatObj("Quest", Value(1)), runtime::Error);
    runtime::utils::ByteArray::setMaxInflatedSize(limit);
    // The refused record is still in the table and can be read in full once the limit allows it.
    EXPECT_EQ(DatTool::getDatObj("Quest", Value(1))["text"].toString().size(), size_t(1) << 16);
}

TEST_F(DatToolTest, EquipProbeOrderAndSkillSort)
{
    Value equip = Value::newObject();
    // The ids go in unsorted and share one aptitude, so the ascending list expected below can come
    // neither from the order of insertion nor from the aptitude.
    for (int id : { 22029001, 22010002, 22019001, 22010051, 22010001, 22020001 })
        equip.set(std::to_string(id), json(R"({"aptitude":1})"));
    writeTable(app(), "ZhuangBei", equip);
    EXPECT_EQ(DatTool::getAllEquipId(false),
        (std::vector<int32_t> { 22010001, 22010002, 22010051, 22019001, 22020001, 22029001 }));

    // Sorted by aptitude first and by id within the same aptitude: 21010002 has 1, 21010003 and
    // 21020001 both have 2, and 21010001 has 3. Since 21010002 is stored compressed, the sort has
    // to unpack records to see their aptitude.
    Value skills = Value::newObject();
    skills.set("21010003", json(R"({"aptitude":2})"));
    skills.set("21010001", json(R"({"aptitude":3})"));
    skills.set("21020001", json(R"({"aptitude":2})"));
    skills.set("21010002", packed(json(R"({"aptitude":1})")));
    writeTable(app(), "Skill", skills);
    EXPECT_EQ(DatTool::getAllSkillId(true), (std::vector<int32_t> { 21010002, 21010003, 21020001, 21010001 }));
    // The JSON above has no "id" member; the served record carries its numeric id all the same.
    EXPECT_EQ(DatTool::getDatObj("Skill", Value(21010001))["id"].toInt32(), 21010001);
}

TEST_F(DatToolTest, RolesAndRefiningMaterials)
{
    // The records sit one level down, under a member named like the table. With true the ids come
    // sorted, with false in the order of the file. 1002 is listed although its record is null, and
    // getRoleObj answers null for it just as for the absent 5.
    writeTable(app(), "Role", json(R"({"Role":{"1003":{"apt":1},"1001":{"apt":2},"1002":null}})"));
    EXPECT_EQ(DatTool::getAllRoleId(true), (std::vector<int32_t> { 1001, 1002, 1003 }));
    EXPECT_EQ(DatTool::getAllRoleId(false), (std::vector<int32_t> { 1003, 1001, 1002 }));
    EXPECT_EQ(DatTool::getRoleObj(1001)["apt"].toInt32(), 2);
    EXPECT_TRUE(DatTool::getRoleObj(1002).isNull());
    EXPECT_TRUE(DatTool::getRoleObj(5).isNull());

    // Written in descending order but expected ascending, with each record's id available as
    // "itemid", which the file does not contain.
    writeTable(app(), "TeShu", json(R"({"25080101":{"n":2},"25080001":{"n":1}})"));
    auto materials = DatTool::getAllJingLianId();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]["itemid"].toInt32(), 25080001);
    EXPECT_EQ(materials[1]["itemid"].toInt32(), 25080101);
}

TEST_F(DatToolTest, ThirtySixTablesWithTheirFileNames)
{
    EXPECT_EQ(std::size(DatType::ALL), 36u);
    // In these cases the constant is spelled differently from the file, and the string is what
    // becomes the file name. Making the two agree would send the lookup to another file.
    EXPECT_STREQ(DatType::QUestTalk, "QuestTalk");
    EXPECT_STREQ(DatType::ChongZhi, "CzHuodong");
    EXPECT_STREQ(DatType::ChongZhi_AppStore, "CzHuodong_AppStroe");
    EXPECT_STREQ(DatType::TaBen, "TuoBen");
}

}
