// What a tap on each part of the card opens, and the tutorial's steps that point at the card.
#include "lumo/ui/displays/team/TeamRoleCellRender.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBodyName.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/EquipCell.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/pop/YuanPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "lumo/ui/displays/team/TeamRoleCellRenderShared.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::displays::team {

using lumo::common::Constants;
using rolecard::crewCenter;
using rolecard::kFourthSkillCell;
using rolecard::switchOn;

namespace {

// Page codes for openPage, which hands them to swapPage unchanged.
constexpr const char* kCardRolePage = "0203";
// The line-up place the tutorial's pick fills.
constexpr int32_t kTutorialPlace = 1;
constexpr const char* kCardSkillPage = "0205";
constexpr const char* kCardEquipPage = "0207";
constexpr const char* kCardShellPage = "0505";
// Reached by confirming the notice about the fourth skill cell.
constexpr const char* kCardActivityPage = "04";

// Does nothing while there is no hub or the hub has no UI yet.
void openPage(const char* code)
{
    auto& hub = components::VQToolkitControl::hub();
    if (auto* ui = hub && hub->ui() ? hub->ui().get() : nullptr)
        ui->swapPage(code);
}

}

// Finds the tapped part by comparing the current target with the card's parts in turn: shell
// cells, slot cells, then the attribute background. The first match ends the call. A tap on some
// other listening part falls through to the end and is taken as a tap on the member or the open
// place.
void TeamRoleCellRender::onTouch(engine::events::TouchEvent& e)
{
    auto* center = crewCenter();
    if (!center)
        return;
    // Recorded before the target is examined, so a tap that opens nothing still selects this
    // line-up place.
    if (center->roleData)
        center->roleData->selectRolePos = _index;
    auto* target = e.currentTarget();
    // Holds a reference to the card until the call ends, since openPage can swap out the page the
    // card stands on.
    auto self = selfRef();

    for (auto& cell : _rendaoCells) {
        if (!cell || target != cell.get())
            continue;
        // On a closed position, open() has already shown its notice. Returning here leaves the
        // recorded shell position as it was.
        if (!open(cell->pos))
            return;
        // Stored before either branch, so it is in place when the window or page opens.
        if (center->rendaoData)
            center->rendaoData->pos = cell->pos;
        // An item id of 1 or more means the cell is filled and its details open; an empty cell
        // leads to the shell page.
        if (cell->itemid() >= 1)
            common::VQPopUpManager::addPopUp(runtime::make<rendao::RenDaoInfoPopWindow>(cell->data, "team"), true);
        else
            openPage(kCardShellPage);
        return;
    }

    for (auto& cell : _cells) {
        if (target != cell.get())
            continue;
        const int32_t n = cell->index();
        // On the player's own card, state 0 brings up the offer to unlock the fourth skill, and
        // nothing else happens unless it is confirmed. This test precedes the empty-cell test,
        // which would otherwise send the player to the skill page.
        if (cell->state() == 0 && _isMe) {
            if (auto& hub = components::VQToolkitControl::hub())
                hub->addPopNoticeWindow("提示", "船员闭关修炼一次后，将开启第四个技能栏。是否前往？", [] { openPage(kCardActivityPage); }, 0);
            return;
        }
        const bool held = !cell->data().isNullish();
        // Cells 0 to 2 and cell 6 hold skills, cells 3 to 5 equipment.
        if (n <= 2 || n == kFourthSkillCell) {
            // The skill position is numbered without the equipment between: cell 2 stays 2, and
            // cell 6 becomes 3.
            if (center->skillData)
                center->skillData->selectSkillPos = n == kFourthSkillCell ? 3 : n;
            if (held) {
                auto skill = cell->data().as<net::data::player::SkillData>();
                runtime::Value training = runtime::Value::null();
                auto m = member();
                auto record = center->roleData && m ? center->roleData->roleRecord(m->role->role_id) : runtime::Value();
                // Training details are passed on only if the role's record names the very skill in
                // this cell; otherwise the panel gets null.
                if (record.isObject() && skill && skill->itemid == record["skill_id"].toInt32())
                    training = center->roleData->getXiuLianInfoByRoleId(m->role->role_id);
                common::VQPopUpManager::addPopUp(runtime::make<skill::SkillInfoPanel>(skill, n, "技能信息", training, _isMe, true), true);
            } else if (n != 0) {
                openPage(kCardSkillPage);
            }
            return;
        }
        // Equipment positions count from 0, so cell 3 gives 0 and cell 5 gives 2.
        if (center->equipData)
            center->equipData->selectEquipPos = n - 3;
        if (!held) {
            openPage(kCardEquipPage);
            return;
        }
        auto equip = cell->data().as<net::data::player::EquipData>();
        // Set before the window is made, so that the window can already find it.
        if (center->equipData)
            center->equipData->equipOperateFromPage = "02";
        // switchOn answers false while no settings are loaded, and the plain equipment panel is
        // used then.
        if (switchOn(&net::data::SwitchSetting::openBaoShi))
            common::VQPopUpManager::addPopUp(
                runtime::make<baoshi::GemstoneItemInfoPopWindow>(equip, 5, _isMe, equip::EquipInfoBase::DEFAULT_TITLE), true);
        else
            common::VQPopUpManager::addPopUp(runtime::make<equip::EquipInfoPanel>(equip, 0, ""), true);
        return;
    }

    // The handle is tested first, so that a card without this background cannot match.
    if (_attBg && target == _attBg.get()) {
        common::VQPopUpManager::addPopUp(runtime::make<pop::YuanPopWindow>(_data), true);
        return;
    }
    auto m = member();
    // Both the raw data and the member must confirm that someone stands here. Failing that, only a
    // place whose content type is "open" leads to the role page; on any other place the tap does
    // nothing more.
    if (_data["role_id"].toBoolean() && m && m->role) {
        common::VQPopUpManager::addPopUp(runtime::make<RoleInfoPanel>(m->role, nullptr, 0), true);
        // Stops the list, if the card is in one, so it does not go on moving under the panel.
        if (auto* list = owner())
            list->stopScrolling();
    } else if (_data["content"].isObject() && _data["content"]["type"].toString() == "open") {
        openPage(kCardRolePage);
    }
}

// The height that showGuideView adds to positions inside the card. It is taken from the list's
// parent, and a fixed height scaled to the screen stands in when there is no list or it has no
// parent.
double TeamRoleCellRender::listBase() const
{
    auto* list = owner();
    if (list && list->parent())
        return list->parent()->y();
    return 191 * Constants::RationScreenHeight;
}

// Shows at most one pointer, with step 6 taking precedence over step 14. Without `_bgImage` there
// is nothing to aim at. The callbacks capture nothing from the card, so they can still run after
// it is gone.
void TeamRoleCellRender::showGuideView()
{
    if (!_bgImage)
        return;
    auto& guide = guide::GuideManager::getInstance();
    const double base = listBase();
    if (guide.isNeedGuide(6)) {
        // Aims at the middle of the card: with the background at x 10 and 600 wide, x is 310. Only
        // y needs the list's height added.
        const double x = _bgImage->x() + _bgImage->width() / 2, y = base + _bgImage->y() + _bgImage->height() / 2;
        // The circle stands for a tap on the empty place the tutorial fills, line-up place 1
        // (the one its confirmation sends): a plain confirm then picks for it too.
        guide.showGuide(6, x, y, [] {
            if (auto* center = crewCenter(); center && center->roleData)
                center->roleData->selectRolePos = kTutorialPlace;
            openPage(kCardRolePage);
        }, 1, 2, 0,
            100 * Constants::uiScale());
    } else if (guide.isNeedGuide(14) && _cells.size() > 3) {
        // Reading `_cells[3]` relies on the size test in the condition above.
        auto& weapon = *_cells[3];
        const double x = weapon.x() + weapon.width() / 2, y = base + weapon.y() + weapon.height() / 2;
        guide.showGuide(14, x, y, [] { openPage(kCardEquipPage); }, 0.4, 1, -1, -1);
    }
}

// The tutorial's hand-over outlives the card: the guide manager runs it after the switch.
void TeamRoleCellRender::onFinishSelecteMemberGuide() { openPage(kCardRolePage); }

// Uses no member of the card either, and opens the same page as the confirm of step 14.
void TeamRoleCellRender::onFinishSelecteWuQIGuide() { openPage(kCardEquipPage); }

}
