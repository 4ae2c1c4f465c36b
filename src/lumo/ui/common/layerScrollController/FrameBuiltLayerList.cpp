/*
 * Spreads building over frames: startBuild subscribes to ENTER_FRAME, each event makes one
 * element, and the event that reaches the count unsubscribes, then freezes the layers and sets the
 * height.
 */
#include "lumo/ui/common/layerScrollController/FrameBuiltLayerList.h"

#include "engine/events/Event.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"

namespace lumo::ui::common::layerScrollController {

void FrameBuiltLayerList::startBuild(int32_t count)
{
    // Ends a build still running, so that its listener is gone before a new one is added.
    stopBuild();
    _drawIndex = 0;
    _count = count;
    if (count <= 0)
        return;
    _building = true;
    addEventListener(engine::events::Event::ENTER_FRAME, runtime::listener(this, &FrameBuiltLayerList::enterFramehandler));
}

void FrameBuiltLayerList::enterFramehandler(engine::events::Event&)
{
    if (!_building || _drawIndex >= _count)
        return;
    if (auto element = buildElement(_drawIndex))
        addElement(element);
    // Advances even when buildElement gave null: a left-out element still uses up its index and
    // its frame.
    ++_drawIndex;
    if (_drawIndex < _count)
        return;
    stopBuild();
    unTouchableAllLayer();
    flattenAllLayersExcept({ TEXT_LAYER });
    setHeight(lumo::common::Constants::MainBoardHeight() - y() - bottomGap());
}

void FrameBuiltLayerList::stopBuild()
{
    if (!_building)
        return;
    _building = false;
    removeEventListener(engine::events::Event::ENTER_FRAME, runtime::listener(this, &FrameBuiltLayerList::enterFramehandler));
}

void FrameBuiltLayerList::dispose()
{
    stopBuild();
    _drawIndex = 0;
    _count = 0;
    LayerScrollContainer::dispose();
}

}
