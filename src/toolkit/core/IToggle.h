#pragma once

#include "toolkit/core/IToolkitControl.h"

namespace toolkit::core {

// A control that can be selected; it dispatches a non-bubbling "change" whenever
// isSelected changes.
class IToggle : public virtual IToolkitControl {
public:
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool value) = 0;
};

}
