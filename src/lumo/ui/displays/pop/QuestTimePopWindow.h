#pragma once

#include "lumo/ui/components/SmallPopupWindow.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::displays::pop {

// A mission's challenges for the day are used up: from VIP 3 the count may be reset for gold,
// below it the recharge window is offered.
class QuestTimePopWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::QuestTimePopWindow";
    static constexpr int32_t RESET_VIP = 3;

    // `data` is the campaign mission record (`challengeTimes`, `refreshCount`, `chapter`, `id`).
    explicit QuestTimePopWindow(runtime::Value data);
    std::string className() const override { return NAME; }

    void dispose() override;

    const runtime::Ref<components::VQButton>& okButton() const { return _okBtn; }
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
};

}
