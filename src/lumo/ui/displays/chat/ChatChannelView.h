#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chat {

// What the world and guild views of the chat page share: the channel's lines from the chat
// store in a scrolling list, a send button with the cool-down count above it, and the horn
// button with the horn count (shown by the world view only).
class ChatChannelView : public engine::display::Sprite {
public:
    // What tells the two channels apart, one row each.
    struct Look {
        runtime::Value data::MessageDataManager::*lines; // the channel's line entries
        bool horn;            // the horn button, its label and count show
        double hornMx;        // the horn button's x, in design units of the width ratio
        double hornRise;      // its bottom above the main board's bottom, in units
        double scrollStep;    // units a line scrolls once the channel has SCROLL_FROM lines
        int32_t sendType;     // the send window's channel
    };
    static constexpr size_t SCROLL_FROM = 5;

    // The list takes the store's lines: a row per new line, the rows of lines the store
    // dropped go with their textures, the others keep theirs and move to their line's place.
    // The user's scroll position stays until the channel has SCROLL_FROM lines, then the list
    // shows the newest.
    void createChatList();
    void updateLaBa(const runtime::Value& item);
    void timego(int32_t seconds);
    void updateTxt(int32_t seconds);
    // The cool-down is over: the count goes, the send button takes taps again.
    void runtimeEnd();
    void onSendTap();
    void onHornTap();
    void dispose() override;

    const Look& look() const { return _look; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& hornButton() const { return _btnLaba; }
    const Handle<components::VQButton>& sendButton() const { return _btnSend; }
    const Handle<engine::text::TextField>& hornCount() const { return _txtLaba; }
    const Handle<engine::text::TextField>& coolDownCount() const { return _txtTime; }
    runtime::Ref<common::layerScrollController::LayerScrollContainer> list() const { return _layerScrollContainer.ref(); }
    const runtime::Ref<net::data::message::MessageChatItem>& chatItem() const { return _chatItem; }

protected:
    ChatChannelView(const Look& look, runtime::Ref<engine::textures::TextureAtlas> atlas, const runtime::Value& chatItem);
    void build();

private:
    static const components::layout::Row<ChatChannelView> kLayout[];
    static const components::layout::Row<ChatChannelView> kList[];

    const Look& _look;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::message::MessageChatItem> _chatItem;
    runtime::Ref<data::MessageDataManager> _handle;
    Handle<components::VQButton> _btnLaba;
    Handle<components::VQButton> _btnSend;
    Handle<engine::text::TextField> _txtLaba;
    Handle<engine::text::TextField> _txtTime;
    Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    // The end a rebuilt list of many lines is scrolled to, and the place last given for it.
    double _endWanted = 0;
    double _endGiven = 0;

    void reachEnd();
};

// The world channel: horn count and horn purchase; with no horn left the send button offers
// the purchase instead.
class SystemChatView : public ChatChannelView {
public:
    SystemChatView(runtime::Ref<engine::textures::TextureAtlas> atlas, const runtime::Value& chatItem);
    std::string className() const override { return "lumo.ui.displays.chat::SystemChatView"; }
};

// The guild channel: no horn, lines sent through the guild module.
class FamilyChatView : public ChatChannelView {
public:
    FamilyChatView(runtime::Ref<engine::textures::TextureAtlas> atlas, const runtime::Value& chatItem);
    std::string className() const override { return "lumo.ui.displays.chat::FamilyChatView"; }
};

}
