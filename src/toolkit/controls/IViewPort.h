#pragma once

#include "toolkit/core/IToolkitControl.h"

namespace toolkit::controls {

// The content a scroller shows through its window. The scroller writes the visible size and
// its bounds and the scroll positions before it validates the view port, then reads the
// view port's width and height as the content size.
class IViewPort : public virtual core::IToolkitControl {
public:
    virtual double visibleWidth() = 0;
    virtual void setVisibleWidth(double value) = 0;
    virtual double minVisibleWidth() const = 0;
    virtual void setMinVisibleWidth(double value) = 0;
    virtual double maxVisibleWidth() const = 0;
    virtual void setMaxVisibleWidth(double value) = 0;
    virtual double visibleHeight() = 0;
    virtual void setVisibleHeight(double value) = 0;
    virtual double minVisibleHeight() const = 0;
    virtual void setMinVisibleHeight(double value) = 0;
    virtual double maxVisibleHeight() const = 0;
    virtual void setMaxVisibleHeight(double value) = 0;
    virtual double horizontalScrollPosition() const = 0;
    virtual void setHorizontalScrollPosition(double value) = 0;
    virtual double verticalScrollPosition() const = 0;
    virtual void setVerticalScrollPosition(double value) = 0;
    virtual double horizontalScrollStep() const = 0;
    virtual double verticalScrollStep() const = 0;
};

}
