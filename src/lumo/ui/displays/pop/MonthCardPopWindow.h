#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::displays::pop {

// How much more to recharge for the month card; pay opens the recharge window.
class MonthCardPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::MonthCardPopWindow";

    // `data` is the month-card record (its `consume`: gold recharged so far), `type` the
    // card's value in yuan, `need` the gold still to recharge.
    MonthCardPopWindow(runtime::Value data, int32_t type, int32_t need);
    std::string className() const override { return NAME; }

    void dispose() override;

    const runtime::Ref<components::VQButton>& payButton() const { return _okBtn; }
    const runtime::Ref<components::VQButton>& exitButton() const { return _exitBtn; }
    const runtime::Ref<engine::text::TextField>& descField() const { return _desc; }

protected:
    void configUI() override;
    void onTrigger(engine::events::Event& event);

private:
    runtime::Ref<engine::text::TextField> _desc;
    runtime::Ref<components::VQButton> _okBtn;
    runtime::Ref<components::VQButton> _exitBtn;
    runtime::Value _data;
    int32_t _type;
    int32_t _need;
};

}
