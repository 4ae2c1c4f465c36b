#pragma once

#include "toolkit/core/IToggle.h"

namespace toolkit::core {

class ToggleGroup;

// A toggle that knows its group; the group sets and clears it.
class IGroupedToggle : public virtual IToggle {
public:
    virtual ToggleGroup* toggleGroup() const = 0;
    virtual void setToggleGroup(ToggleGroup* value) = 0;
};

}
