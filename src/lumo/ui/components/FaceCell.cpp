/*
 * Hands VQCell its two parts, the head background and a face picture made for the face id and the
 * pool.
 */
#include "lumo/ui/components/FaceCell.h"

#include "engine/display/Image.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

using runtime::Value;

FaceCell::FaceCell(int32_t faceId, int32_t poolId)
{
    Value data = Value::newObject();
    // Without the image the key is left out and the cell gets the icon alone.
    if (auto bg = layout::image(GameUI::atlas_head, "head_bg"))
        data.set("bg", Value(bg));
    data.set("icon", Value(lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceIcon>(faceId, poolId)));
    setData(data);
}

}
