#pragma once

#include <cstdint>

#include "runtime/Value.h"
#include "toolkit/core/IToggle.h"
#include "toolkit/Forward.h"

namespace toolkit::controls::renderers {

// What a list asks of its renderers. A renderer passes from item to item as the list
// scrolls and keeps no per-item state beyond `data`. It dispatches "change" when a touch
// changes isSelected (and nothing when assigned its current value), and "resize" when its
// size changes.
class IListItemRenderer : public virtual core::IToggle {
public:
    virtual const runtime::Value& data() const = 0;
    virtual void setData(const runtime::Value& value) = 0;
    virtual int32_t index() const = 0;
    virtual void setIndex(int32_t value) = 0;
    // The list that shows the renderer; a back reference the list clears.
    virtual List* owner() const = 0;
    virtual void setOwner(List* value) = 0;
};

}
