// Player module (3): the player record as spends and gains leave it. The world keeps what changed
// since the record's file (one record of amounts, the part "playerChanges"; the gold through the
// payments' books), so a file edited while the world runs still answers, and every 3/4 the
// client is told is what the record then holds.
#include <cstdint>

#include "world/Handlers.h"
#include "world/Payments.h"

namespace fixture::world {

using runtime::Value;

namespace {

struct Field {
    int id;
    const char* name;
};
// The record's fields a state update sets; the gold is kept with the payments.
constexpr Field FIELDS[] = { { stat::STAMINA, "tili" }, { stat::PRESTIGE, "weiwang" }, { stat::GOLD, "yuanbao" },
    { stat::SILVER, "yinbi" }, { stat::ENERGY, "yuanqi" }, { stat::LEVEL, "level" }, { stat::VIP, "vip" },
    { 10, "yuanbao_charge" }, { 14, "vip_levelup_need" } };

const char* fieldOf(int id)
{
    for (const Field& field : FIELDS) {
        if (field.id == id)
            return field.name;
    }
    return nullptr;
}

// The one record of amounts changed since the file.
Value changes(Turn& turn)
{
    Value kept = turn.kept("playerChanges");
    if (kept.length() == 0)
        kept.push(Value::newObject());
    return kept[size_t(0)];
}

int64_t numberOf(const Value& value) { return value.isNumber() ? static_cast<int64_t>(value.toNumber()) : 0; }

void add(Turn& turn, const char* field, int64_t amount)
{
    if (amount == 0)
        return;
    if (std::string(field) == "yuanbao") {
        spendGold(turn, static_cast<int>(-amount));
        return;
    }
    Value record = changes(turn);
    record.set(field, static_cast<double>(numberOf(record[field]) + amount));
}

// 3/1: the record as it stands.
Value player(Turn& turn) { return playerNow(turn); }

// 3/4: a state update a scenario asks for; the player then holds what it says.
Value stateUpdate(Turn& turn)
{
    if (!turn.hasFile(3, 4))
        return Value();
    return turn.file(3, 4);
}

}

Value playerNow(Turn& turn)
{
    Value record = copyOf(paidPlayer(turn, turn.listing(3, 1)));
    if (!record.isObject())
        record = Value::newObject();
    if (!turn.crewName().empty() && (!record["name"].isString() || record["name"].asString().empty()))
        record.set("name", turn.crewName());
    if (!turn.isKept("playerChanges"))
        return record;
    Value changed = changes(turn);
    for (const auto& [key, amount] : changed.asObject().entries())
        record.set(key, static_cast<double>(numberOf(record[key]) + numberOf(amount)));
    return record;
}

int playerExp(Turn& turn) { return static_cast<int>(numberOf(playerNow(turn)["weiwang"])); }

bool changePlayer(Turn& turn, const std::vector<std::pair<int, int>>& asked)
{
    Value now = playerNow(turn);
    for (const auto& [id, amount] : asked) {
        const char* field = fieldOf(id);
        if (!field || numberOf(now[field]) + amount < 0)
            return false;
    }
    Value update = Value::newObject();
    for (const auto& [id, amount] : asked) {
        const char* field = fieldOf(id);
        add(turn, field, amount);
        update.set(std::to_string(id), static_cast<double>(numberOf(playerNow(turn)[field])));
    }
    if (!asked.empty())
        turn.push(3, 4, update);
    return true;
}

void setPlayer(Turn& turn, const Value& update)
{
    if (!update.isObject())
        return;
    for (const auto& [key, value] : update.asObject().entries()) {
        int id = 0;
        try {
            id = std::stoi(key);
        } catch (const std::exception&) {
            continue;
        }
        const char* field = fieldOf(id);
        if (field && value.isNumber())
            add(turn, field, numberOf(value) - numberOf(playerNow(turn)[field]));
    }
}

const Registrar PLAYER_MODULE { { { 3, 1, player }, { 3, 4, stateUpdate } } };

}
