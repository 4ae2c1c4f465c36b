// The card's second view: the member's spirit shells in two columns and their summed attributes.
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

using components::VQIconLabel;
using components::layout::Row;
using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::VQUtil;
using net::data::player::TeamMember;
using rendao::RenDaoCell;
using rolecard::crewCenter;
using rolecard::dpi;

// Layout rows for the shell view. Their functions read `_bgImage` directly, so the card's own
// layout must already have been built when they run.
struct TeamRoleCellRender::ShellLayout {
    static TeamRoleCellRender& card(const Ctx& c) { return c.owner<TeamRoleCellRender>(); }
    // The shell cells stand in two columns down the card, half of them a side.
    static int32_t shells(const Ctx& c) { return card(c)._openRD8 ? 8 : 6; }
    // Measures the cell's background picture, scaled by `c.u`, because the rows need a cell size
    // for their spacing. A missing picture counts as 0, which closes the rows up to the bare gap.
    static double shellSide(const Ctx& c, bool wide)
    {
        auto box = VQUtil::getImage("rendao_cell_bg", runtime::Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
        return box ? (wide ? box->width() : box->height()) * c.u : 0;
    }
    // Makes the cell for row I, but files it under the position `_rendaoPos` gives for that row.
    // If row 1 maps to position 3, the cell lands in `_rendaoCells[3]` and is judged by
    // `_openLevel[3]`. The vector must already have its full size, since the write is by index.
    template <int I>
    static DisplayRef shellCell(TeamRoleCellRender& card, const Ctx&)
    {
        auto cell = runtime::make<RenDaoCell>(0, card._poolid, false, true);
        cell->pos = card._rendaoPos[I];
        cell->setFengYin(card.memberLevel() < card._openLevel[cell->pos]);
        // Only the player's own card listens for taps on its shells; on another player's card the
        // cell is just shrunk a little.
        if (card._isMe)
            card.listenTap(*cell);
        else
            cell->setScale(0.95);
        card._rendaoCells[cell->pos] = cell;
        return cell;
    }
    // Rows fill the left column first, then the right. With eight shells, rows 0 to 3 go left and
    // 4 to 7 right; with six, the split falls after row 2.
    template <int I>
    static constexpr Row<TeamRoleCellRender> shellRow()
    {
        return { .kind = Kind::Custom,
            .x = [](const Ctx& c) {
                // The left column is measured from the left edge and the right one back from the
                // card's width, so the right column must subtract the width of a cell.
                return I < shells(c) / 2 ? (card(c)._isMe ? 12 : 20) * c.rw : c.W - shellSide(c, true) - 15 * c.rw;
            },
            .y = [](const Ctx& c) {
                // Six shells get the wider gap, as each column holds three cells instead of four.
                // Row 5 of six is 5 % 3 = 2, so it stands two cell heights and two gaps of dpi(70)
                // below the column's first cell.
                const double gap = card(c)._openRD8 ? dpi(20) : dpi(70);
                return card(c)._bgImage->y() + (I % (shells(c) / 2)) * (shellSide(c, false) + gap) + dpi(20);
            },
            .when = [](const Ctx& c) { return I < shells(c); }, .make = shellCell<I> };
    }
    static double bgBottom(const Ctx& c) { return card(c)._bgImage->y() + card(c)._bgImage->height(); }
    // An empty parent for the labels updateAtts makes. It is untouchable, so it takes no taps
    // itself.
    static DisplayRef attsLayer(TeamRoleCellRender&, const Ctx&)
    {
        auto atts = runtime::make<engine::display::Sprite>();
        atts->setTouchable(false);
        return atts;
    }

    static const Row<TeamRoleCellRender> kShell[];
};

// All eight shell rows are listed, and `.when` drops the last two if only six are in use. Both
// buttons run the same handler; teamBtn starts hidden, since it belongs to the shell view. The
// atts row is placed by the name yuanSprite, which is no row of this table and has to come from
// the card built earlier.
const Row<TeamRoleCellRender> TeamRoleCellRender::ShellLayout::kShell[] = {
    shellRow<0>(), shellRow<1>(), shellRow<2>(), shellRow<3>(), shellRow<4>(), shellRow<5>(), shellRow<6>(), shellRow<7>(),
    { .name = "rendaoBtn", .kind = Kind::Button, .region = "btn_rendao_click", .down = "btn_rendao_clicked",
        .x = leftFromRight(140),
        // Under eight shells it stands on the card's foot, not 20 past it under the bottom menu.
        .y = [](const Ctx& c) { return bgBottom(c) - c.it().height() + (card(c)._openRD8 ? 0 : -20) * c.u; },
        .tap = &TeamRoleCellRender::onSwitchViewHandler, .bind = to<&TeamRoleCellRender::_rendaoBtn> },
    { .name = "teamBtn", .kind = Kind::Button, .region = "btn_duiyuan_click", .down = "btn_duiyuan_clicked",
        // On the card's foot: 0.7 of its height up left its lower part under the bottom menu.
        .x = leftFromRight(130), .y = [](const Ctx& c) { return bgBottom(c) - c.it().height(); },
        .hidden = true, .tap = &TeamRoleCellRender::onSwitchViewHandler, .bind = to<&TeamRoleCellRender::_teamBtn> },
    { .name = "atts", .kind = Kind::Custom,
        .x = alignLeft("yuanSprite", 10), .y = alignTop("yuanSprite", 20),
        .bind = to<&TeamRoleCellRender::_attSprite>, .make = attsLayer },
};

void TeamRoleCellRender::initRendao()
{
    // Null slots must stand ready before the build, because shellCell stores each cell by position
    // and does not grow the vector.
    _rendaoCells.assign(_openRD8 ? 8 : 6, nullptr);
    _attsVec.clear();
    // Passing `_card` as the earlier build lets the atts row align itself to a part of it.
    components::layout::build(*this, ShellLayout::kShell, { .atlas = _atlas, .earlier = &_card });
    // Runs after the build, which binds `_attSprite`, the parent of the labels.
    updateAtts();
}

// Empties the cells but leaves them standing. The opened or closed look and the summed labels stay
// as they were until updateRenDaoCell and updateAtts run.
void TeamRoleCellRender::resetRendaoCells()
{
    for (auto& cell : _rendaoCells) {
        if (!cell)
            continue;
        cell->data = nullptr;
        cell->setItemid(0);
    }
}

// Works in three steps whose order matters: fill the cells from the member's spirits, empty those
// the member's level does not reach, then sum what remains. Summing earlier would count shells
// that are about to be removed. Cells that no spirit names keep what they held.
void TeamRoleCellRender::placeShells(const TeamMember& m)
{
    auto* shells = crewCenter() ? crewCenter()->rendaoData.get() : nullptr;
    (void)shells;
    for (const auto& s : m.spirits) {
        // `memberPos` is used directly as an index, so a spirit at position 6 or 7 is passed over
        // when there are six cells. If two spirits name one position, the later one replaces the
        // earlier.
        if (!s || s->memberPos < 0 || size_t(s->memberPos) >= _rendaoCells.size() || !_rendaoCells[s->memberPos])
            continue;
        auto& cell = _rendaoCells[s->memberPos];
        cell->data = rendao::RenDaoManager::getRenDaoItemBySpiritData(*s, _poolid, nullptr);
        cell->setItemid(s->itemid);
        // Provisional: updateRenDaoCell sets it again from the member's level.
        cell->setFengYin(false);
        cell->setCount(s->level);
    }
    updateRenDaoCell();
    updateAtts();
}

// Brings each cell in line with the member's current level. The limit itself counts as reached:
// with an opening level of 40, a member at 40 has the cell open and one at 39 does not.
void TeamRoleCellRender::updateRenDaoCell()
{
    const int32_t level = memberLevel();
    for (size_t p = 0; p < _rendaoCells.size(); ++p) {
        auto& cell = _rendaoCells[p];
        if (!cell)
            continue;
        if (level >= _openLevel[p]) {
            cell->setFengYin(false);
            cell->showName = true;
            cell->setShowCount(true);
            // An open cell without a shell has no level to read, so its count is left alone.
            if (cell->data)
                cell->setCount(cell->data->level);
        } else {
            // A shell worn above the member's reach is neither shown nor counted.
            cell->data = nullptr;
            cell->setItemid(0);
            cell->setFengYin(true);
            cell->showName = false;
            cell->setCount(0);
        }
    }
}

// Takes the labels off the screen and empties the list, so that updateAtts can number its new
// labels from 0.
void TeamRoleCellRender::removeAtt()
{
    for (auto& label : _attsVec) {
        label->removeFromParent(true);
        label->dispose();
    }
    _attsVec.clear();
}

// Rebuilds the attribute labels from nothing, merging equal types from different shells into one
// label.
void TeamRoleCellRender::updateAtts()
{
    // Before initRendao there are no cells, and nothing is touched.
    if (_rendaoCells.empty())
        return;
    removeAtt();
    const double u = Constants::uiScale();
    std::map<std::string, runtime::Ref<VQIconLabel>> byType;
    const int32_t fontSize = FontSize::getFontSizeFromPC(5);
    for (auto& cell : _rendaoCells) {
        // Also leaves out the cells updateRenDaoCell emptied, as their item id is 0 and their data
        // null.
        if (!cell || cell->itemid() <= 0 || !cell->data)
            continue;
        const auto& item = *cell->data;
        std::vector<std::pair<std::string, double>> attrs;
        // A non-zero `spiritType` means several attributes: `attType` is then a list split at
        // semicolons, matched by order with `addAttributes` and `bases`. With zero, the whole
        // string is one type with one pair of numbers.
        if (item.spiritType != 0) {
            std::string types = item.attType;
            size_t k = 0, start = 0;
            while (start <= types.size()) {
                size_t end = types.find(';', start);
                std::string type = types.substr(start, end == std::string::npos ? std::string::npos : end - start);
                // A type without a matching number counts as 0 instead of reading past the end of
                // the list.
                const double add = k < item.addAttributes.size() ? item.addAttributes[k] : 0;
                const double base = k < item.bases.size() ? item.bases[k] : 0;
                // Level 1 gives the base alone. With base 20 and 5 a level, level 3 gives 2 * 5 +
                // 20 = 30.
                attrs.push_back({ type, (item.level - 1) * add + base });
                ++k;
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
        } else {
            attrs.push_back({ item.attType, (item.level - 1) * item.addAttribute + item.base });
        }
        for (auto& [type, amount] : attrs) {
            // Each amount is cut to a whole number before it is added, so two shells of 1.6 show
            // +2, not +3.
            const int32_t value = runtime::ecma::toInt32(amount);
            auto found = byType.find(type);
            if (found != byType.end()) {
                const std::string text = found->second->text();
                // The label's own text holds the running total: the leading plus sign is cut off
                // and the rest read back as a number. With "+30" on the label and a new value of
                // 12, the text becomes "+42". Any change to the label's format must be matched
                // here.
                const int32_t before = text.size() > 1 ? runtime::ecma::toInt32(runtime::ecma::toNumber(text.substr(1))) : 0;
                found->second->setText("+" + std::to_string(value + before));
                continue;
            }
            auto label = runtime::make<VQIconLabel>(200 * u, fontSize, 0xFFFFFE, "Verdana");
            label->setTouchable(false);
            // These four types use an icon name ending in `_white`; for the others the type itself
            // is the icon name.
            const bool plain = type == "attack" || type == "define" || type == "hp" || type == "mp";
            label->setIcon(plain ? type + "_white" : type);
            label->setText("+" + std::to_string(value));
            if (_attSprite)
                _attSprite->addChild(label);
            // Remembered by type, so the next shell with this type adds to the label instead of
            // making another.
            byType[type] = label;
            _attsVec.push_back(label);
        }
    }
    // Seven or more labels start 30 units higher, which makes room for a fourth row. Three rows
    // stand at -10, 20 and 50, four at -40, -10, 20 and 50, so the last one ends at the same
    // height.
    const double t = _attsVec.size() > 6 ? 40 : 10;
    for (size_t i = 0; i < _attsVec.size(); ++i) {
        // Even indexes stand at 50 units and odd ones at 180, two labels to a row.
        _attsVec[i]->setX(u * (50 + 130 * (i % 2)));
        _attsVec[i]->setY(u * (30 * double(i / 2) - t));
    }
}

// Besides answering, it tells the player which level is needed when the position is still closed.
// A position outside the table is refused without a notice.
bool TeamRoleCellRender::open(int32_t pos)
{
    if (pos < 0 || size_t(pos) >= _openLevel.size())
        return false;
    if (memberLevel() >= _openLevel[pos])
        return true;
    if (auto& hub = components::VQToolkitControl::hub())
        hub->addSystemNotice("船员等级达到" + std::to_string(_openLevel[pos]) + "级开放");
    return false;
}

// Shows the parts of one view and hides those of the other. Parts not yet built are skipped, so it
// can run before initRendao.
void TeamRoleCellRender::switchViewNow(bool teamView)
{
    if (_rendaoBtn)
        _rendaoBtn->setVisible(teamView);
    if (_teamBtn)
        _teamBtn->setVisible(!teamView);
    for (auto& cell : _cells)
        cell->setVisible(teamView);
    for (auto& label : _yuanCells)
        label->setVisible(teamView);
    // The picture also stays hidden in the team view while `_noBody` stands in for a member.
    if (_yuan)
        _yuan->setVisible(teamView && (!_noBody));
    if (_yuanSprite)
        _yuanSprite->setVisible(teamView);
    // The attribute background listens only in the team view, so a tap on it in the shell view
    // does not open YuanPopWindow.
    if (_attBg) {
        auto tap = runtime::listener(this, &TeamRoleCellRender::touchEventHandle);
        if (teamView)
            _attBg->addEventListener(engine::events::TouchEvent::TOUCH, tap);
        else
            _attBg->removeEventListener(engine::events::TouchEvent::TOUCH, tap);
    }
    for (auto& cell : _rendaoCells) {
        if (cell)
            cell->setVisible(!teamView);
    }
    if (_attSprite)
        _attSprite->setVisible(!teamView);
    // Comes last so that it takes in the visibility set above.
    flatten();
}

// Handles both view buttons. It does not change this card directly but goes through the shared
// team data, so the new view depends on the state kept there and not on which button was tapped.
void TeamRoleCellRender::onSwitchViewHandler()
{
    auto* team = crewCenter() ? crewCenter()->teamData.get() : nullptr;
    if (!team)
        return;
    // In the other player's pop-up, `curTeamView` is left as it is.
    if (team->isOtherTeamPop) {
        team->switchOtherTeamView();
        return;
    }
    // Flipped before the call, so the new view is already on record when switchTeamView runs.
    team->curTeamView = !team->curTeamView;
    team->switchTeamView();
}

}
