#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::pop {

// The success of a gift code, with a button to the bag.
class CDKeyResult : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CDKeyResult";
    static constexpr const char* MESSAGE = "船长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看";

    CDKeyResult();
    std::string className() const override { return NAME; }

    const components::layout::Handle<components::VQButton>& viewButton() const { return _viewBtn; }
    const components::layout::Handle<engine::text::TextField>& textField() const { return _text; }

protected:
    void configUI() override;
    virtual void onView();

private:
    static const components::layout::Row<CDKeyResult> kLayout[];

    components::layout::Handle<engine::text::TextField> _text;
    components::layout::Handle<components::VQButton> _viewBtn;
};

}
