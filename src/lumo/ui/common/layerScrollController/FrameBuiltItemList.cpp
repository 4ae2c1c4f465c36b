/*
 * Reads the item array once at initialisation and starts the frame-by-frame build with its length,
 * then lets go of the items and the atlas on disposal.
 */
#include "lumo/ui/common/layerScrollController/FrameBuiltItemList.h"

#include <utility>

#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::common::layerScrollController {

FrameBuiltItemList::FrameBuiltItemList(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

void FrameBuiltItemList::initialize()
{
    FrameBuiltLayerList::initialize();
    scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _items = items();
    // The items must be stored first, since the build is told only their number.
    startBuild(static_cast<int32_t>(_items.size()));
}

void FrameBuiltItemList::dispose()
{
    _items.clear();
    _atlas = nullptr;
    FrameBuiltLayerList::dispose();
}

}
