#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop {

// A mission's random find of the coaching kind, or a soul.
class RandomResPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::RandomResPopWindow";
    explicit RandomResPopWindow(runtime::Value event) : _event(std::move(event)) {}
    std::string className() const override { return NAME; }

    const runtime::Value& event() const { return _event; }

private:
    runtime::Value _event;
};

}
