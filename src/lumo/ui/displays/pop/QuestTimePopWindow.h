#pragma once

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// A mission's challenges for the day are used up: from VIP 3 the count may be reset for gold,
// below it the recharge window is offered.
class QuestTimePopWindow : public components::PromptWindow<components::SmallPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::QuestTimePopWindow";
    static constexpr int32_t RESET_VIP = 3;

    // `data` is the campaign mission record (`challengeTimes`, `refreshCount`, `chapter`, `id`).
    explicit QuestTimePopWindow(runtime::Value data);
    std::string className() const override { return NAME; }

protected:
    void configUI() override;
    virtual void onOk();
    virtual void onExit();

private:
    static const components::layout::Row<QuestTimePopWindow> kLayout[];

    runtime::Value _data;
};

}
