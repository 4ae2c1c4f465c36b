#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chat {

class ChatChannelView;

// The chat page "0110": the world tab and, for guild members, the guild tab over the view of
// the selected channel; opened on the guild tab (by the guild page) it has a way back there.
// It keeps the player's horn record and runs the send cool-down, which carries over to the
// next tab's view but not past the page.
class ChatPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chat::ChatPage";
    static constexpr int32_t COOL_DOWN = 5;

    ChatPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    // Starts the cool-down of the send buttons after a line went out.
    void timeGo();
    // Shows a running cool-down on a new view.
    void timeGoNow(int32_t seconds);
    void runTime();
    void tabBar_changeHandler();
    void onclick();
    // The shown channel takes the lines stored since the last frame.
    void showLines();
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQTitlePanel>& tabBar() const { return _title; }
    const Handle<components::VQButton>& backButton() const { return _backBtn; }
    runtime::Ref<ChatChannelView> currentView() const { return _currentView.ref(); }
    const runtime::Value& chatItem() const { return _chatItem; }
    int32_t timeLeft() const { return _timeLeft; }

protected:
    void initialize() override;

private:
    static const components::layout::Row<ChatPage> kLayout[];
    static const components::layout::Row<ChatPage> kView[];
    static const components::layout::Row<ChatPage> kBack[];

    Handle<components::VQTitlePanel> _title;
    Handle<components::VQButton> _backBtn;
    components::layout::Handle<ChatChannelView> _currentView;
    runtime::Value _chatItem;
    int32_t _timeLeft = 0;
    bool _listDue = false;
};

}
