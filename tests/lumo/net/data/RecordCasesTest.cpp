/*
 * Feeds small JSON replies into record classes and checks the resulting fields, above all what a
 * field holds when the reply leaves its key out. The first test is driven by an array: one loop
 * builds a new record from the row's table, fills it with fromObject and hands it to the row's
 * check. The remaining tests cover the declared order of the switches, updates keyed by number
 * that PlayerStat turns into PlayerData field names, and an untyped field that already holds a
 * record before the fill.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/account/LoginRes.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ReportRecord.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/PlayerStat.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "runtime/Ecma.h"
#include "runtime/JSON.h"

using namespace lumo::net::data;
using runtime::JSON;

namespace {

// One reply copied into one record class, and what the filled record must hold.
struct ReplyCase {
    const char* what;
    const RecordTable& (*table)();
    const char* json;
    std::function<void(ProtoObj&)> check;
};

// Turns a check on T into a check on ProtoObj&, so that rows for different record classes fit one
// array. The static_cast is not verified at run time: T has to be the class that the row's table
// creates, or the check would read the object as a type it does not have. Callers spell T out
// because it cannot be deduced from a lambda, which also settles the type of r where a check takes
// auto&.
template <class T>
std::function<void(ProtoObj&)> as(std::function<void(T&)> check)
{
    // The check is captured by copy because the parameter is gone once this function returns.
    return [check](ProtoObj& r) { check(static_cast<T&>(r)); };
}

}

TEST(RecordCases, RepliesFillTheirRecords)
{
    using namespace player;
    const ReplyCase cases[] = {
        { "login without setting keeps an empty object", &account::LoginRes::staticRecordTable, R"({"result":1002,"err_msg":"no"})",
            as<account::LoginRes>([](account::LoginRes& r) {
                EXPECT_EQ(r.result, 1002);
                EXPECT_EQ(r.err_msg, "no");
                EXPECT_FALSE(r.token.has_value());
                EXPECT_TRUE(r.setting.isObject() && r.setting.length() == 0);
            }) },
        { "two mails in order", &mail::MailList::staticRecordTable, R"({"mails":[{"name":"a","time":5},{"name":"b"}]})",
            as<mail::MailList>([](mail::MailList& r) {
                // ASSERT_EQ returns from this lambda only: a list that is too short never reaches
                // the indexing below, and the loop still goes on to the next row.
                ASSERT_EQ(r.mails.size(), 2u);
                EXPECT_EQ(r.mails[0]->name, "a");
                EXPECT_EQ(r.mails[0]->time, 5);
                EXPECT_EQ(r.mails[1]->name, "b");
            }) },
        { "an event without num has one item", &RandEventRes::staticRecordTable, R"({"type":2,"id":21000001})",
            as<RandEventRes>([](RandEventRes& r) {
                EXPECT_EQ(r.type, RandEventRes::T_ITEM);
                EXPECT_EQ(r.num, 1);
            }) },
        { "a bout without team2 still has an empty side", &fight::FightReport::staticRecordTable,
            R"({"rounds":[{"team1":{"name":"us","members":[{"face":3,"passiveSkills":[5,7]}]}}],"type":3,"star":2})",
            as<fight::FightReport>([](fight::FightReport& r) {
                EXPECT_EQ(r.type, fight::FightReport::TYPE_BATTLE_FIGHT);
                ASSERT_EQ(r.rounds.size(), 1u);
                EXPECT_EQ(r.rounds[0]->team1->name, "us");
                // The reply has no team2, yet it is read through the pointer, so a new round must
                // come with that record already in place.
                EXPECT_EQ(r.rounds[0]->team2->name, "");
                EXPECT_TRUE(r.rounds[0]->team2->members.empty());
                // members holds typed records with named fields, while passiveSkills holds bare
                // values, so its elements are converted with toInt32.
                auto& skills = *r.rounds[0]->team1->members[0]->passiveSkills;
                ASSERT_EQ(skills.size(), 2u);
                EXPECT_EQ(skills[0].toInt32(), 5);
                EXPECT_EQ(skills[1].toInt32(), 7);
                EXPECT_EQ(r.result->winner, 0);
                EXPECT_TRUE(r.extra.isObject());
            }) },
        { "a title without times keeps them unset", &ChengJiuInfo::staticRecordTable, R"({"id":4,"available":1})",
            as<ChengJiuInfo>([](ChengJiuInfo& r) {
                EXPECT_TRUE(r.available);
                // Written as a negated comparison, so it passes for NaN as well as for 0: NaN is
                // not greater than anything.
                EXPECT_FALSE(r.lastUpdateTime > 0);
                EXPECT_TRUE(std::isnan(r.left));
            }) },
        { "a member without lists reads empty lists", &TeamMember::staticRecordTable, R"({"teamMember":2,"role":{"level":40}})",
            as<TeamMember>([](TeamMember& r) {
                EXPECT_TRUE(r.skills.empty() && r.equips.empty() && r.spirits.empty() && r.combines->empty());
                EXPECT_EQ(r.role->cur_realm->hp, 0);
                // The reply has no such key: the role's method gives 80 when the only value sent
                // is level 40. The next check asks for the same figure by name, so getProperty
                // must reach it as well.
                EXPECT_EQ(r.role->totalPotentialOfTea(), 80);
                EXPECT_EQ(r.role->getProperty("totalPotentialOfTea").toInt32(), 80);
            }) },
        { "spirit is one shell in a single practice", &SpiritLearnRes::staticRecordTable, R"({"spirit":{"itemid":24000001,"level":2}})",
            as<SpiritLearnRes>([](SpiritLearnRes& r) {
                EXPECT_EQ(r.spirit->itemid, 24000001);
                EXPECT_EQ(r.spirit->level, 2);
            }) },
        { "spirit is a list in ten practices", &SpiritMultiLearnRes::staticRecordTable, R"({"spirit":[{"itemid":1},{"itemid":2}]})",
            as<SpiritMultiLearnRes>([](SpiritMultiLearnRes& r) { EXPECT_EQ(r.spirit.size(), 2u); }) },
        { "sold uids that are numbers stay numbers", &EquipSellRes::staticRecordTable, R"({"equips":[12,"a7"],"yinbi":300})",
            as<EquipSellRes>([](EquipSellRes& r) {
                // Elements keep their JSON type: 12 stays a number and "a7" a string, so code that
                // compares uids has to expect both.
                EXPECT_TRUE((*r.equips)[0].isNumber());
                EXPECT_TRUE((*r.equips)[1].isString());
            }) },
        { "engravings keep every key the server sent", &SkillData::staticRecordTable,
            R"({"uid":"u1","level":3,"tuoBen":[{"pos":1,"id":9,"more":true}],"extra":{"items":[{"itemid":5,"quantity":2}]}})",
            as<SkillData>([](SkillData& r) {
                EXPECT_EQ(r.uid, "u1");
                ASSERT_EQ(r.tuoBen->size(), 1u);
                // tuoBen holds plain objects read by key, so a key such as more survives without a
                // declared field. The items under extra become typed records instead.
                EXPECT_EQ((*r.tuoBen)[0]["id"].toInt32(), 9);
                EXPECT_TRUE((*r.tuoBen)[0]["more"].asBool());
                ASSERT_EQ(r.extra->items.size(), 1u);
                EXPECT_EQ(r.extra->items[0]->quantity, 2);
            }) },
        { "a reply with only t2 fills only t2", &cashshop::RecruitInfoRes::staticRecordTable, R"({"t2":{"free_count":3}})",
            as<cashshop::RecruitInfoRes>([](cashshop::RecruitInfoRes& r) {
                EXPECT_EQ(r.t1->free_count, 0);
                EXPECT_EQ(r.t2->free_count, 3);
                EXPECT_EQ(r.t3->free_count, 0);
            }) },
        { "a recruited role arrives as a typed record", &cashshop::RecruitRes::staticRecordTable, R"({"item_id":10010001,"role":{"role_id":7}})",
            as<cashshop::RecruitRes>([](cashshop::RecruitRes& r) {
                ASSERT_NE(r.role, nullptr);
                EXPECT_EQ(r.role->role_id, 7);
                EXPECT_TRUE(r.bonus->items.empty());
            }) },
        { "one stake pair filled, the others empty", &huodong::CaiQuanQueryReuslt::staticRecordTable,
            R"({"lastRefreshTime":5,"pair0":{"fromId":1,"fromCount":2,"toId":3,"toCount":4}})",
            as<huodong::CaiQuanQueryReuslt>([](huodong::CaiQuanQueryReuslt& r) {
                EXPECT_EQ(r.pair0->toCount, 4);
                EXPECT_EQ(r.pair1->fromId, 0);
                EXPECT_EQ(r.pair2->toCount, 0);
            }) },
        { "a Number field keeps fractions", &huodong::FudiGainResult::staticRecordTable, R"({"left":1.5})",
            as<huodong::FudiGainResult>([](huodong::FudiGainResult& r) { EXPECT_EQ(r.left, 1.5); }) },
        { "meal flags are plain Booleans", &huodong::ChiJiRes::staticRecordTable, R"({"eatUp":[true,false],"nowTime":0})",
            as<huodong::ChiJiRes>([](huodong::ChiJiRes& r) {
                EXPECT_TRUE((*r.eatUp)[0].asBool());
                EXPECT_FALSE((*r.eatUp)[1].asBool());
            }) },
        { "a panel without enemies keeps an empty list and an unset rank", &arena::ArenaPanel::staticRecordTable, R"({"score":10})",
            as<arena::ArenaPanel>([](arena::ArenaPanel& r) {
                EXPECT_TRUE(r.enemyPlayers.empty());
                // NaN keeps an unset rank apart from a rank of 0.
                EXPECT_TRUE(std::isnan(r.rank));
            }) },
        { "report rows fill their two players in place", &arena::ReportRecord::staticRecordTable,
            R"({"challenger":{"sid":3,"name":"c"},"defender":null,"reportId":8})",
            as<arena::ReportRecord>([](arena::ReportRecord& r) {
                EXPECT_EQ(r.challenger->sid, 3);
                // The reply says null for defender, and the field must still point to a record
                // afterwards: a null in a reply does not clear this nested record.
                ASSERT_NE(r.defender, nullptr);
                EXPECT_EQ(r.reportId, 8);
            }) },
        { "switches the login lacks stay off", &SwitchSetting::staticRecordTable, R"({"openFuse":true,"openRealm":0})",
            as<SwitchSetting>([](SwitchSetting& r) {
                EXPECT_TRUE(r.openFuse);
                EXPECT_FALSE(r.openRealm);
                EXPECT_TRUE(r.fuseMemebers->empty());
            }) },
        { "a guild battle report is a tree of its own records",
            &lumo::ui::displays::family::familyFight::FFFightReport::staticRecordTable,
            R"({"rounds":[{"showBuff":true,"gate":4,"attrs":[1,2,3,4],"fight":[{"toList":[{"pos":1,"damage":30}]}]}]})",
            as<lumo::ui::displays::family::familyFight::FFFightReport>([](auto& r) {
                ASSERT_EQ(r.rounds.size(), 1u);
                EXPECT_TRUE(r.rounds[0]->showBuff);
                EXPECT_EQ(r.rounds[0]->gate, 4);
                EXPECT_EQ(r.rounds[0]->fight[0]->toList[0]->damage, 30);
                EXPECT_EQ(r.rounds[0]->team2->name, "");
            }) },
        { "a guild battle report's absent lists are empty, its numbers kept as numbers and unknown keys dropped",
            &lumo::ui::displays::family::familyFight::FFFightReport::staticRecordTable,
            R"({"rounds":[{"team1":{"members":[{"face":10001,"passiveSkills":[7,8]},{"face":10002}]}},)"
            R"({"attrs":[5,0,2,1],"team1":{"name":"远洋之盟"}}],"reward":{"items":[{"itemid":1}],"exp":3}})",
            as<lumo::ui::displays::family::familyFight::FFFightReport>([](auto& r) {
                ASSERT_EQ(r.rounds.size(), 2u);
                EXPECT_TRUE(r.rounds[0]->attrs->empty());
                EXPECT_EQ(r.rounds[0]->team1->name, "");
                const auto& members = r.rounds[0]->team1->members;
                ASSERT_EQ(members.size(), 2u);
                ASSERT_EQ(members[0]->passiveSkills->size(), 2u);
                EXPECT_EQ((*members[0]->passiveSkills)[1].toInt32(), 8);
                EXPECT_TRUE(members[1]->passiveSkills->empty());
                ASSERT_EQ(r.rounds[1]->attrs->size(), 4u);
                EXPECT_TRUE((*r.rounds[1]->attrs)[0].isNumber());
                EXPECT_EQ((*r.rounds[1]->attrs)[2].toInt32(), 2);
                EXPECT_EQ(r.rounds[1]->team1->name, "远洋之盟");
                EXPECT_EQ(r.reward->exp, 3);
                // A report without a type is none of the named kinds.
                EXPECT_EQ(r.type, 0);
            }) },
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The table makes the record, so the loop needs no knowledge of the class; fields that the
        // reply omits keep what create() gave them.
        Ref<ProtoObj> record = c.table().create();
        record->fromObject(JSON::parse(c.json));
        c.check(*record);
    }
}

TEST(RecordCases, SwitchSettingDeclaresItsSwitchesInOrder)
{
    std::vector<std::string_view> names;
    for (const Field* f : SwitchSetting::staticRecordTable().allFields())
        names.push_back(f->name);
    // Has to stop on a wrong count, as names[25] is the last of 26. The checks below then sample
    // both ends and one name between, which catches a shift that leaves the total unchanged.
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(names[0], "openCDKEY");
    EXPECT_EQ(names[5], "fuseMemebers");
    EXPECT_EQ(names[25], "openOtherCard");
}

TEST(RecordCases, PlayerStatNamesPlayerDataFields)
{
    player::PlayerData data;
    for (const auto& e : player::PlayerStat::FIELDS) {
        // An entry with an empty name stands for an id without a PlayerData field; the others must
        // name a real property, and a failure prints the id.
        if (!e.field.empty()) {
            EXPECT_TRUE(data.hasProperty(e.field)) << e.id;
        }
    }
    // An update {"4": 1200, "9": 5} sets gold and nothing else.
    runtime::Value update = JSON::parse(R"({"4":1200,"9":5})");
    for (const auto& [key, value] : update.asObject().entries()) {
        // Object keys are strings, so "4" goes through toNumber and toInt32 to become the id 4.
        // fieldOf answers with an empty name for an id that has no field, and such an entry is
        // dropped.
        std::string_view field = player::PlayerStat::fieldOf(runtime::ecma::toInt32(runtime::ecma::toNumber(key)));
        if (!field.empty())
            data.setProperty(field, value);
    }
    EXPECT_EQ(data.yuanbao, 1200);
    // The update must leave these two alone, so yinbi still has its NaN start value and level its
    // 0.
    EXPECT_TRUE(std::isnan(data.yinbi));
    EXPECT_EQ(data.level, 0);
}

TEST(RecordCases, TheFormationBonusIsAnUntypedFieldThatRepliesFillInPlace)
{
    auto formation = make<player::FormationData>();
    // Taken before the fill. The field is untyped, but a new FormationData already has a RoleAttr
    // in it; as<> gives null when the value is of another type.
    auto attr = formation->attr.as<player::RoleAttr>();
    ASSERT_NE(attr, nullptr);
    EXPECT_TRUE(formation->fromObject(JSON::parse(R"({"open":2,"attr":{"hp":5,"atk":3}})")));
    // Same pointer as before the fill: fromObject wrote hp and atk into the existing record
    // instead of replacing it, so a handle taken earlier sees the new values.
    EXPECT_EQ(formation->attr.as<player::RoleAttr>(), attr);
    EXPECT_EQ(attr->hp, 5);
    EXPECT_EQ(attr->atk, 3);
    // Assigned by name, it takes any value, as an untyped field does.
    formation->setProperty("attr", JSON::parse(R"({"x":1})"));
    // setProperty replaces the value where fromObject filled it: the field now holds a plain
    // object, so as<> gives null and x is read by key.
    EXPECT_EQ(formation->attr.as<player::RoleAttr>(), nullptr);
    EXPECT_EQ(formation->attr["x"].toInt32(), 1);
}
