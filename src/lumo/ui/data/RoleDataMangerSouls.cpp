// The soul lists and recruiting with souls, and the recruit effect and its sound.
#include "lumo/ui/data/RoleDataManger.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/RoleDataMangerShared.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/team/RoleCard.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "runtime/Bind.h"
#include "toolkit/data/ListCollection.h"


namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::dat::DatTool;
using runtime::Ref;
using runtime::Value;
using support::By;
using support::Dir;
using support::SortKey;
using CrewRow = rows::CrewRow;
using rolemanager::ROLE_LOG;
using rolemanager::roleBagOf;
using rolemanager::feedHiddenResultPage;
using rolemanager::recruitRes;

namespace {

constexpr int32_t EFFECT_ZHAO_MU = 6;
// The grades the high soul list keeps.
constexpr int32_t HIGH_SOUL_MAX_GRADE = 2;

const char* gradeLetter(const Value& grade)
{
    double g = grade.toNumber();
    if (!(g >= 1 && g < static_cast<double>(RoleDataManger::GRADE_LETTERS.size())) || g != std::floor(g))
        return "";
    return RoleDataManger::GRADE_LETTERS[static_cast<size_t>(g)];
}

// A price of the soul tables: a count of souls, 0 when missing or not a count.
uint32_t soulPrice(const Value& value)
{
    double n = value.toNumber();
    return n >= 0 && std::isfinite(n) ? value.toUint32() : 0;
}

}

Ref<toolkit::data::ListCollection> RoleDataManger::getSoulListData(
    const Value& bagValue, const Value& atlas, int32_t poolid, bool rank) const
{
    static constexpr SortKey ORDER[] = { { "quality", By::Number, Dir::Up, true } };
    auto bag = roleBagOf(bagValue);
    if (!bag)
        return support::collectionOf({});
    Value recruitPrices = DatTool::getDatObj("Role", Value("RoleRecruit"));
    Value breakPrices = DatTool::getDatObj("Role", Value("RoleBreak"));
    // The first member of each id, as a look-up by id finds it.
    std::unordered_map<int32_t, Ref<RoleData>> members;
    for (const auto& role : bag->roles) {
        if (role)
            members.try_emplace(role->role_id, role);
    }
    support::RowSort rows(ORDER, bag->souls.size());
    for (const auto& soul : bag->souls) {
        if (!soul)
            continue;
        int32_t roleId = soul->id - SOUL_ID_OFFSET;
        Value rec = roleRecord(roleId);
        if (!rec.isObject()) {
            support::logSkipped(ROLE_LOG, "soul " + std::to_string(soul->id) + " has no Role record");
            continue;
        }
        auto found = members.find(roleId);
        Ref<RoleData> owned = found == members.end() ? nullptr : found->second;
        std::string letter = gradeLetter(rec["apt"]);
        uint32_t price = owned ? soulPrice(breakPrices[std::to_string(owned->cengci)][letter + "_break_count"])
                               : soulPrice(recruitPrices[letter]);
        double count = soul->count;
        auto row = net::data::makeRecord<CrewRow>();
        row->role_id = roleId;
        row->soul_id = soul->id;
        row->name = rec["name"];
        row->count = soul->count;
        row->quality = rec["apt"];
        row->poolid = poolid;
        row->atlas = atlas;
        row->isSoul = true;
        row->role = owned;
        row->has = owned ? 1 : 0;
        row->leftCount = count < price ? price - count : 0.0;
        rows.add(Value(std::move(row)));
    }
    return support::collectionOf(rows.take(rank));
}

Ref<toolkit::data::ListCollection> RoleDataManger::getHighSoulListData(
    const Ref<toolkit::data::ListCollection>& list) const
{
    runtime::ValueArray rows;
    if (list && list->data().isArray()) {
        for (const auto& row : list->data().asArray()) {
            auto soul = row.as<CrewRow>();
            double quality = soul ? soul->quality.toNumber() : NAN;
            if (quality <= HIGH_SOUL_MAX_GRADE)
                rows.push_back(row);
        }
    }
    return support::collectionOf(std::move(rows));
}

void RoleDataManger::onUpdateSoulInfo(const Value& soulValue)
{
    auto soul = soulValue.as<SoulData>();
    support::Stored<RoleBagData> bag(rolemanager::BAG_KEY);
    if (!soul || !bag)
        return;
    int32_t id = soul->id;
    support::editFirst(bag->souls, [id](const SoulData& held) { return held.id == id; }, soul,
        soul->count != 0 ? support::Mark::Put : support::Mark::Remove, support::WhenMissing::Append);
    bag.store();
}

void RoleDataManger::playRecruit(const Value& res, int32_t roleId, bool zhaoMuSound)
{
    auto card = runtime::make<displays::team::RoleCard>(res);
    _effectSet.play(EFFECT_ZHAO_MU, Value(card), runtime::bind(this, &RoleDataManger::zhaoMuEffectComplete),
        runtime::bind(this, &RoleDataManger::effectloadok));
    auto& sound = lumo::common::sound::SoundPlayer::getInstance();
    if (zhaoMuSound)
        sound.playZhaoMu(roleId);
    else
        sound.play("zhaomu");
    rolemanager::swapPage(VQUiType::DISCIPLE_GET_PAGE);
}

void RoleDataManger::onSoulRecruitRes(const Value& resValue)
{
    auto res = resValue.as<SoulRecruitRes>();
    if (!res) {
        support::logSkipped(ROLE_LOG, "a recruit reply without its record");
        return;
    }
    newRole = res->role;
    int32_t roleId = res->role ? res->role->role_id : 0;
    Value recruit = recruitRes(0, 1, roleId, res->role);
    playRecruit(recruit, roleId, true);
    if (res->role && res->role->role_id != 0)
        updateRoleInfoInBag(res->role);
    else
        support::logSkipped(ROLE_LOG, "a recruit reply without the recruited role");
    auto left = runtime::make<SoulData>();
    left->id = res->soul_id;
    left->count = res->soul_count;
    onUpdateSoulInfo(Value(left));
    feedHiddenResultPage(recruit);
}

void RoleDataManger::effectloadok()
{
    _effectSet.start(0);
}

void RoleDataManger::zhaoMuEffectComplete(int32_t)
{
    rolemanager::swapPage(VQUiType::DISCIPLE_GET_PAGE);
    auto hub = support::hub();
    if (auto page = hub ? hub->getUiFromStage<displays::team::RoleGetView>() : nullptr)
        page->setVisible(true);
}

}
