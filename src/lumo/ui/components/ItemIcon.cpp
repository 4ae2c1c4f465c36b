/*
 * Chooses a data table from the second digit of the item id and, if that table holds the id,
 * passes a background, a frame and the item's picture to VQCell through setData.
 */
#include "lumo/ui/components/ItemIcon.h"

#include <string>

#include "engine/display/Image.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

using runtime::Value;

ItemIcon::ItemIcon(int32_t itemId, int32_t poolId)
{
    std::string digits = std::to_string(itemId);
    // Id 15002 has '5' second and is looked up in TeShu, 14002 in FuZhu. The size test covers
    // one-digit ids, which get no table.
    const char* table = digits.size() > 1 && digits[1] == '5' ? "TeShu" : digits.size() > 1 && digits[1] == '4' ? "FuZhu" : nullptr;
    if (!table || lumo::common::dat::DatTool::getDatObj(table, Value(itemId)).isNullish())
        return;
    Value data = Value::newObject();
    if (auto bg = layout::image(GameUI::atlas_icon, "head_5", true))
        data.set("bg", Value(bg));
    if (auto front = layout::image(GameUI::atlas_icon, "icon_item", true))
        data.set("front", Value(front));
    data.set("icon", Value(lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(itemId, poolId)));
    setData(data);
}

double ItemIcon::width() { return 105 * scaleX(); }

// Uses scaleX like the width, so the reported size is square.
double ItemIcon::height() { return 105 * scaleX(); }

}
