// The notice and confirm dialogs, raised through the hub, show() and the back key.

#include <algorithm>

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/pop/LevelUpWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"
#include "runtime/desktop/NativeApplication.h"
#include "lumo/ui/displays/pop/DialogTest.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::NoticePopWindow;
using lumo::ui::displays::pop::NoticePopWindow2;
using lumo::ui::displays::pop::NoticePopWindowForQMRT;

namespace {

// Adds two checks to the shared dialog fixture: whether a notice is still on screen, and whether a
// button is really placed on its window.
class NoticesDialogs : public dialog_test::DialogTest {
protected:
    bool shown(const runtime::Ref<NoticePopWindow>& window) const { return VQPopUpManager::isPopUp(window.get()); }
    // A button object may exist without having been added to the window, so a non-null pointer is
    // not enough: the window must be its direct parent. A null button gives false.
    bool onWindow(const runtime::Ref<lumo::ui::components::VQButton>& button, const engine::display::DisplayObject& window) const
    {
        return button && button->parent() == &window;
    }
};

}

TEST_F(NoticesDialogs, EachTypeShowsItsButtonsAndOkDoesWhatItsTypeSays)
{
    // One row per type: which buttons stand on the window, how the message is aligned vertically,
    // and whether a press of ok also closes the dialog.
    struct Case {
        int32_t type;
        bool close, cancel, ok;
        const char* vAlign;
        bool okCloses;
    };
    const Case cases[] = {
        { 0, false, true, true, "top", true },
        { 1, true, false, true, "top", false },
        { 2, false, false, false, "center", false },
        { -1, false, false, false, "top", false },
        { 999, false, false, true, "top", true },
        { 7, false, false, true, "top", false },
        // Either side of the named types behaves as an unnamed one.
        { 3, false, false, true, "top", false },
        { -2, false, false, true, "top", false },
        { 998, false, false, true, "top", false },
        { 1000, false, false, true, "top", false },
    };
    for (auto& c : cases) {
        // The counter starts afresh for each type and the callback holds it by reference, so the
        // window must be gone before this turn of the loop ends.
        int calls = 0;
        auto window = hub()->addPopNoticeWindow("提示", "消息", [&] { ++calls; }, c.type);
        ASSERT_TRUE(waitFor([&] { return window->atlasLoadComplete() && !Loading::isLoading(); })) << c.type;
        EXPECT_EQ(window->titleField()->text(), "提示");
        EXPECT_EQ(window->descField()->text(), "消息");
        EXPECT_EQ(window->descField()->vAlign(), c.vAlign) << c.type;
        EXPECT_EQ(window->closeButton() != nullptr, c.close) << c.type;
        EXPECT_EQ(onWindow(window->cancelButton(), *window), c.cancel) << c.type;
        EXPECT_EQ(onWindow(window->okButton(), *window), c.ok) << c.type;
        // Types 2 and -1 have no ok to tap; they are only closed from code below.
        if (c.ok) {
            tapOn(*window->okButton());
            EXPECT_EQ(shown(window), !c.okCloses) << c.type;
            // A dialog that stays calls back on every press.
            if (!c.okCloses)
                tapOn(*window->okButton());
            // A dialog that closes gets one tap and one call. One that stays gets two taps, and
            // two calls show that the first press did not use up the callback.
            EXPECT_EQ(calls, c.okCloses ? 1 : 2) << c.type;
        }
        // For types whose ok has already closed them this is a second close, which must do no
        // harm; for the rest it clears the screen before the next row.
        window->closeWindow();
        EXPECT_FALSE(shown(window));
    }
}

TEST_F(NoticesDialogs, CancelAndTheCornerCloseCloseWithoutCallingBack)
{
    int calls = 0;
    auto confirm = hub()->addPopNoticeWindow("t", "d", [&] { ++calls; }, 0);
    ASSERT_TRUE(waitFor([&] { return confirm->atlasLoadComplete() && !Loading::isLoading(); }));
    EXPECT_FALSE(confirm->isDisposed());
    // Both dialogs share one counter, so the final check for 0 covers the cancel button of type 0
    // and the corner close of type 1 together.
    tapOn(*confirm->cancelButton());
    EXPECT_FALSE(shown(confirm));
    EXPECT_TRUE(confirm->isDisposed());

    auto notice = hub()->addPopNoticeWindow("t", "d", [&] { ++calls; }, 1);
    ASSERT_TRUE(waitFor([&] { return notice->atlasLoadComplete() && !Loading::isLoading(); }));
    // Only a type-0 dialog is kept by callers; the others always answer disposed.
    EXPECT_TRUE(notice->isDisposed());
    tapOn(*notice->closeButton());
    EXPECT_FALSE(shown(notice));
    EXPECT_EQ(calls, 0);
}

TEST_F(NoticesDialogs, TheSecondLayoutPutsCancelLeftAndCentresALoneOk)
{
    // All four dialogs stay open together, so that their button positions can be compared under
    // the same screen size and scale. Type 0 gives the pair of buttons, type 1 the ok without a
    // cancel.
    auto first = hub()->addPopNoticeWindow("t", "d", nullptr, 0);
    auto second = hub()->addPopNoticeWindow2("t", "d", nullptr, 0);
    auto lone = hub()->addPopNoticeWindow2("t", "d", nullptr, 1);
    auto base = hub()->addPopNoticeWindow("t", "d", nullptr, 1);
    ASSERT_TRUE(waitFor([&] { return base->atlasLoadComplete() && !Loading::isLoading(); }));
    EXPECT_LT(first->okButton()->x(), first->cancelButton()->x());
    EXPECT_GT(second->okButton()->x(), second->cancelButton()->x());
    // The second layout swaps the sides: its ok takes the very x that cancel has in the first
    // layout.
    EXPECT_DOUBLE_EQ(second->okButton()->x(), first->cancelButton()->x());
    EXPECT_DOUBLE_EQ(lone->okButton()->x(), base->okButton()->x());
    // The second layout's ok stands 20 design units lower.
    EXPECT_NEAR(lone->okButton()->my() - base->okButton()->my(), 20, 1e-9);
    expectGolden(*second->background(), "NoticePopWindow2");
}

TEST_F(NoticesDialogs, ShowKeepsOneMessageBoxAndItsOkFreesTheSlot)
{
    int calls = 0;
    // The second call to show() replaces the box of the first, which is why the older one is off
    // screen and just one pop-up is counted.
    auto older = NoticePopWindow::show("one");
    auto newer = NoticePopWindow::show("two", [&] { ++calls; });
    ASSERT_TRUE(waitFor([&] { return newer->atlasLoadComplete() && !Loading::isLoading(); }));
    EXPECT_FALSE(shown(older));
    EXPECT_EQ(popUpCount(), 1u);
    EXPECT_EQ(newer->titleField()->text(), "");
    expectGolden(*newer->background(), "NoticePopWindow_999");
    tapOn(*newer->okButton());
    EXPECT_EQ(calls, 1);
    // alert() reads the slot that show() fills. Pressing ok must empty it, or the next show()
    // would start from a box that is already closed.
    EXPECT_EQ(NoticePopWindow::alert(), nullptr);
    auto third = NoticePopWindow::show("three");
    EXPECT_EQ(popUpCount(), 1u);
}

TEST_F(NoticesDialogs, TheBackKeysExitPromptQuitsOnOkAndReleasesNoParkedDialog)
{
    // Queued, not shown: the parked dialog serves as a probe for which closing dialogs release the
    // queue.
    auto parked = runtime::make<lumo::ui::displays::pop::LevelUpWindow>(3);
    VQPopUpManager::addDelayPop(parked);
    backKey();
    // The prompt is looked up at once, without waiting, so it must already be registered when the
    // back key returns; only its pictures arrive later.
    auto prompt = popUp<NoticePopWindow>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->desc(), "要退出游戏吗？");
    ASSERT_TRUE(waitFor([&] { return prompt->atlasLoadComplete() && !Loading::isLoading(); }));
    // Centred by its frame as drawn, not by the size it had before its pictures came.
    auto frame = prompt->background()->getBounds(engine->stage().get());
    EXPECT_NEAR(frame.x + frame.width / 2, engine->stage()->stageWidth() / 2, 1);
    EXPECT_NEAR(frame.y + frame.height / 2, engine->stage()->stageHeight() / 2, 1);
    expectGolden(*prompt->background(), "NoticePopWindow");
    // A second back key while the prompt is open opens no second one.
    backKey();
    EXPECT_EQ(popUpCount(), 1u);
    // Cancelling must neither let the parked dialog through nor request an exit.
    tapOn(*prompt->cancelButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(parked.get()));
    EXPECT_FALSE(runtime::desktop::NativeApplication::nativeApplication()->exitRequested());

    // Any other notice releases the parked dialog when it closes.
    auto other = hub()->addPopNoticeWindow("提示", "?", nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return other->atlasLoadComplete() && !Loading::isLoading(); }));
    tapOn(*other->okButton());
    EXPECT_TRUE(VQPopUpManager::isPopUp(parked.get()));
    // The released dialog loads its own pictures before its close button can be tapped, and it is
    // closed so that the next prompt comes up on an empty screen.
    ASSERT_TRUE(waitFor([&] { return parked->atlasLoadComplete() && !Loading::isLoading(); }));
    tapOn(*parked->closeButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(parked.get()));

    backKey();
    auto again = popUp<NoticePopWindow>();
    ASSERT_TRUE(again);
    ASSERT_TRUE(waitFor([&] { return again->atlasLoadComplete() && !Loading::isLoading(); }));
    tapOn(*again->okButton());
    EXPECT_TRUE(runtime::desktop::NativeApplication::nativeApplication()->exitRequested());
}

TEST_F(NoticesDialogs, TheTallNoticeSizesItsTextAndClosesOnOkWhenAsked)
{
    int calls = 0;
    std::string longText(600, 'x');
    // The hub call returns a more general type, so the cast recovers the tall window; a window of
    // another class would give null and stop the test at the next line.
    auto window = std::dynamic_pointer_cast<NoticePopWindowForQMRT>(hub()->addPopNoticeWindow3("标题", longText, [&] { ++calls; }, 1));
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return window->atlasLoadComplete() && !Loading::isLoading(); }));
    // With this window, type 1 has no corner close and type 0 below has one, the reverse of the
    // plain notice.
    EXPECT_EQ(window->closeButton(), nullptr);
    EXPECT_EQ(window->titleField()->text(), "标题");
    // 600 characters do not fit the 80-unit height a short message gets, so the field must have
    // grown beyond it.
    EXPECT_GT(window->descField()->height(), 80 * lumo::common::Constants::uiScale());
    // The expected x repeats the window's integer arithmetic: the difference in widths loses its
    // fraction first and is then halved downwards. A window 401.6 wide with a button of 100 gives
    // 301, then 150, not 150.8.
    EXPECT_DOUBLE_EQ(window->okButton()->x(), static_cast<double>(static_cast<int32_t>(window->width() - window->okButton()->width()) >> 1));
    tapOn(*window->okButton());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));

    // The last argument, false, makes ok leave the dialog open, so cancel has to close it at the
    // end.
    auto confirm = runtime::make<NoticePopWindowForQMRT>("t", "short", nullptr, 0, false);
    VQPopUpManager::addPopUp(confirm, true);
    ASSERT_TRUE(waitFor([&] { return confirm->atlasLoadComplete() && !Loading::isLoading(); }));
    EXPECT_NE(confirm->closeButton(), nullptr);
    // A short message keeps the base height, cut to a whole number: at a scale of 0.67, 53.6
    // becomes 53.
    EXPECT_DOUBLE_EQ(confirm->descField()->height(), static_cast<int32_t>(80 * lumo::common::Constants::uiScale()));
    expectGolden(*confirm->background(), "NoticePopWindowForQMRT");
    tapOn(*confirm->okButton());
    EXPECT_TRUE(VQPopUpManager::isPopUp(confirm.get()));
    tapOn(*confirm->cancelButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(confirm.get()));
}

TEST_F(NoticesDialogs, LevelUpsWaitInTheQueueAndEachShowsItsOwnLevel)
{
    using lumo::ui::displays::pop::LevelUpWindow;
    // The starting level of 1 is what later updates are measured against, so it has to be set
    // before the first of them.
    auto player = runtime::make<lumo::net::data::player::PlayerData>();
    player->level = 1;
    hub()->data()->initPlayerData(player);
    // Feeds a level through the same state update the game data uses, with the level under key
    // "7".
    auto update = [&](int32_t level) {
        auto stat = runtime::Value::newObject();
        stat.set("7", level);
        hub()->data()->updatePlayerState(stat);
    };
    // Starting from 1, the updates to 3, 4 and 40 each queue a window, while the repeated 3 is no
    // rise and queues nothing, which leaves three.
    update(3);
    update(3);
    update(4);
    update(40);
    // Some frames pass to show that queued windows do not open by themselves.
    frames(5);
    EXPECT_EQ(popUpCount(), 0u);
    ASSERT_EQ(VQPopUpManager::delayPopWindow.size(), 3u);

    // A closing dialog releases the last one queued; each close releases the next.
    auto notice = hub()->addPopNoticeWindow("t", "d", nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return notice->atlasLoadComplete() && !Loading::isLoading(); }));
    tapOn(*notice->okButton());
    std::vector<std::string> texts;
    // The queue empties from its end, so the levels appear as 40, 4, 3. Each turn must close its
    // window, or the next one would never be released.
    for (int i = 0; i < 3; ++i) {
        auto window = waitForPopUp<LevelUpWindow>();
        ASSERT_TRUE(window) << i;
        EXPECT_EQ(popUpCount(), 1u);
        texts.push_back(window->textField()->text());
        // Only level 4 has its reward figures and picture compared; the other two are checked by
        // their text alone.
        if (window->level() == 4) {
            EXPECT_EQ(window->goldLabel()->text(), "40");
            EXPECT_EQ(window->silverLabel()->text(), "4000");
            EXPECT_NEAR(window->silverLabel()->x() - window->goldLabel()->x(), 135, 1e-9);
            expectGoldenOf(*window, "LevelUpWindow");
        }
        tapOn(*window->closeButton());
        EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    }
    EXPECT_EQ(popUpCount(), 0u);
    ASSERT_EQ(texts.size(), 3u);
    // A level past the table reads its figures as 0.
    EXPECT_EQ(texts[0], "恭喜船长升级到：40\n\n体力最大值达到：0\n可出战船员数量达到：0\n精力最大值达到：0\n\n获得升级奖励：");
    EXPECT_EQ(texts[1], "恭喜船长升级到：4\n\n体力最大值达到：120\n可出战船员数量达到：4\n精力最大值达到：28\n\n获得升级奖励：");
    // For level 3 only the first line is compared, up to the first line break.
    EXPECT_EQ(texts[2].substr(0, texts[2].find('\n')), "恭喜船长升级到：3");
}

// The question stands above the buttons in both layouts; a text too long for its space is
// drawn smaller, the dialog keeping its size.
TEST_F(NoticesDialogs, TheMessageEndsAboveTheButtonsAndALongOneKeepsTheDialogsSize)
{
    const std::string question = "您选择了消耗A级以上的贝壳，确定要升级吗？";
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += question;
    for (bool second : { false, true }) {
        SCOPED_TRACE(second ? "second layout" : "first layout");
        auto open = [&](const std::string& text) {
            // A fatal assertion cannot be used in a lambda that returns a value, so a failed wait
            // is recorded here and the dialog is returned all the same.
            auto w = second ? hub()->addPopNoticeWindow2("升级确认", text, nullptr, 0) : hub()->addPopNoticeWindow("升级确认", text, nullptr, 0);
            EXPECT_TRUE(waitFor([&] { return w->atlasLoadComplete() && !Loading::isLoading(); }));
            return w;
        };
        // Both dialogs are open at once, so they are measured under the same conditions.
        auto shortOne = open(question);
        auto longOne = open(longText);
        for (auto* w : { shortOne.get(), longOne.get() }) {
            auto& desc = *w->descField();
            // The higher of the two buttons sets the limit for the message field.
            const double buttons = std::min(w->okButton()->y(), w->cancelButton()->y());
            EXPECT_LE(desc.y() + desc.height(), buttons);
            auto written = desc.textBounds();
            // The text bounds are relative to the field itself, so they are held against its
            // height without adding its y; one unit is allowed for rounding.
            EXPECT_LE(written.y + written.height, desc.height() + 1) << "the whole text is drawn: " << desc.text().size();
        }
        EXPECT_EQ(longOne->width(), shortOne->width());
        EXPECT_EQ(longOne->height(), shortOne->height());
        // Measured in the window's own coordinates, the bounds take in what its children cover, so
        // text spilling out of the frame would show here even with width and height unchanged.
        auto shortBounds = shortOne->getBounds(shortOne.get());
        auto longBounds = longOne->getBounds(longOne.get());
        EXPECT_EQ(longBounds.height, shortBounds.height);
        EXPECT_EQ(longBounds.width, shortBounds.width);
        // Clears both dialogs and lets two frames pass, so that the second layout starts on an
        // empty screen.
        toolkit::core::PopUpManager::removeAllPopup();
        frames(2);
    }
}
