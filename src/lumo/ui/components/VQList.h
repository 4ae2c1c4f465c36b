#pragma once

#include <cstdint>
#include <string>

#include "runtime/Value.h"
#include "toolkit/controls/List.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The game's list: a selection flag per index, a free parameter, renderer access by index,
// flattening of every renderer, scrolling to either end of a horizontal strip, and the
// scroller's horizontal dead zone.
class VQList : public toolkit::controls::List {
public:
    VQList() = default;

    std::string className() const override { return "lumo.ui.components::VQList"; }

    const runtime::Value& param() const { return _param; }
    // Also makes snapping and page throws take one second.
    void setParam(const runtime::Value& value);
    // Pages call it once the renderers' images are in.
    void childrenFlatten();
    // The renderer at that display position; null outside 0 .. count - 1.
    runtime::Ref<engine::display::DisplayObject> getRenderByIndex(int32_t index);
    // Sets "selected" of the data item at the index.
    void setChildSelect(int32_t index, bool value);
    bool isSelected(int32_t index);
    void setSelected(int32_t index, bool value);
    void srollToBottom();
    void srollToTop();
    // The container of the item renderers.
    toolkit::controls::ListDataViewPort* items() const { return viewPort(); }
    // The horizontal dead zone in pixels a touch travels before the content follows; read and
    // kept only once the list has its scroller.
    double scrollerDelayMoveDuration() const;
    void setScrollerDelayMoveDuration(double value);
    void dispose() override;

    // An atlas the list's owner keeps for its renderers.
    runtime::Ref<engine::textures::TextureAtlas> atlas;

private:
    void redrawNow();

    runtime::Value _mutiSelectDic = runtime::Value::newObject();
    runtime::Value _param = runtime::Value::null();
};

}
