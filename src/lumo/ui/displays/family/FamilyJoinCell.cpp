/*
 * Shows a joinable guild's application state and turns a tap on its button into the matching
 * request. The state lives in the shared guild record: 1 means an application is pending, and any
 * other value counts as none. A tap leaves the label and icons alone; they change when
 * updateStatsTf() is called with a new state.
 */
#include "lumo/ui/displays/family/FamilyJoinCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/family/FamilyShared.h"

namespace lumo::ui::displays::family {

runtime::Ref<FamilyJoinCell> FamilyJoinCell::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const runtime::Ref<net::data::banghui::Banghui>& data)
{
    auto cell = runtime::make<FamilyJoinCell>();
    cell->init(atlas, data);
    cell->updateStatsTf(cell->_data->applied);
    return cell;
}

void FamilyJoinCell::panelShown() { updateStatsTf(_data->applied); }

void FamilyJoinCell::updateStatsTf(int32_t applied)
{
    // Stored before drawing, since onJoin() and panelShown() both read the state back from the
    // record.
    _data->applied = applied;
    if (_shenQingStatsTf)
        _shenQingStatsTf->setText(applied == 1 ? "已申请" : "");
    if (_joinBtn) {
        const bool pending = applied == 1;
        _joinBtn->setDefaultIcon(components::layout::image(_atlas, pending ? "btn_icon_quxiao_up" : "btn_icon_jiaru_up"));
        _joinBtn->setDownIcon(components::layout::image(_atlas, pending ? "btn_icon_quxiao_down" : "btn_icon_jiaru_down"));
    }
}

void FamilyJoinCell::onJoin()
{
    auto* guild = banghui();
    if (!guild)
        return;
    // With applied at 1 the tap withdraws the application; with 0 it sends one.
    if (_data->applied == 1)
        guild->requestCancelApply(_data->banghui_id);
    else
        guild->requestBanghuiApply(_data->banghui_id);
}

std::string FamilyJoinCell::status() const { return _shenQingStatsTf ? _shenQingStatsTf->text() : std::string(); }

}
