#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::subTeam {

// The substitute formation's confirm: a message with the item it consumes and how many the
// player owns.
class NoticePopWindow2 : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.subTeam::NoticePopWindow2";
    NoticePopWindow2(std::string title, std::string desc, std::function<void()> onOk, bool sureCloseWin = true,
        int32_t itemid = 0, int32_t poolid = -1)
        : _titleText(std::move(title))
        , _desc(std::move(desc))
        , _onOk(std::move(onOk))
        , _sureCloseWin(sureCloseWin)
        , _itemid(itemid)
        , _poolid(poolid)
    {
    }
    std::string className() const override { return NAME; }

    void clickOk()
    {
        if (_onOk)
            _onOk();
        if (_sureCloseWin)
            closeWindow();
    }
    // Shows the owned count of the item again.
    void updateNum() { ++_numUpdates; }

    const std::string& titleText() const { return _titleText; }
    const std::string& desc() const { return _desc; }
    bool sureCloseWin() const { return _sureCloseWin; }
    int32_t itemid() const { return _itemid; }
    int32_t poolid() const { return _poolid; }
    int32_t numUpdateCount() const { return _numUpdates; }

private:
    std::string _titleText;
    std::string _desc;
    std::function<void()> _onOk;
    bool _sureCloseWin;
    int32_t _itemid;
    int32_t _poolid;
    int32_t _numUpdates = 0;
};

}
