#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::qiyu {

// The trial ranking pop-up; it shows the ranking records the trial manager hands it.
class XueZhanRankWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanRankWindow";
    std::string className() const override { return NAME; }

    XueZhanRankWindow() : VQPopupWindow(true) {}

    void setData(const std::string&, const runtime::Value& data) override { paiHang = data; }
    // Closing goes through the trial manager, which keeps the one open ranking window.
    void closeWindow() override;

    runtime::Value paiHang;
};

}
