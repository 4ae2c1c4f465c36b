#pragma once

#include <cstdint>
#include <functional>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/TapTracker.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// What the cells of the header strips share: the descriptor, the strip's atlas and pool, the
// frame that alone takes touches, and a tap judged on sideways distance at release (the row
// scrolling in between drops it). A cell without a frame takes no touch.
class HeaderCellBase : public common::layerScrollController::LayerElementBase {
public:
    std::string className() const override { return "lumo.ui.components::HeaderCellBase"; }

    // Set by the strip: called with the cell on a tap.
    std::function<void(HeaderCellBase&)> touchFun;
    // The cell's position in its strip.
    int32_t index = 0;

    bool selected() const { return _selected; }
    virtual void setSelected(bool value) = 0;
    const runtime::Value& data() const { return _data; }
    const runtime::Ref<engine::display::Image>& frame() const { return _bg; }

    void setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value) override;
    virtual void onTouchHandler(engine::events::TouchEvent& event);
    void dispose() override;

protected:
    HeaderCellBase(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid);
    // The frame takes the touches from here on.
    void listenOnFrame();
    // Pieces still outside a layer (the cell never joined a strip) are the cell's to dispose.
    static void dropPiece(runtime::Ref<engine::display::DisplayObject> piece);
    // A cell's dispose: those of its pieces still outside a layer go, then the base's dispose
    // runs, then the cell forgets them.
    template <class... Pieces>
    void disposeWith(Pieces&... pieces)
    {
        if (!layerScrollContainer())
            (dropPiece(pieces), ...);
        HeaderCellBase::dispose();
        ((pieces = nullptr), ...);
    }

    runtime::Ref<engine::display::Image> _bg;
    runtime::Value _data;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _selected = false;
    int32_t _poolid;

private:
    TapTracker _tap { TapTracker::HEADER_CELL };
};

}
