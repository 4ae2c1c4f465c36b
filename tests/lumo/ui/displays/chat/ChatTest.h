#pragma once

// The chat pages' fixture: the dialogs' world with the game client logged in, the chat store
// filled as replies would fill it, and the chat page opened on a chosen tab.

#include <string>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/chat/ChatChannelView.h"
#include "lumo/ui/displays/chat/ChatElementRender.h"
#include "lumo/ui/displays/chat/ChatPage.h"
#include "runtime/JSON.h"
#include "support/PageTestSamplePage.h"
#include "toplevel/AppConfig.h"
#include "../pop/DialogTest.h"

namespace chat_test {

using lumo::ui::displays::chat::ChatPage;

class ChatTest : public dialog_test::ConnectedDialogTest {
protected:
    void SetUp() override
    {
        ConnectedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        registerPage<testing_support::SamplePage>("77");
    }
    void TearDown() override
    {
        AppConfig::isIOS = false;
        DialogTest::TearDown();
    }

    const runtime::Ref<lumo::ui::data::MessageDataManager>& store() const { return hub()->data()->msgData; }
    // A line of the channel, as the Message module's record brings it.
    void line(int position, const std::string& name, const std::string& message = "m", int vip = 0)
    {
        auto record = runtime::make<lumo::net::data::message::MessageChat>();
        record->position = position;
        record->name = name;
        record->message = message;
        record->vip = vip;
        if (position == 3)
            store()->onMessageFamilyChat(runtime::Value(record));
        else
            store()->onMessageChat(runtime::Value(record));
    }
    runtime::Ref<ChatPage> openChat(int32_t familyId = 0, int32_t chatIndex = 0)
    {
        hub()->data()->familyId = familyId;
        store()->chatIndex = chatIndex;
        if (!openPage("0110"))
            return nullptr;
        auto chat = page<ChatPage>();
        waitFor([&] { return chat && chat->currentView(); });
        frames(2);
        return chat;
    }
    // Leaves the chat page for another one (the chat page is disposed).
    bool leave() { return openPage("77"); }
    // Game time in steps of a tenth of a second, as the tick scheduler counts it.
    void seconds(double s)
    {
        for (int i = 0; i < int(s * 10); ++i)
            loop().advance(100);
        frames(1);
    }
    // The whole stage against tests/lumo/golden/social/<name>.png, at half size.
    void expectScreen(const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        EXPECT_EQ(testing_support::compareHalfSizeWithGolden(whole, "lumo/golden/social", name), "");
    }
    static std::string coolDown(const ChatPage& chat)
    {
        return chat.currentView()->coolDownCount()->text();
    }
};

}
