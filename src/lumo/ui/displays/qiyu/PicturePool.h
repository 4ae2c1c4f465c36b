#pragma once

#include <cstdint>

#include "lumo/ui/components/PageBag.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

// The texture pool of a control's pictures, made from the control's bag, which releases it
// with the control.
class PicturePool {
public:
    // -1 until made.
    int32_t poolid() const { return _poolid; }

protected:
    // `loaded` runs whenever pictures of the pool come in.
    void makePool(components::PageBag& bag, const runtime::Listener& loaded = {}) { _poolid = bag.pool(loaded); }
    // Draws from the pool of the control that made it, which releases it.
    void sharePool(int32_t id) { _poolid = id; }

private:
    int32_t _poolid = -1;
};

}
