// The chat line window and the leave-a-message window: the prompt that counts as nothing
// typed, their limits, the text sent as typed to the channel's module or as mail, and the
// order of closing and sending.

#include <gtest/gtest.h>

#include "ChatTest.h"
#include "lumo/ui/components/TextArea.h"
#include "lumo/ui/displays/chat/SendMessageWindow.h"
#include "lumo/ui/displays/friend/LeaveMessegeWindow.h"
#include "runtime/display/Stage.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"

using lumo::ui::displays::chat::MessageInputWindow;

namespace {

// One request as the server saw it.
struct Sent {
    // The module and act come from the request's query, the data from its form as JSON text not
    // yet parsed.
    int mod = 0;
    int act = 0;
    std::string data;
};

// What each window is made with and what its send must look like.
struct Twin {
    const char* name;
    // A function rather than a window, so that each test run gets a new one. The lambdas below
    // capture nothing, which lets them convert to this pointer type.
    runtime::Ref<MessageInputWindow> (*make)();
    const char* prompt;
    int32_t limit;
    int mod;
    int act;
    // The key in the request's JSON under which the typed text travels.
    const char* textKey;
};

// Tests pick entries by position: 0 is the world line and 2 the message, so a new entry belongs at
// the end. The constructor's 0 or 1 chooses the channel, and with it 10/0 or 34/14.
const Twin kTwins[] = {
    { "world line", [] { return runtime::Ref<MessageInputWindow>(runtime::make<lumo::ui::displays::chat::SendMessageWindow>(0)); },
        "输入聊天内容,最多40字", 40, 10, 0, "message" },
    { "guild line", [] { return runtime::Ref<MessageInputWindow>(runtime::make<lumo::ui::displays::chat::SendMessageWindow>(1)); },
        "输入聊天内容,最多40字", 40, 34, 14, "message" },
    { "message", [] { return runtime::Ref<MessageInputWindow>(runtime::make<lumo::ui::displays::friend_::LeaveMessegeWindow>(2, 77, "海盗")); },
        "留言", 200, 15, 2, "content" },
};

class MessageWindows : public chat_test::ChatTest {
protected:
    // Gives null when the window does not come up, so callers assert the result first. The other
    // open() only asks whether a window is still showing.
    runtime::Ref<MessageInputWindow> open(const Twin& twin)
    {
        auto window = twin.make();
        if (!showPopUp(window))
            return nullptr;
        frames(2);
        return window;
    }
    // The argument is the number of requests already made. Taking it just before an action leaves
    // only what that action sent.
    std::vector<Sent> sentSince(size_t from) const
    {
        std::vector<Sent> list;
        auto all = server.requestsTo("cmd.php");
        for (size_t i = from; i < all.size(); ++i)
            list.push_back({ std::stoi(all[i].queryValue("moduleId")), std::stoi(all[i].queryValue("actId")), all[i].formValue("data") });
        return list;
    }
    bool open(const MessageInputWindow& window) const { return lumo::ui::common::VQPopUpManager::isPopUp(&window); }
    void event(MessageInputWindow& window, const char* type) { window.textArea()->dispatchEventWith(type); }
};

}

// Both ways of having typed nothing are tried, the untouched prompt and an emptied field. Neither
// may send or close the window, while the close button still works.
TEST_F(MessageWindows, ThePromptCountsAsNothingTyped)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        auto window = open(twin);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->textArea()->text(), twin.prompt);
        EXPECT_EQ(window->textArea()->textEditorProperties()->getProperty("maxChars").toInt32(), twin.limit);
        size_t before = server.requestsTo("cmd.php").size();
        tapOn(*window->sendButton());
        window->textArea()->setText("");
        tapOn(*window->sendButton());
        EXPECT_TRUE(open(*window));
        EXPECT_EQ(sentSince(before).size(), 0u);
        tapOn(*window->closeWindowButton());
        EXPECT_FALSE(open(*window));
    }
}

// Elsewhere, focus in clears the prompt and focus out with an empty field brings it back. With the
// iOS flag set, the touch event clears it and focus out leaves the field empty. On both, text the
// player has typed survives the next focus.
TEST_F(MessageWindows, FocusClearsThePromptAndAnEmptyInputGetsItBack)
{
    for (bool ios : { false, true }) {
        for (const Twin& twin : kTwins) {
            SCOPED_TRACE(std::string(twin.name) + (ios ? " touch" : " focus"));
            // Set before the window is made, so that the window is built under the flag it is
            // tested with. The fixture's TearDown sets it back to false.
            AppConfig::isIOS = ios;
            auto window = open(twin);
            ASSERT_TRUE(window);
            event(*window, ios ? "touch" : toolkit::core::ToolkitEventType::FOCUS_IN);
            EXPECT_EQ(window->textArea()->text(), "");
            event(*window, toolkit::core::ToolkitEventType::FOCUS_OUT);
            EXPECT_EQ(window->textArea()->text(), ios ? "" : twin.prompt);
            window->textArea()->setText("x");
            event(*window, ios ? "touch" : toolkit::core::ToolkitEventType::FOCUS_IN);
            EXPECT_EQ(window->textArea()->text(), "x");
            window->closeWindow();
        }
    }
}

TEST_F(MessageWindows, TheTextGoesAsTypedToItsModule)
{
    for (const Twin& twin : kTwins) {
        // Three spaces count as text and are not trimmed, a text of exactly the limit (40 or 200)
        // goes whole, and markup, a line break and an emoji arrive unchanged.
        for (const std::string& typed : { std::string("   "), std::string(size_t(twin.limit), 'a'), std::string("<b>&amp;\n😀") }) {
            SCOPED_TRACE(std::string(twin.name) + " [" + typed + "]");
            auto window = open(twin);
            ASSERT_TRUE(window);
            size_t before = server.requestsTo("cmd.php").size();
            window->textArea()->setText(typed);
            tapOn(*window->sendButton());
            // The window is gone as soon as the button is tapped; it does not wait for the
            // request, which is only awaited below.
            EXPECT_FALSE(open(*window));
            ASSERT_TRUE(waitForRequests("cmd.php", before + 1));
            auto sent = sentSince(before);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].mod, twin.mod);
            EXPECT_EQ(sent[0].act, twin.act);
            auto data = runtime::JSON::parse(sent[0].data);
            EXPECT_EQ(data[twin.textKey].asString(), typed);
            // Only the mail names a receiver: server 2 and player 77, the first two arguments the
            // window was made with.
            if (twin.mod == 15) {
                EXPECT_EQ(data["serverid"].toInt32(), 2);
                EXPECT_EQ(data["playerid"].toInt32(), 77);
            }
        }
    }
}

// The window is opened over the page without being given it, yet sending must start the page's
// count at 5 at once, before any reply.
TEST_F(MessageWindows, AChatLineStartsTheCoolDownOfThePageShowing)
{
    auto chat = openChat();
    ASSERT_TRUE(chat);
    auto window = open(kTwins[0]);
    ASSERT_TRUE(window);
    window->textArea()->setText("hi");
    tapOn(*window->sendButton());
    EXPECT_EQ(chat->timeLeft(), 5);
    EXPECT_EQ(coolDown(*chat), "5");
}

TEST_F(MessageWindows, TheReturnKeyOnlyClosesTheKeyboardOfTheMessageWindow)
{
    auto window = open(kTwins[2]);
    ASSERT_TRUE(window);
    window->textArea()->setText("hello");
    // The field takes the focus first, so that finding none after the return key shows that the
    // key removed it.
    window->textArea()->setFocus();
    frames(2);
    size_t before = server.requestsTo("cmd.php").size();
    event(*window, toolkit::core::ToolkitEventType::ENTER);
    frames(2);
    EXPECT_EQ(runtime::display::Stage::current()->focus(), nullptr);
    EXPECT_TRUE(open(*window));
    EXPECT_EQ(window->textArea()->text(), "hello");
    EXPECT_EQ(sentSince(before).size(), 0u);
    // The player's name is kept, not shown: only the picture heads the window.
    EXPECT_TRUE(window->titleImage());
    EXPECT_EQ(window->titleField()->text(), "");
}
