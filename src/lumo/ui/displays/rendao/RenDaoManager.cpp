#include "lumo/ui/displays/rendao/RenDaoManager.h"

#include <algorithm>
#include <cmath>

#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::rendao {

// The shell replaces its copies, by instance id, in the stored panel and the line-up.
void RenDaoManager::onUpdateSpiritInfo(const runtime::Value& record)
{
    using namespace lumo::net::data::player;
    auto spirit = record.as<SpiritData>();
    if (!spirit || !spirit->uid)
        return;
    auto same = [&](const auto& held) { return held && held->uid && *held->uid == *spirit->uid; };
    if (auto panel = data::support::stored(ClientDataType::OPEN_RENDAO_PAGE)) {
        std::replace_if(panel->spirits.begin(), panel->spirits.end(), same, spirit);
        data::support::store(ClientDataType::OPEN_RENDAO_PAGE, panel);
    }
    if (auto team = data::support::stored(ClientDataType::TEAM_RES); team && team->team) {
        for (auto& member : team->team->members) {
            if (member)
                std::replace_if(member->spirits.begin(), member->spirits.end(), same, spirit);
        }
        data::support::store(ClientDataType::TEAM_RES, team);
    }
}

runtime::Ref<RenDaoItem> RenDaoManager::getRenDaoItemBySpiritData(const net::data::player::SpiritData& spirit, int32_t,
    const runtime::Ref<engine::textures::TextureAtlas>&)
{
    auto table = ::lumo::common::dat::DatTool::getDatObj("Spirit", runtime::Value("items"));
    auto record = table.isObject() ? table[std::to_string(spirit.itemid)] : runtime::Value();
    if (!record.isObject())
        return nullptr;
    // A missing or non-numeric amount adds nothing rather than spreading NaN into totals.
    auto number = [](const runtime::Value& v) {
        double d = v.toNumber();
        return std::isnan(d) ? 0.0 : d;
    };
    auto item = runtime::make<RenDaoItem>();
    item->itemid = spirit.itemid;
    item->level = spirit.level;
    item->name = record["name"].isNullish() ? std::string() : record["name"].toString();
    item->spiritType = record["spiritType"].toInt32();
    item->attType = record["attType"].isNullish() ? std::string() : record["attType"].toString();
    item->addAttribute = number(record["addAttribute"]);
    item->base = number(record["base"]);
    auto numbers = [&](const runtime::Value& list) {
        std::vector<double> out;
        for (size_t i = 0; list.isArray() && i < list.length(); ++i)
            out.push_back(number(list[i]));
        return out;
    };
    item->addAttributes = numbers(record["addAttributes"]);
    item->bases = numbers(record["bases"]);
    return item;
}

}
