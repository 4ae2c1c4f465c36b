#pragma once

#include "lumo/ui/common/layerScrollController/FrameBuiltLayerList.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::common::layerScrollController {

// A frame-built column of a list of items drawn from one atlas: the items are read once, when
// the list goes on the stage, and it scrolls vertically only.
class FrameBuiltItemList : public FrameBuiltLayerList {
public:
    explicit FrameBuiltItemList(runtime::Ref<engine::textures::TextureAtlas> atlas);

    void dispose() override;

protected:
    void initialize() override;
    // The items to show, in order.
    virtual runtime::ValueArray items() const = 0;

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::ValueArray _items;
};

}
