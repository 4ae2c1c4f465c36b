#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::pop {

// The gold-shortage prompt offering a recharge, for players who have recharged before.
class YuanBaoNoticeWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::YuanBaoNoticeWindow";

    explicit YuanBaoNoticeWindow(bool flag = false) : _flag(flag) {}

    std::string className() const override { return NAME; }

private:
    bool _flag;
};

}
