#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::bag {

// The details of one item: {itemData}.
class ItemInfoWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::ItemInfoWindow";
    ItemInfoWindow(runtime::Value data, std::string title = "物品信息", bool flag = false)
        : _data(std::move(data))
        , _title(std::move(title))
        , _flag(flag)
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& data() const { return _data; }
    const std::string& title() const { return _title; }
    bool flag() const { return _flag; }

private:
    runtime::Value _data;
    std::string _title;
    bool _flag;
};

}
