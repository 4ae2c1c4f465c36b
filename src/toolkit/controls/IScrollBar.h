#pragma once

#include "toolkit/core/IToolkitControl.h"

namespace toolkit::controls {

// A scroller's bar: the scroller sets the range, value, step and page, and reads the value
// when the bar dispatches "change".
class IScrollBar : public virtual core::IToolkitControl {
public:
    virtual double minimum() const = 0;
    virtual void setMinimum(double value) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double value) = 0;
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    virtual double step() const = 0;
    virtual void setStep(double value) = 0;
    virtual double page() const = 0;
    virtual void setPage(double value) = 0;
};

}
