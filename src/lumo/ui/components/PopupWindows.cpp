#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::components {

using common::Loading;
using common::VQPopUpManager;

void VQPopupWindow::initUI()
{
    Loading::hideLoading();
}

void VQPopupWindow::closeWindow()
{
    auto self = selfRef();
    VQPopUpManager::removePopUp(this, true);
    Loading::hideLoading();
    VQPopUpManager::popDelay();
}

void SmallPopupWindow::initUI()
{
    Loading::hideLoading();
}

void SmallPopupWindow::closeWindow()
{
    auto self = selfRef();
    VQPopUpManager::removePopUp(this, true);
    VQPopUpManager::popDelay();
}

}
