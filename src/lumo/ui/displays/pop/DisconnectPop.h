#pragma once

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// Shown when the connection to the game server is lost. It clears every other dialog; its
// button goes back to the login page and reconnects, or, from the fifth loss of the run on,
// advises leaving the game.
class DisconnectPop : public components::MessageWindow<components::SmallPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::DisconnectPop";
    static constexpr const char* TITLE = "网络连接中断";
    static constexpr const char* MESSAGE = "网络不给力，连接中断，请重新登录！";
    static constexpr const char* LEAVE_TITLE = "温馨提示";
    static constexpr const char* LEAVE_MESSAGE = "亲，重新连接多次失败，建议离开游戏，然后片刻再继续游戏";
    static constexpr int32_t LEAVE_FROM = 5;

    // How many of these dialogs were made since the application started.
    static inline int32_t disconnectedTimes = 0;

    DisconnectPop();
    std::string className() const override { return NAME; }

protected:
    void configUI() override;
    virtual void onOk();

private:
    static const components::layout::Row<DisconnectPop> kLayout[];
};

}
