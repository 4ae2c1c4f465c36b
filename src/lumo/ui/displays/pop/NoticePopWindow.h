#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// The generic notice and confirm dialog: a title, a message and, by its type, a cancel and an
// ok button (see types()). Openers go through the hub's addPopNoticeWindow or show().
class NoticePopWindow : public components::PromptWindow<components::SmallPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::NoticePopWindow";
    // Closing a dialog with this message does not show the next parked dialog.
    static constexpr const char* EXIT_GAME_MESSAGE = "要退出游戏吗？";

    // What each type shows and does; a type not listed behaves as `other`.
    struct TypeRow {
        int32_t type;
        bool closeButton;
        bool cancelButton;
        bool okButton;
        bool messageCentred;
        bool closesOnOk;
    };
    static const std::vector<TypeRow>& types();
    static const TypeRow& typeRow(int32_t type);

    NoticePopWindow(std::string title, std::string desc, std::function<void()> onOk = {}, int32_t type = 0);
    std::string className() const override { return NAME; }

    // The single title-less message box: replaces the one show() opened before.
    static runtime::Ref<NoticePopWindow> show(const std::string& desc, std::function<void()> onOk = {});
    static const runtime::Ref<NoticePopWindow>& alert();

    bool hasOkButton() const { return typeRow(_type).okButton; }
    bool hasCancelButton() const { return typeRow(_type).cancelButton; }
    bool hasCloseButton() const { return typeRow(_type).closeButton; }
    bool messageCentred() const { return typeRow(_type).messageCentred; }

    // What pressing ok and cancel do (the buttons' listener calls these).
    virtual void clickOk();
    virtual void clickCancel();
    void closeWindow() override;
    void dispose() override;
    // True once closed, and always for a dialog that has no cancel button (every type but
    // 0): callers keep type-0 dialogs and ask before opening a second one.
    bool isDisposed() const;

    const std::string& title() const { return _titleStr; }
    const std::string& desc() const { return _descStr; }
    int32_t type() const { return _type; }

protected:
    // The points where the second layout differs.
    struct Layout {
        double okMy;
        double textGap;
        bool cancelLeft;
        int32_t fontSize;
    };
    virtual Layout layout() const;
    void configUI() override;

    std::string _titleStr;
    std::string _descStr;
    std::function<void()> _onOkFun;
    static const components::layout::Row<NoticePopWindow> kLayout[];
    double frameWidth();
    double frameHeight();
    int32_t _type;

private:
    bool _closed = false;
};

// The same dialog laid out with ok on the right and a smaller message.
class NoticePopWindow2 : public NoticePopWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::NoticePopWindow2";
    using NoticePopWindow::NoticePopWindow;
    std::string className() const override { return NAME; }

protected:
    Layout layout() const override;
};

}
