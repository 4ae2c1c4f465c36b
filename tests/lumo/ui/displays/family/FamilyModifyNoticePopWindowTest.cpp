/*
 * Tests the window in which the guild notice is edited, together with the two helpers that cut
 * text by UTF-16 units. Tests open the window with openEditor() and mostly stand in for the
 * keyboard: they dispatch focus and change events and set the text themselves. The send handler is
 * then called directly, and the checks look at command 11, the window's stage and the guild home.
 * The tests are skipped when the resource pack lacks the window's atlas.
 */
#include <gtest/gtest.h>

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/TextArea.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/family/FamilyContent.h"
#include "lumo/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "lumo/ui/displays/family/FamilyPage.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "runtime/Strings.h"
#include "toplevel/AppConfig.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;

class FamilyModifyNoticePopWindow : public guild_test::GuildTest {
protected:
    // The base set-up runs first and its fatal failure is looked at before the atlas, so a broken
    // set-up is reported as a failure and not hidden by a skip.
    void SetUp() override
    {
        GuildTest::SetUp();
        if (!HasFatalFailure() && !packHasAtlas("ui_messege"))
            GTEST_SKIP() << "the notice editor's atlas is not in the pack yet";
    }
    void TearDown() override
    {
        // The flag is static and outlives the fixture. Resetting it here also covers a test that
        // an assertion ends early, so the next one does not start in iOS mode.
        AppConfig::isIOS = false;
        GuildTest::TearDown();
    }
    runtime::Ref<family::FamilyModifyNoticePopWindow> openEditor()
    {
        auto window = runtime::make<family::FamilyModifyNoticePopWindow>();
        if (!showPopUp(window))
            return nullptr;
        frames(2);
        return window;
    }
};

TEST_F(FamilyModifyNoticePopWindow, SendsNothingWhileOnlyTheHintOrNothingIsThere)
{
    auto window = openEditor();
    ASSERT_TRUE(window && window->textArea());
    EXPECT_EQ(window->textArea()->text(), window->defaultText);
    // Called twice in this test: here the text equals the hint, below it is empty. Neither may
    // send command 11 or close the window.
    window->touchSendBtnHandler();
    window->textArea()->dispatchEventWith("focusIn");
    EXPECT_EQ(window->textArea()->text(), "");
    window->touchSendBtnHandler();
    frames(2);
    EXPECT_EQ(sentCount(11), 0u);
    EXPECT_TRUE(window->stage());
    window->textArea()->dispatchEventWith("focusOut");
    EXPECT_EQ(window->textArea()->text(), window->defaultText);
}

TEST_F(FamilyModifyNoticePopWindow, KeepsThirtyFiveCharactersAndNeverHalfAPair)
{
    auto window = openEditor();
    ASSERT_TRUE(window);
    window->textArea()->dispatchEventWith("focusIn");
    const std::string forty(40, 'x');
    window->textArea()->setText(forty);
    // setText() is followed by a hand-sent CHANGE event, after which the text is expected to be
    // cut: 40 characters become 35.
    window->textArea()->dispatchEventWith(engine::events::Event::CHANGE);
    EXPECT_EQ(window->textArea()->text(), std::string(35, 'x'));
    // A pasted text whose 35th unit is the first half of a pair keeps 34 units.
    const std::string withPair = std::string(34, 'y') + "\xF0\x9F\x8C\x8A" + "z";
    window->textArea()->setText(withPair);
    window->textArea()->dispatchEventWith(engine::events::Event::CHANGE);
    EXPECT_EQ(window->textArea()->text(), std::string(34, 'y'));
    // The emoji is two units long. A limit of 3 would fall in its middle, so it is dropped whole;
    // a limit of 4 takes it in.
    EXPECT_EQ(family::cutUnits("ab\xF0\x9F\x8C\x8A", 3), "ab");
    EXPECT_EQ(family::cutUnits("ab\xF0\x9F\x8C\x8A", 4), "ab\xF0\x9F\x8C\x8A");
    // A name longer than its field ends in "…" within the field's units; one that fits stays whole.
    const struct {
        // The literal with the emoji is split before "cd" because c and d are hex digits and would
        // otherwise be read as part of the escape.
        const char* name;
        int32_t units;
        const char* shown;
    } names[] = { { "七海的远航者号", 4, "七海的…" }, { "七海的远", 4, "七海的远" }, { "", 3, "" },
        { "ab\xF0\x9F\x8C\x8A" "cd", 4, "ab…" }, { "abc", 1, "…" } };
    // The ellipsis uses one unit of the limit. For "ab", the emoji and "cd" at 4 units, three are
    // left for text; the third would split the pair, so "ab…" remains. At a limit of 1 only the
    // ellipsis fits.
    for (const auto& n : names)
        EXPECT_EQ(family::cutName(n.name, n.units), n.shown) << n.name;
}

TEST_F(FamilyModifyNoticePopWindow, ASentNoticeIsKeptClosedAndShownOnceTheServerAgrees)
{
    // The guild home must be open underneath, since its notice field is where the accepted text
    // appears.
    ASSERT_TRUE(openPage("0506"));
    auto shown = page<family::FamilyPage>();
    ASSERT_TRUE(waitFor([&] { return bool(shown->familyContent()); }));
    settle();
    auto window = openEditor();
    ASSERT_TRUE(window);
    window->textArea()->dispatchEventWith("focusIn");
    window->textArea()->setText("<b>今晚八点猜拳</b>");
    window->touchSendBtnHandler();
    // The window closes on sending, before any answer. The text waits in curNotice until the
    // server agrees, and its tags are shown as plain characters.
    EXPECT_FALSE(window->stage());
    EXPECT_EQ(family().curNotice.value_or(""), "<b>今晚八点猜拳</b>");
    ASSERT_TRUE(waitFor([&] { return lastNotice() == "修改公告成功"; }));
    EXPECT_EQ(lastSent(11)["notice"].toString(), "<b>今晚八点猜拳</b>");
    EXPECT_EQ(shown->familyContent()->noticeField()->text(), "联盟公告：<b>今晚八点猜拳</b>");
    expectGolden("notice_changed", "lumo/golden/guild/pages");
}

TEST_F(FamilyModifyNoticePopWindow, OnIosATouchClearsTheHintAndNothingRestoresIt)
{
    // Set before the window is made, so the window is built in iOS mode. There a touch clears the
    // hint, and losing focus does not bring it back as it does otherwise.
    AppConfig::isIOS = true;
    auto window = openEditor();
    ASSERT_TRUE(window);
    tapOn(*window->textArea());
    frames(2);
    EXPECT_EQ(window->textArea()->text(), "");
    window->textArea()->dispatchEventWith("focusOut");
    frames(1);
    EXPECT_EQ(window->textArea()->text(), "");
}

}
