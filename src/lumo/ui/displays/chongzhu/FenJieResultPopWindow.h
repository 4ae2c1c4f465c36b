#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::chongzhu {

// The decomposition result: how many pieces went, the materials gained three to a line, and
// the silver.
class FenJieResultPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhu::FenJieResultPopWindow";

    explicit FenJieResultPopWindow(runtime::Ref<net::data::player::EquipSmeltRes> res);
    std::string className() const override { return NAME; }

    static std::string resultText(const net::data::player::EquipSmeltRes& res);
    const components::layout::Handle<engine::text::TextField>& textField() const { return _text; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _btnOk; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void onTrigger();

private:
    static const components::layout::Row<FenJieResultPopWindow> kLayout[];

    runtime::Ref<net::data::player::EquipSmeltRes> _res;
    components::layout::Handle<engine::text::TextField> _text;
    components::layout::Handle<components::VQButton> _btnOk;
};

}
