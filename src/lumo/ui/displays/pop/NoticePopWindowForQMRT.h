#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::pop {

// The third notice dialog: cancel closes; OK calls onOk and closes when sureCloseWin is set.
class NoticePopWindowForQMRT : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::NoticePopWindowForQMRT";

    NoticePopWindowForQMRT(std::string title, std::string desc, std::function<void()> onOk = {}, int32_t type = 0,
        bool sureCloseWin = true)
        : _title(std::move(title)), _desc(std::move(desc)), _onOk(std::move(onOk)), _type(type), _sureCloseWin(sureCloseWin)
    {
    }

    std::string className() const override { return NAME; }

    void clickOk()
    {
        auto self = selfRef();
        if (_onOk) {
            auto onOk = _onOk;
            onOk();
        }
        if (_sureCloseWin)
            closeWindow();
    }
    void clickCancel() { closeWindow(); }

    const std::string& desc() const { return _desc; }
    int32_t type() const { return _type; }

private:
    std::string _title;
    std::string _desc;
    std::function<void()> _onOk;
    int32_t _type;
    bool _sureCloseWin;
};

}
