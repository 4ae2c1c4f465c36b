#include "lumo/ui/components/listRender/ButtomListRender.h"

#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"

namespace lumo::ui::components::listRender {

double ButtomListRender::width()
{
    return lumo::common::Constants::StageWidth() / 6.0;
}

double ButtomListRender::height()
{
    return lumo::common::VQUtil::uiscaleNum(87);
}

void ButtomListRender::setData(const runtime::Value& value)
{
    auto item = value.as<bottomMenu::BtnBottomMenuItem>();
    if (_dis && item && item->index() == _dis->index())
        return;
    if (_dis && _dis->parent() == this)
        _dis->removeFromParent(false);
    _data = value;
    _dis = item;
    // Adding it here takes it out of the renderer that showed it before.
    if (_dis)
        addChild(_dis);
}

void ButtomListRender::dispose()
{
    // The button goes back to the menu untouched: only the renderer is released.
    if (_dis && _dis->parent() == this)
        _dis->removeFromParent(false);
    _dis = nullptr;
    VQListRender::dispose();
}

}
