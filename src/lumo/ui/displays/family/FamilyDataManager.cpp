/*
 * Turns guild records into display text and into rows of key and value for the list screens. The
 * list methods skip absent records, copy the wanted fields into new objects, sort them where order
 * matters and wrap them in a ListCollection, so sorting never touches the source list. An event
 * travels as one string, its sentence and its age joined by "&&", which splitEvent() takes apart
 * again for display. Sentences, ages and posts come from the tables at the top, so most changes of
 * wording start there.
 */
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "engine/textures/TextureAtlas.h"

#include <algorithm>

#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/displays/family/FamilyCurLevelInfo.h"
#include "runtime/Strings.h"
#include "toolkit/data/ListCollection.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::family {

using runtime::Value;

namespace {

// Indexed by the post code, so the order must match the MEMBER_POST constants: 0 is the first
// entry, 1 the leader, 4 the ordinary member.
constexpr const char* POSTS[] = { "见习成员", "盟主", "副盟主", "精英", "普通成员" };

// One step of the age scale: it applies to ages under `below` seconds, and `unit` is the divisor
// that gives the number before the suffix. A unit of 0 means the suffix stands alone, without a
// number.
struct Age {
    int32_t below;
    int32_t unit;
    const char* suffix;
};
// Ordered by bound; the last row takes everything else.
constexpr Age AGES[] = {
    { 60, 0, "刚刚" },
    { 3600, 60, "分钟前" },
    { 86400, 3600, "小时前" },
    { INT32_MAX, 86400, "天前" },
};

std::string text(const std::optional<std::string>& s) { return s.value_or(""); }

enum class Sentence { Built, SignedUp, Tokens, Joined, Left, Duel, Chests };

struct EventSentence {
    int32_t type;
    Sentence kind;
};
// Types 1 and 2 share one sentence. A new type needs a row here, and a new kind also needs a case
// in sentence().
constexpr EventSentence SENTENCES[] = {
    { 1, Sentence::Built },
    { 2, Sentence::Built },
    { 3, Sentence::SignedUp },
    { 4, Sentence::Tokens },
    { 5, Sentence::Joined },
    { 6, Sentence::Left },
    { 7, Sentence::Duel },
    { 8, Sentence::Chests },
};

std::string sentence(const net::data::banghui::BangEvent& e)
{
    const auto* row = std::find_if(std::begin(SENTENCES), std::end(SENTENCES), [&](const auto& s) { return s.type == e.type; });
    // An unknown type gives an empty sentence, so the full event text is then just "&&" and the
    // age.
    if (row == std::end(SENTENCES))
        return "";
    const std::string member = text(e.memberName);
    switch (row->kind) {
    case Sentence::Built:
        return member + " 建设了联盟，联盟经验增加" + std::to_string(e.value);
    case Sentence::SignedUp:
        return Lang::substitute("{0} 报名了闯关", { Value(member) });
    case Sentence::Tokens:
        return Lang::substitute("{0} 使用了{1}个参战令", { Value(member), Value(e.value) });
    case Sentence::Joined:
        return member + " 加入了本联盟";
    case Sentence::Left:
        return member + " 退出了本联盟";
    case Sentence::Duel:
        // The sign of the value decides the outcome: 0 is a draw, above 0 a win for the member,
        // and a negative value yields no sentence.
        if (e.value == 0)
            return member + " 在猜拳中和 " + text(e.otherName) + " 平局";
        if (e.value > 0)
            return member + " 在猜拳中赢了 " + text(e.otherName) + " 获得奖励";
        return "";
    case Sentence::Chests:
        return Lang::substitute("盟主给 {0} 分配了{1}个参战宝箱", { Value(member), Value(e.value) });
    }
    return "";
}

Value row() { return Value::newObject(); }

// A missing atlas is stored as an explicit null, so the "atlas" key exists in each row either way.
Value atlasValue(const FamilyDataManager::Atlas& atlas) { return atlas ? Value(atlas) : Value::null(); }

// A list row for each present item, the atlas first: fill(row, item, i) writes the rest, i the
// item's place in the list, absent items counted.
template <class List, class Fill>
runtime::ValueArray atlasRows(const List& list, const FamilyDataManager::Atlas& atlas, Fill fill)
{
    runtime::ValueArray rows;
    int32_t index = 0;
    for (const auto& item : list) {
        // Advanced before the test for absence, so a list of A, nothing, C yields rows with places
        // 0 and 2.
        const int32_t at = index++;
        if (!item)
            continue;
        Value r = row();
        r.set("atlas", atlasValue(atlas));
        fill(r, *item, at);
        rows.push_back(r);
    }
    return rows;
}

runtime::Ref<toolkit::data::ListCollection> collection(runtime::ValueArray rows)
{
    return runtime::make<toolkit::data::ListCollection>(Value::newArray(std::move(rows)));
}

// For the comparators, which rely on the row builders having set the keys they read: "level",
// "rank" and "last_login".
double num(const Value& row, const char* key) { return row[key].toNumber(); }

}

std::string FamilyDataManager::getFamilyMemberPost(int32_t post) const
{
    // Guards the array access: -1 or 5 gives an empty string instead of reading outside the table.
    if (post < 0 || post >= int32_t(std::size(POSTS)))
        return "";
    return POSTS[post];
}

runtime::Ref<FamilyCurLevelInfo> FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(int32_t level) const
{
    auto info = runtime::make<FamilyCurLevelInfo>();
    const Value levels = ::lumo::common::dat::DatTool::getDatObj("Banghui", Value("levelup"));
    // The level rows are keyed by text, so level 3 is looked up as "3". The info object is
    // returned even when nothing is found, and callers get no null.
    const Value& entry = levels[std::to_string(level)];
    if (entry.isObject()) {
        info->exp = entry["exp"].toInt32();
        info->maxMemmber = entry["memberLimit"].toInt32();
    }
    return info;
}

std::string FamilyDataManager::ageText(int32_t seconds)
{
    // The first row whose bound exceeds the age wins, so 59 gives "刚刚", 60 gives "1分钟前", 7200
    // gives "2小时前" and 90000 gives "1天前", as the division drops the remainder. Negative ages fall
    // into the first row.
    for (const auto& age : AGES) {
        if (seconds < age.below)
            return age.unit == 0 ? std::string(age.suffix) : std::to_string(seconds / age.unit) + age.suffix;
    }
    return "";
}

std::string FamilyDataManager::getFamilyEventStr(const net::data::banghui::BangEvent& event) const
{
    return sentence(event) + "&&" + ageText(event.seconds);
}

std::pair<std::string, std::string> FamilyDataManager::splitEvent(const std::string& text)
{
    const auto at = text.rfind("&&");
    // Text without a separator is returned whole with an empty age. "a&&b&&刚刚" splits into "a&&b"
    // and "刚刚".
    if (at == std::string::npos)
        return { text, "" };
    return { text.substr(0, at), text.substr(at + 2) };
}

runtime::Ref<toolkit::data::ListCollection> FamilyDataManager::getFamilyShenQingList(const Atlas& atlas, const Members& list,
    const std::string& sortKey) const
{
    runtime::ValueArray rows = atlasRows(list, atlas, [](Value& r, const auto& member, int32_t) {
        r.set("sname", Value(text(member.name)));
        r.set("level", member.level);
        r.set("rank", member.arena_rank);
        r.set("server_id", member.server_id);
        r.set("player_id", member.player_id);
    });
    // Sorted by level first, lowest at the top. The optional second sort is stable, so equal ranks
    // keep that order: rank 5 level 30, rank 5 level 20 and rank 2 level 40 come out as levels 40,
    // 20, 30. A key other than "rank" leaves the level order.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) { return num(a, "level") < num(b, "level"); });
    if (sortKey == "rank")
        std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) { return num(a, "rank") < num(b, "rank"); });
    return collection(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> FamilyDataManager::getMemberInfo(
    const runtime::Ref<net::data::banghui::BanghuiMemberList>& list, const Atlas& atlas, int32_t poolid) const
{
    runtime::ValueArray rows;
    // A null list gives an empty collection, not a null one.
    if (list) {
        for (const auto& member : list->members) {
            if (!member)
                continue;
            Value r = row();
            r.set("server_id", member->server_id);
            r.set("player_id", member->player_id);
            r.set("name", Value(text(member->name)));
            // Here "rank" is the member's own rank and the arena place has a separate key; in the
            // other two member lists "rank" holds the arena place.
            r.set("rank", member->rank);
            r.set("level", member->level);
            r.set("arena_rank", member->arena_rank);
            r.set("total_contrib", member->total_contrib);
            r.set("last_login", member->last_login);
            r.set("atlas", atlasValue(atlas));
            r.set("poolid", poolid);
            rows.push_back(r);
        }
    }
    // The largest last_login comes first, ties go to the higher level, and remaining ties to the
    // lower rank number.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        if (num(a, "last_login") != num(b, "last_login"))
            return num(a, "last_login") > num(b, "last_login");
        if (num(a, "level") != num(b, "level"))
            return num(a, "level") > num(b, "level");
        return num(a, "rank") < num(b, "rank");
    });
    return collection(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> FamilyDataManager::getFamilyInfoList(const Atlas& atlas, const SimpleMembers& list) const
{
    runtime::ValueArray rows = atlasRows(list, atlas, [this](Value& r, const auto& member, int32_t at) {
        r.set("index", at);
        r.set("membername", Value(text(member.name)));
        r.set("zhiwu", Value(getFamilyMemberPost(member.rank)));
        r.set("level", member.level);
        r.set("rank", member.arena_rank);
    });
    return collection(std::move(rows));
}

runtime::Ref<toolkit::data::ListCollection> FamilyDataManager::getEventsInfoList(const Atlas& atlas, const Events& list, int32_t mode) const
{
    return collection(atlasRows(list, atlas, [this, mode](Value& r, const auto& event, int32_t) {
        r.set("text", Value(getFamilyEventStr(event)));
        // The mode travels in each row, where FamilyEventsInfoRender::isRecord() reads it to
        // choose the look.
        r.set("zhanji", mode);
    }));
}

}
