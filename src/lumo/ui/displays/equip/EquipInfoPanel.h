#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::net::data::player {
class EquipData;
}

namespace lumo::ui::displays::equip {

// The details of one piece of equipment.
class EquipInfoPanel : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipInfoPanel";
    EquipInfoPanel(runtime::Ref<net::data::player::EquipData> item, int32_t mode = 0, std::string title = {})
        : _item(std::move(item))
        , _mode(mode)
        , _titleText(std::move(title))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Ref<net::data::player::EquipData>& item() const { return _item; }
    int32_t mode() const { return _mode; }
    const std::string& titleText() const { return _titleText; }

private:
    runtime::Ref<net::data::player::EquipData> _item;
    int32_t _mode;
    std::string _titleText;
};

}
