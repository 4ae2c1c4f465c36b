#pragma once

#include "lumo/ui/components/SmallPopupWindow.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::displays::pop {

// Too little gold, for a player who has recharged before: pay opens the recharge window.
class YuanBaoNoticeWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::YuanBaoNoticeWindow";
    static constexpr const char* MESSAGE = "船长，您的元宝不足，通过充值可获得元宝。";

    explicit YuanBaoNoticeWindow(bool flag = false) : SmallPopupWindow(flag) {}
    std::string className() const override { return NAME; }

    void dispose() override;
    bool isDisposed() const { return !_btnExit; }

    const runtime::Ref<components::VQButton>& payButton() const { return _btnPay; }
    const runtime::Ref<components::VQButton>& cancelButton() const { return _btnExit; }
    const runtime::Ref<engine::text::TextField>& descField() const { return _desc; }

protected:
    void configUI() override;
    void onTrigger(engine::events::Event& event);

private:
    runtime::Ref<components::VQButton> _btnExit;
    runtime::Ref<components::VQButton> _btnPay;
    runtime::Ref<engine::text::TextField> _desc;
};

}
