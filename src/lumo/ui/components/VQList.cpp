/*
 * Adds selection flags, renderer access and end-to-end scrolling to the toolkit list. Selection
 * lives in two separate places: setChildSelect writes into the data item, while setSelected and
 * isSelected use a dictionary keyed by the index as text, and neither updates the other. The
 * scroll methods set a position and then draw at once if the scroller exists.
 */
#include "lumo/ui/components/VQList.h"

#include "lumo/common/Debug.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

using lumo::common::Debug;
using runtime::Value;

void VQList::setParam(const Value& value)
{
    _param = value;
    auto properties = scrollerProperties();
    properties->setProperty("elasticSnapDuration", Value(1));
    properties->setProperty("pageThrowDuration", Value(1));
}

void VQList::childrenFlatten()
{
    auto* port = viewPort();
    if (!port)
        return;
    for (int32_t i = 0; i < port->numChildren(); ++i) {
        // Children that are not toolkit controls are skipped.
        if (auto control = std::dynamic_pointer_cast<toolkit::core::ToolkitControl>(port->getChildAt(i)))
            control->flatten();
    }
}

runtime::Ref<engine::display::DisplayObject> VQList::getRenderByIndex(int32_t index)
{
    auto* port = viewPort();
    if (!port || index < 0 || index >= port->numChildren())
        return nullptr;
    return port->getChildAt(index);
}

void VQList::setChildSelect(int32_t index, bool value)
{
    const auto& provider = dataProvider();
    if (!provider || index < 0 || index >= provider->length())
        return;
    Value item = provider->getItemAt(index);
    // A plain object takes the flag even if it had none; a class instance takes it only if it
    // already has that property, and other items stay untouched. The provider is not told of the
    // change here.
    if (item.isObject())
        item.set("selected", Value(value));
    else if (auto instance = item.isInstance() ? item.instance() : nullptr; instance && instance->hasProperty("selected"))
        instance->setProperty("selected", Value(value));
}

bool VQList::isSelected(int32_t index)
{
    const std::string key = std::to_string(index);
    // An index that was never set reads as false and is not added to the dictionary.
    if (_mutiSelectDic.has(key)) {
        bool value = _mutiSelectDic[key].toBoolean();
        Debug::qeTrace("---index:" + key + " value:" + (value ? "true" : "false"));
        return value;
    }
    Debug::qeTrace("---index:" + key + " value--:false");
    return false;
}

void VQList::setSelected(int32_t index, bool value)
{
    const std::string key = std::to_string(index);
    // The flag belongs to the position, not to the item, so it does not move along when items are
    // inserted or reordered.
    _mutiSelectDic.set(key, Value(value));
    Debug::qeTrace("---index:" + key + " value:" + (value ? "true" : "false"));
}

void VQList::redrawNow()
{
    // Before its initialisation the list has nothing to draw; the position is kept for it.
    if (scrollerControl())
        draw();
}

void VQList::srollToTop()
{
    setHorizontalScrollPosition(0);
    redrawNow();
}

void VQList::srollToBottom()
{
    setHorizontalScrollPosition(maxHorizontalScrollPosition());
    redrawNow();
}

double VQList::scrollerDelayMoveDuration() const
{
    return scrollerControl() ? scrollerControl()->scrollerDelayMoveDuration() : 0;
}

void VQList::setScrollerDelayMoveDuration(double value)
{
    if (scrollerControl())
        scrollerControl()->setScrollerDelayMoveDuration(value);
}

void VQList::dispose()
{
    _param = Value::null();
    // Done before List::dispose, while the viewport can still be reached. Each renderer is
    // detached without disposal and then disposed through the held reference; position 0 is right
    // each time because the rest move down.
    if (auto* port = viewPort()) {
        while (port->numChildren() > 0) {
            auto child = port->removeChildAt(0, false);
            if (child)
                child->dispose();
        }
    }
    _mutiSelectDic = Value::null();
    List::dispose();
}

}
