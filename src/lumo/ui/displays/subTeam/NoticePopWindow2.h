#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::subTeam {

// The substitute formation's confirm: a message with the item it consumes and how many the
// player owns. OK runs its function and, unless told otherwise, closes.
class NoticePopWindow2 : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.subTeam::NoticePopWindow2";
    static constexpr const char* EXIT_MESSAGE = "是否确定退出？";

    NoticePopWindow2(std::string title, std::string desc, std::function<void()> onOk, bool sureCloseWin = true,
        int32_t itemid = 0, int32_t poolid = -1);
    std::string className() const override { return NAME; }

    void clickOk();
    void onClose();
    // Shows the owned count of the item again; nothing once the icon is gone.
    void updateNum();
    void drawNumbg(int32_t count);
    bool isDisposed() const { return _disposed; }
    void closeWindow() override;
    void dispose() override;

    // The count as the badge shows it: ten thousands and more as whole 万.
    static std::string countText(int32_t count);

    const std::string& titleText() const { return _titleStr; }
    const std::string& desc() const { return _descStr; }
    bool sureCloseWin() const { return _sureCloseWin; }
    int32_t itemid() const { return _itemid; }
    int32_t poolid() const { return _poolid; }
    int32_t numUpdateCount() const { return _numUpdates; }
    engine::display::Sprite* itemIcon() const { return _itemIcon.get(); }
    engine::text::TextField* numText() const { return _numtf.get(); }
    toolkit::display::Scale9Image* numBg() const { return _numBg.get(); }
    components::VQButton* okBtn() const { return _btnOk.get(); }
    components::VQButton* exitBtn() const { return _btnExit.get(); }

protected:
    void configUI() override;

private:
    struct Layout;

    std::string _titleStr;
    std::string _descStr;
    std::function<void()> _onOkFun;
    bool _sureCloseWin;
    int32_t _itemid;
    int32_t _poolid;
    int32_t _numUpdates = 0;
    std::string _shownCount;
    bool _disposed = false;
    components::layout::Handle<components::VQButton> _btnExit;
    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<engine::text::TextField> _desc;
    // The window's rows as made, which the count badge stands by.
    components::layout::Built _rows;
    components::layout::Handle<engine::display::Sprite> _itemIcon;
    components::layout::Handle<toolkit::display::Scale9Image> _numBg;
    components::layout::Handle<engine::text::TextField> _numtf;
};

}
