#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::chongzhi {

// Pays a recharge offer out of the platform-coin balance: the account, the balance, the
// product and its price, confirm and cancel.
class ChongZhiPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiPage";
    static constexpr const char* ATLAS = "ui_chongzhi_sure";

    ChongZhiPage(int32_t value, int32_t zengsong) : UIWindow(-1), _count(value), _zengsong(zengsong) {}
    std::string className() const override { return NAME; }

    int32_t value() const { return _count; }
    int32_t zengsong() const { return _zengsong; }
    double width() override;
    double height() override;
    void initUI() override;

    void okHandler();
    void cancelHandler();

    components::layout::Handle<engine::text::TextField> _accountTxt, _balanceTxt, _priceTxt;
    components::layout::Handle<engine::display::DisplayObject> _okBtn, _cancelBtn;

protected:
    void initialize() override;

private:
    int32_t _count;
    int32_t _zengsong;
};

}
