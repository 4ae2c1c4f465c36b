// The back-key queue under the game stage's key handler: the topmost open panel closes first,
// then the exit question; the payment web view goes before any panel; nothing while loading;
// panels are known by their lifetime, not their address.

#include <gtest/gtest.h>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/ChongZhiZFBWebView.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "runtime/events/KeyboardEvent.h"
#include "support/PageTest.h"
#include "support/ReusedSlot.h"

using lumo::ui::common::ReturnPanelHandler;
using lumo::ui::displays::chongzhi::ChongZhiZFBWebView;

namespace {

// A panel as the recharge pages are: on the stack from construction, off it when disposed.
class Panel : public lumo::ui::components::VQToolkitControl, public lumo::ui::common::IReturnable {
public:
    // The log is held by reference and must outlive the panel; the tests pass the fixture's own
    // vector.
    Panel(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name))
    {
        // Joining during construction makes the order of construction the order of the stack.
        ReturnPanelHandler::inst().addToQueue(this);
    }
    std::string className() const override { return "back_key_test::Panel"; }
    void returnToLastPnl() override
    {
        log_.push_back(name_);
        // Disposal takes the panel off the queue while the key press is still being handled, so
        // the queue changes during that call.
        dispose();
    }
    // Both ways of closing, the back key and a direct dispose, come through here, so neither
    // leaves an entry behind.
    void dispose() override
    {
        ReturnPanelHandler::inst().removeFromQueue(this);
        VQToolkitControl::dispose();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class BackKey : public testing_support::PageTest {
protected:
    // Sends the key through the native stage, so the game's own handler picks what to close, then
    // runs one frame before the test looks at the result.
    void press()
    {
        runtime::events::KeyboardEvent event("keyDown", 0, Game::BACK_KEY);
        nativeStage->dispatchEvent(event);
        frames(1);
    }
    // The game may still hold a window that was already closed, so a disposed one counts as not
    // asked, just as null does.
    bool exitAsked() const { return game->exitPopUpPnl() && !game->exitPopUpPnl()->isDisposed(); }

    std::vector<std::string> closed;
};

TEST_F(BackKey, TheLastPanelOpenedClosesFirstAndThenTheGameAsksToExit)
{
    // The locals keep the panels alive. The queue skips entries whose object is gone, so a panel
    // without a reference would not be closed by a press.
    auto first = runtime::make<Panel>(closed, "first");
    auto second = runtime::make<Panel>(closed, "second");
    press();
    EXPECT_EQ(closed, (std::vector<std::string> { "second" }));
    EXPECT_FALSE(exitAsked());
    press();
    EXPECT_EQ(closed, (std::vector<std::string> { "second", "first" }));
    EXPECT_FALSE(exitAsked());
    // The queue is empty by now, so the third press reaches the exit question and the log stays at
    // two names.
    press();
    EXPECT_TRUE(exitAsked());
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(BackKey, APanelClosedByItsOwnButtonIsNotReachedAgain)
{
    auto first = runtime::make<Panel>(closed, "first");
    auto second = runtime::make<Panel>(closed, "second");
    second->dispose();
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);

    // Taking off a panel that is not held changes nothing.
    ReturnPanelHandler::inst().removeFromQueue(second.get());
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);

    press();
    EXPECT_EQ(closed, (std::vector<std::string> { "first" }));
}

TEST_F(BackKey, APanelAddedTwiceIsHeldTwice)
{
    auto panel = runtime::make<Panel>(closed, "twice");
    // The constructor has already added the panel once, so this makes two entries. Each removal
    // takes off one of them: 2 becomes 1.
    ReturnPanelHandler::inst().addToQueue(panel.get());
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 2u);
    ReturnPanelHandler::inst().removeFromQueue(panel.get());
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);
}

TEST_F(BackKey, ThePaymentWebViewClosesBeforeAnyPanelAndLeavesTheStack)
{
    auto panel = runtime::make<Panel>(closed, "payment page");
    // Asking for the instance is enough to bring the web view up, as the next assertion confirms.
    ChongZhiZFBWebView::inst();
    ASSERT_TRUE(ChongZhiZFBWebView::isShow());
    press();
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    EXPECT_TRUE(closed.empty());
    // The remaining entry is the panel's, which is why the next press closes it.
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);
    press();
    EXPECT_EQ(closed, (std::vector<std::string> { "payment page" }));
}

TEST_F(BackKey, WhileTheLoadingIndicatorShowsNothingChanges)
{
    auto panel = runtime::make<Panel>(closed, "panel");
    // With a panel and the web view both open, the press has something to close at each level, so
    // an ignored key can be told from an empty queue.
    ChongZhiZFBWebView::inst();
    Loading::showLoading();
    press();
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(ChongZhiZFBWebView::isShow());
    EXPECT_FALSE(exitAsked());
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);
}

TEST_F(BackKey, APanelGoneWithoutLeavingIsSkippedAndANewOneAtItsAddressIsAnother)
{
    testing_support::ReusedSlot slot;
    // Added first, so it lies beneath the entries that follow and is reached only if they are
    // passed over.
    auto survivor = runtime::make<Panel>(closed, "survivor");
    // Unlike Panel, this type does not take itself off the queue when it goes, which is what
    // leaves a stale entry.
    struct Forgetful : lumo::ui::common::IReturnable, runtime::Object {
        std::vector<std::string>* log;
        std::string name;
        void returnToLastPnl() override { log->push_back(name); }
    };
    auto gone = slot.make<Forgetful>();
    gone->log = &closed;
    gone->name = "gone";
    ReturnPanelHandler::inst().addToQueue(gone.get());
    // A plain pointer kept for comparison; it does not keep the object alive.
    const void* address = gone.get();
    // Drops the last reference, so the object is destroyed while its entry is still queued.
    gone = nullptr;

    auto reused = slot.make<Forgetful>();
    reused->log = &closed;
    reused->name = "new";
    // The test proves nothing unless both objects shared one address, so a different address ends
    // it here.
    ASSERT_EQ(static_cast<const void*>(reused.get()), address) << "the slot was not reused";
    // The new panel opens and closes again: it is its own entry that leaves, not the stale one.
    ReturnPanelHandler::inst().addToQueue(reused.get());
    ReturnPanelHandler::inst().removeFromQueue(reused.get());
    // Survivor, stale entry and new entry were added; with the new one removed, the size counts
    // just the survivor.
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);

    press();
    EXPECT_EQ(closed, (std::vector<std::string> { "survivor" }));
}

}
