#pragma once

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// Too little gold, for a player who has recharged before: pay opens the recharge window.
class YuanBaoNoticeWindow : public components::PromptWindow<components::SmallPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::YuanBaoNoticeWindow";
    static constexpr const char* MESSAGE = "船长，您的元宝不足，通过充值可获得元宝。";

    explicit YuanBaoNoticeWindow(bool flag = false) : PromptWindow(flag) {}
    std::string className() const override { return NAME; }

protected:
    void configUI() override;
    virtual void onPay();

private:
    static const components::layout::Row<YuanBaoNoticeWindow> kLayout[];
};

}
