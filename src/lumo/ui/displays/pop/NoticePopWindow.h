#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/SmallPopupWindow.h"

namespace lumo::ui::displays::pop {

// The generic notice and confirm dialog. What its buttons do depends on its type:
//   0     cancel and OK; OK calls onOk then closes, cancel closes
//   1     OK and the window's close button; OK calls onOk and stays
//   2     OK only, message centred vertically; OK calls onOk and stays
//   999   OK only; OK calls onOk, closes and frees the slot of show()
//   -1    no buttons; code closes it
//   other OK only; OK calls onOk and stays
class NoticePopWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::NoticePopWindow";
    // Closing a dialog with this message does not show the next parked dialog.
    static constexpr const char* EXIT_GAME_MESSAGE = "要退出游戏吗？";

    NoticePopWindow(std::string title, std::string desc, std::function<void()> onOk = {}, int32_t type = 0);

    std::string className() const override { return NAME; }

    // Closes the dialog show() opened last and opens a new one with no title and type 999.
    static runtime::Ref<NoticePopWindow> show(const std::string& desc, std::function<void()> onOk = {});

    bool hasOkButton() const { return _type != -1; }
    bool hasCancelButton() const { return _type == 0; }
    bool hasCloseButton() const { return _type == 1; }
    bool messageCentred() const { return _type == 2; }

    virtual void clickOk();
    virtual void clickCancel();
    virtual void clickClose();
    void closeWindow() override;
    void dispose() override;
    bool isDisposed() const { return _disposed; }

    const std::string& title() const { return _title; }
    const std::string& desc() const { return _desc; }
    int32_t type() const { return _type; }

protected:
    std::string _title;
    std::string _desc;
    std::function<void()> _onOk;
    int32_t _type;
    bool _disposed = false;

private:
    static inline runtime::WeakRef<NoticePopWindow> _shown;
};

// The same dialog with its second layout.
class NoticePopWindow2 : public NoticePopWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::NoticePopWindow2";
    using NoticePopWindow::NoticePopWindow;
    std::string className() const override { return NAME; }
};

}
