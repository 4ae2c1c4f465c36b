#include "lumo/ui/displays/pop/NoticePopWindow.h"

#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"

namespace lumo::ui::displays::pop {

using common::Loading;
using common::VQPopUpManager;

NoticePopWindow::NoticePopWindow(std::string title, std::string desc, std::function<void()> onOk, int32_t type)
    : _title(std::move(title)), _desc(std::move(desc)), _onOk(std::move(onOk)), _type(type)
{
    Loading::hideLoading();
}

runtime::Ref<NoticePopWindow> NoticePopWindow::show(const std::string& desc, std::function<void()> onOk)
{
    if (auto last = _shown.lock())
        last->closeWindow();
    auto window = runtime::make<NoticePopWindow>("", desc, std::move(onOk), 999);
    _shown = window;
    VQPopUpManager::addPopUp(window, true);
    return window;
}

void NoticePopWindow::clickOk()
{
    if (_type == -1)
        return;
    auto self = selfRef();
    if (_onOk) {
        auto onOk = _onOk;
        onOk();
    }
    if (_type == 0) {
        closeWindow();
    } else if (_type == 999) {
        closeWindow();
        if (_shown.lock().get() == this)
            _shown.reset();
    }
}

void NoticePopWindow::clickCancel()
{
    if (hasCancelButton())
        closeWindow();
}

void NoticePopWindow::clickClose()
{
    if (hasCloseButton())
        closeWindow();
}

void NoticePopWindow::closeWindow()
{
    if (_disposed)
        return;
    auto self = selfRef();
    VQPopUpManager::removePopUp(this, true);
    if (!_disposed)
        dispose();
    if (_desc != EXIT_GAME_MESSAGE)
        VQPopUpManager::popDelay();
}

void NoticePopWindow::dispose()
{
    _disposed = true;
    SmallPopupWindow::dispose();
}

}
