#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The trial's starting bonus: yesterday's best run earns a bonus, and the attribute chosen
// for it starts the run.
class XueZhanSelectedPropCell_IOS : public XueZhanRecordView<net::data::battle::BattleYestodayBuff> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanSelectedPropCell_IOS";
    static constexpr const char* PROP_ATLAS = "ui_xuezhan_prop";

    XueZhanSelectedPropCell_IOS(runtime::Ref<engine::textures::TextureAtlas> parentAtlas,
        runtime::Ref<net::data::battle::BattleYestodayBuff> data);
    std::string className() const override { return NAME; }

    // The attribute buttons left to right: life, attack, defence, energy.
    components::layout::Handle<components::VQButton> button(int32_t index) const;

protected:
    void initUI() override;

private:
    static const components::layout::Row<XueZhanSelectedPropCell_IOS> kLayout[];

    void choose(const char* type);
    void touchHpBtnHandler();
    void touchAtkBtnHandler();
    void touchDefendBtnHandler();
    void touchMpBtnHandler();

    components::layout::Handle<components::VQButton> _hpBtn;
    components::layout::Handle<components::VQButton> _atkBtn;
    components::layout::Handle<components::VQButton> _defendBtn;
    components::layout::Handle<components::VQButton> _mpBtn;
};

}
