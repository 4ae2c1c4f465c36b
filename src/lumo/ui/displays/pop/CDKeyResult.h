#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::displays::pop {

// The success of a gift code, with a button to the bag.
class CDKeyResult : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CDKeyResult";
    static constexpr const char* MESSAGE = "船长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看";

    CDKeyResult();
    std::string className() const override { return NAME; }

    void dispose() override;
    const runtime::Ref<components::VQButton>& viewButton() const { return _viewBtn; }
    const runtime::Ref<engine::text::TextField>& textField() const { return _text; }

protected:
    void configUI() override;
    void onTrigger(engine::events::Event& event);

private:
    runtime::Ref<engine::text::TextField> _text;
    runtime::Ref<components::VQButton> _viewBtn;
};

}
