// Training a member, passing experience on and breaking through, with their replies.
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

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using runtime::Value;
using rolemanager::ROLE_LOG;

namespace {

constexpr const char* TRAIN_RESULT_PAGE = "01010102";
constexpr int32_t EFFECT_CHUAN_GONG = 4;

}

void RoleDataManger::onRoleTrain(const Value& res)
{
    rolemanager::swapPage(TRAIN_RESULT_PAGE);
    support::push(ClientDataType::ROLE_TRAN_RESULT_DATA, res);
}

void RoleDataManger::onRoleTransExpRes(const Value& resValue)
{
    support::replyArrived();
    auto res = resValue.as<RoleTransRes>();
    if (!res || !res->role) {
        support::logSkipped(ROLE_LOG, "a transfer reply without the receiving role");
        return;
    }
    if (!selectRole.isNullish()) {
        rolemanager::setField(selectRole, "level", res->role->level);
        rolemanager::setField(selectRole, "exp", res->role->exp);
    } else {
        support::logSkipped(ROLE_LOG, "a transfer reply with no crew member selected");
    }
    _effectSet.play(EFFECT_CHUAN_GONG, Value::null(), runtime::bind(this, &RoleDataManger::oneEffectStopHandler),
        runtime::bind(this, &RoleDataManger::effectloadok));
    updateRoleInfoInBag(res->role);
    deleteRoleInBag(res->src_role_id);
    if (const auto& team = rolemanager::teamManager())
        team->updateMemberByRoleData(Value(res->role));
}

void RoleDataManger::oneEffectStopHandler(int32_t)
{
    roleTransFrom = Value::null();
    if (!roleOperiateFromPage.empty())
        rolemanager::swapPage(roleOperiateFromPage);
}

void RoleDataManger::onSoulBreakThrough(const Value& res)
{
    support::push(ClientDataType::SOUL_BREAK_DATA, res);
}

}
