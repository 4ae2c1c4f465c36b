#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime::display {

// A display object that may receive pointer and focus events.
class InteractiveObject : public DisplayObject {
public:
    std::string className() const override { return "runtime.display::InteractiveObject"; }

    bool mouseEnabled() const { return mMouseEnabled; }
    void setMouseEnabled(bool value) { mMouseEnabled = value; }

private:
    bool mMouseEnabled = true;
};

}
