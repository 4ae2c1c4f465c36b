/*
 * Picks finished touches out of touch events: ended looks for one on a given target or on the
 * whole stage, while tapped accepts a single finger on the listener's own element.
 */
#include "lumo/ui/components/TouchGate.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"

namespace lumo::ui::components {

using engine::events::TouchPhase;

engine::events::Touch* TouchGate::ended(engine::events::TouchEvent& event, const engine::display::DisplayObject* target)
{
    if (!target) {
        auto* current = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
        target = current ? current->stage() : nullptr;
    }
    return target ? event.getTouch(target, TouchPhase::ENDED) : nullptr;
}

engine::display::DisplayObject* TouchGate::tapped(engine::events::TouchEvent& event)
{
    auto* element = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    // Touches of every phase are counted, so lifting one of two fingers on the element is no tap.
    if (!element || event.getTouches(element).size() != 1 || !event.getTouch(element, TouchPhase::ENDED))
        return nullptr;
    // Reached only for a tap; other events travel on to the ancestors.
    event.stopPropagation();
    return element;
}

}
