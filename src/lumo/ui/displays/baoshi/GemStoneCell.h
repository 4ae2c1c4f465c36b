#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace lumo::ui::displays::baoshi {

// The square gem cell: a sealed background for a locked slot, the colour of the gem's
// attribute (black for no gem) and, for a gem of the ten-level kinds, its picture.
class GemStoneCell : public toolkit::core::ToolkitControl {
public:
    GemStoneCell(int32_t itemid, int32_t poolid, bool locked);
    std::string className() const override { return "lumo.ui.displays.baoshi::GemStoneCell"; }

    // The background of an attribute key; black for one without a colour.
    static std::string getAttrType(const std::string& attr);

    const components::layout::Handle<engine::display::Image>& background() const { return _cellBg; }
    bool hasPicture() const { return _icon != nullptr; }

private:
    static const components::layout::Row<GemStoneCell> kLayout[];

    std::string backgroundName() const;

    int32_t _itemid;
    int32_t _poolid;
    bool _locked;
    components::layout::Handle<engine::display::Image> _cellBg;
    components::layout::Handle<lumo::common::image::RIStoneIcon> _icon;
};

}
