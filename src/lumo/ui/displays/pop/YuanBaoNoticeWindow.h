#pragma once

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::pop {

// Too little gold, for a player who has recharged before: pay opens the recharge window.
class YuanBaoNoticeWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::YuanBaoNoticeWindow";
    static constexpr const char* MESSAGE = "船长，您的元宝不足，通过充值可获得元宝。";

    explicit YuanBaoNoticeWindow(bool flag = false) : SmallPopupWindow(flag) {}
    std::string className() const override { return NAME; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& payButton() const { return _btnPay; }
    const Handle<components::VQButton>& cancelButton() const { return _btnExit; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }

protected:
    void configUI() override;
    virtual void onPay();

private:
    static const components::layout::Row<YuanBaoNoticeWindow> kLayout[];

    Handle<components::VQButton> _btnExit;
    Handle<components::VQButton> _btnPay;
    Handle<engine::text::TextField> _desc;
};

}
