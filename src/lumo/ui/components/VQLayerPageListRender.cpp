/*
 * Lets the list build and strip a page cell repeatedly, with one flag turning repeat calls into
 * no-ops, and hands the cell's container to the base class to follow.
 */
#include "lumo/ui/components/VQLayerPageListRender.h"

#include "lumo/common/Debug.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::components {

using lumo::common::Debug;

VQLayerPageListRender::VQLayerPageListRender(bool canTouch) : ScrolledRowControl(canTouch, TapTracker::PAGE_CELL)
{
}

void VQLayerPageListRender::createUIWidthData()
{
    if (_isCreate)
        return;
    Debug::qeTrace("创建" + std::to_string(_index), Debug::NORMAL_LEVEL);
    // Set before initUI runs, so a nested call during the build returns at once.
    _isCreate = true;
    initUI();
    flushPendingData();
}

void VQLayerPageListRender::removeDisExceptData()
{
    if (!_isCreate)
        return;
    Debug::qeTrace("移除" + std::to_string(_index), Debug::NORMAL_LEVEL);
    _isCreate = false;
}

toolkit::controls::ScrollContainer* VQLayerPageListRender::owner() const
{
    return followedOwner<toolkit::controls::ScrollContainer>();
}

void VQLayerPageListRender::setOwner(toolkit::controls::ScrollContainer* value)
{
    followOwner(value);
}

}
