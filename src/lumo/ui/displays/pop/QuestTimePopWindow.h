#pragma once

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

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

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& okButton() const { return _okBtn; }
    const Handle<components::VQButton>& exitButton() const { return _exitBtn; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }

protected:
    void configUI() override;
    virtual void onOk();
    virtual void onExit();

private:
    static const components::layout::Row<QuestTimePopWindow> kLayout[];

    Handle<engine::text::TextField> _desc;
    Handle<components::VQButton> _okBtn;
    Handle<components::VQButton> _exitBtn;
    runtime::Value _data;
};

}
