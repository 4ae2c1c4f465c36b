#pragma once

// Edits of the client data items that the data managers keep up to date: one stored record
// read back by its key, the first entry of one of its lists found by a key field and
// replaced, removed or appended, and the record stored again or pushed to the pages.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/net/data/ProtoObj.h"
#include "runtime/Value.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::data::support {

// The hub and its data centre, as every manager reaches them.
const runtime::Ref<game::handlers::GameHandle>& hub();
const runtime::Ref<game::dataCenter::DataCenter>& center();
// The player's level; 0 before there is a player.
int32_t playerLevel();
// The name of the crew member at a line-up position; empty for a negative position (most
// pieces sit on nobody: no line-up walk for them).
std::string memberName(int32_t position);

using game::dataCenter::AnyDataKey;
using game::dataCenter::DataKey;

namespace detail {
// Under a key's name: for data written back under the key it was read from.
void storeNamed(const char* key, const runtime::Value& data);
void pushNamed(const char* key, const runtime::Value& data, int32_t delay);
}

// Client data of the data centre (undefined when none is stored) and the two ways back: a
// record under a key of its class, untyped data under an untyped key.
runtime::Value storedValue(AnyDataKey key);
template <class T>
runtime::Ref<T> stored(const DataKey<T>& key)
{
    return storedValue(key).template as<T>();
}
inline runtime::Value stored(const DataKey<runtime::Value>& key) { return storedValue(key); }

template <class T>
void store(const DataKey<T>& key, const std::type_identity_t<runtime::Ref<T>>& data)
{
    detail::storeNamed(key.name, runtime::Value(data));
}
inline void store(const DataKey<runtime::Value>& key, const runtime::Value& data) { detail::storeNamed(key.name, data); }
template <class T>
void push(const DataKey<T>& key, const std::type_identity_t<runtime::Ref<T>>& data, int32_t delay = 0)
{
    detail::pushNamed(key.name, runtime::Value(data), delay);
}
inline void push(const DataKey<runtime::Value>& key, const runtime::Value& data, int32_t delay = 0)
{
    detail::pushNamed(key.name, data, delay);
}

// Writes a line to the game's log: what an update or row left out, and why.
void logSkipped(std::string_view who, std::string_view why);

// A client data item read as a record of class T, under a key of that class or an untyped
// one; empty when nothing is stored under the key or what is stored is something else.
template <class T>
class Stored {
public:
    explicit Stored(DataKey<T> key) : Stored(key.name) {}
    explicit Stored(DataKey<runtime::Value> key) : Stored(key.name) {}

    explicit operator bool() const { return static_cast<bool>(mRecord); }
    T* operator->() const { return mRecord.get(); }
    T& operator*() const { return *mRecord; }
    const runtime::Ref<T>& record() const { return mRecord; }
    const runtime::Value& value() const { return mValue; }

    // Stores the record again without redrawing any page.
    void store() const { detail::storeNamed(mKey, mValue); }
    // Stores it and hands it to every page subscribed to the key.
    void push(int32_t delay = 0) const { detail::pushNamed(mKey, mValue, delay); }

private:
    explicit Stored(const char* key)
        : mKey(key)
        , mValue(storedValue(DataKey<runtime::Value> { key }))
        , mRecord(mValue.as<T>())
    {
    }

    const char* mKey;
    runtime::Value mValue;
    runtime::Ref<T> mRecord;
};

// What an update does to the entry its key names, and what it does when none matches.
enum class Mark { Put, Remove };
enum class WhenMissing { Append, Skip };
enum class Edited { Replaced, Removed, Appended, Unchanged };

// The first entry that `matches`; entries that are no record are passed over.
template <class T, class Match>
typename net::data::RecordList<T>::iterator findFirst(net::data::RecordList<T>& list, Match&& matches)
{
    return std::find_if(list.begin(), list.end(), [&](const runtime::Ref<T>& held) { return held && matches(*held); });
}

// Puts `record` in place of the first matching entry or removes that entry, by `mark`; with
// no match the record is appended or left out, by `missing`.
template <class T, class Match>
Edited editFirst(net::data::RecordList<T>& list, Match&& matches, const runtime::Ref<T>& record, Mark mark,
    WhenMissing missing)
{
    auto found = findFirst(list, matches);
    if (found != list.end()) {
        if (mark == Mark::Remove) {
            list.erase(found);
            return Edited::Removed;
        }
        *found = record;
        return Edited::Replaced;
    }
    if (missing == WhenMissing::Skip)
        return Edited::Unchanged;
    list.push_back(record);
    return Edited::Appended;
}

// The crew member at line-up position `pos` of a stored line-up; null, with a log line naming
// `who`, when the line-up has no member there.
runtime::Ref<net::data::player::TeamMember> teamMemberAt(
    const net::data::player::TeamRes& team, int32_t pos, std::string_view who);

// Applies one owned skill or piece of equipment to the slot list of the crew member who holds
// it (its `teamMember`), matched by `memberPos`, in the stored "teamRes", which is stored again
// without a push. Nothing happens for an item no member holds, or when no line-up is stored.
Edited editTeamMemberSkills(const runtime::Ref<net::data::player::SkillData>& skill, Mark mark, WhenMissing missing,
    std::string_view who);
Edited editTeamMemberEquips(const runtime::Ref<net::data::player::EquipData>& equip, Mark mark, WhenMissing missing,
    std::string_view who);
Edited editTeamMemberSpirits(const runtime::Ref<net::data::player::SpiritData>& spirit, Mark mark, WhenMissing missing,
    std::string_view who);

}
