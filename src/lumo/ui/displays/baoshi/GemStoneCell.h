#pragma once

#include <cstdint>
#include <string>

#include "toolkit/core/ToolkitControl.h"

namespace engine::display {
class Image;
}
namespace lumo::common::image {
class RIStoneIcon;
}

namespace lumo::ui::displays::baoshi {

// The square gem cell: a sealed background for a locked slot, the colour of the gem's
// attribute (black for no gem) and, for a gem of the ten-level kinds, its picture.
class GemStoneCell : public toolkit::core::ToolkitControl {
public:
    GemStoneCell(int32_t itemid, int32_t poolid, bool locked);
    std::string className() const override { return "lumo.ui.displays.baoshi::GemStoneCell"; }

    // The background of an attribute key; black for one without a colour.
    static std::string getAttrType(const std::string& attr);
    void dispose() override;

    const runtime::Ref<engine::display::Image>& background() const { return _cellBg; }
    bool hasPicture() const { return _icon != nullptr; }

private:
    void showStoneIcon();
    void setBackground(const std::string& name);

    int32_t _itemid;
    int32_t _poolid;
    runtime::Ref<engine::display::Image> _cellBg;
    runtime::Ref<lumo::common::image::RIStoneIcon> _icon;
};

}
