#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// The notice dialog in the taller window, its message box as high as the text needs. Ok
// calls back and closes when sureCloseWin is set, whatever the type.
class NoticePopWindowForQMRT : public components::PromptWindow<components::VQPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::NoticePopWindowForQMRT";
    // Closing a dialog with this message does not show the next parked dialog.
    static constexpr const char* EXIT_QUESTION = "是否确定退出游戏？";

    NoticePopWindowForQMRT(std::string title, std::string desc, std::function<void()> onOk = {}, int32_t type = 0,
        bool sureCloseWin = true);
    std::string className() const override { return NAME; }

    void clickOk();
    void clickCancel();
    void closeWindow() override;
    void dispose() override;
    // As NoticePopWindow::isDisposed.
    bool isDisposed() const { return _closed || _type != 0; }

    const std::string& desc() const { return _descStr; }
    int32_t type() const { return _type; }

protected:
    void configUI() override;

private:
    std::string _titleStr;
    std::string _descStr;
    std::function<void()> _onOkFun;
    static const components::layout::Row<NoticePopWindowForQMRT> kLayout[];
    int32_t _type;
    bool _sureCloseWin;
    bool _closed = false;
};

}
