/*
 * Replaces the inherited tap handling with a CHANGE event that carries the raw list index, without
 * tappedPosition()'s adjustment.
 */
#include "lumo/ui/components/listRender/OtherHeadListRender.h"

#include "engine/events/Event.h"

namespace lumo::ui::components::listRender {

void OtherHeadListRender::onTouch(engine::events::TouchEvent&)
{
    runtime::Value change = runtime::Value::newObject();
    change.set("index", _index);
    dispatchEventWith(engine::events::Event::CHANGE, false, change);
}

}
