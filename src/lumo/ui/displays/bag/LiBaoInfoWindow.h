#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::bag {

// What a gift pack, or a claim, gave: one row per item.
class LiBaoInfoWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::LiBaoInfoWindow";
    LiBaoInfoWindow(runtime::Value items, std::string winType = "bag")
        : _items(std::move(items))
        , _winType(std::move(winType))
    {
    }
    std::string className() const override { return NAME; }

    // Runs once as the window closes: a claim that goes on afterwards (a trial prize).
    std::function<void()> sureFun;
    void closeWindow() override
    {
        auto fun = std::move(sureFun);
        sureFun = nullptr;
        VQPopupWindow::closeWindow();
        if (fun)
            fun();
    }

    const runtime::Value& items() const { return _items; }
    const std::string& winType() const { return _winType; }

private:
    runtime::Value _items;
    std::string _winType;
};

}
