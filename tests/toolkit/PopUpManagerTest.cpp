/*
 * Opens and closes dialogs through the static PopUpManager and checks what that leaves on the
 * stage. A modal dialog gets an overlay directly beneath it, and the manager listens to the stage
 * while dialogs are open. Taking a dialog off its parent updates the manager's list at once, but
 * its overlay waits for the next frame, so the tests call frame() before counting the stage's
 * children.
 */
#include "ToolkitFixture.h"

#include <memory>

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "toolkit/core/PopUpManager.h"

using engine::display::DisplayObject;
using engine::display::Quad;
using runtime::make;
using toolkit::core::PopUpManager;

namespace {

class PopUpTest : public toolkit_test::ToolkitTest {};

// The quad gives the dialog a size of 40 x 20, which centring needs. The flag records that the
// manager disposed the dialog, not merely detached it.
class Dialog : public engine::display::Sprite {
public:
    Dialog() { addChild(make<Quad>(40, 20)); }
    bool disposed = false;
    void dispose() override
    {
        disposed = true;
        Sprite::dispose();
    }
};

class SpecialDialog : public Dialog {};

}

TEST_F(PopUpTest, ModalPopUpIsCentredOverAStageSizedOverlay)
{
    auto p = make<Dialog>();
    PopUpManager::addPopUp(p);
    auto* overlay = PopUpManager::overlayOf(p.get());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(stage().getChildIndex(overlay) + 1, stage().getChildIndex(p.get()));
    EXPECT_DOUBLE_EQ(overlay->width(), kWidth);
    EXPECT_DOUBLE_EQ(overlay->height(), kHeight);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0);
    // Centred on the stage: (200 - 40) / 2 = 80 and (100 - 20) / 2 = 40.
    EXPECT_DOUBLE_EQ(p->x(), 80);
    EXPECT_DOUBLE_EQ(p->y(), 40);

    // Removed some other way: the list forgets it at once, the overlay goes next frame.
    p->removeFromParent();
    EXPECT_FALSE(PopUpManager::isPopUp(p.get()));
    EXPECT_EQ(overlay->parent(), &stage());
    frame();
    EXPECT_EQ(PopUpManager::overlayOf(p.get()), nullptr);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(PopUpTest, NonModalPopUpHasNoOverlayAndNonPopUpsAreIgnored)
{
    auto p = make<Dialog>();
    PopUpManager::addPopUp(p, false, false);
    EXPECT_EQ(PopUpManager::overlayOf(p.get()), nullptr);
    EXPECT_DOUBLE_EQ(p->x(), 0);
    // This dialog was never opened, so the call must leave the open one alone.
    PopUpManager::removePopUp(make<Dialog>().get());
    PopUpManager::removePopUp(p.get());
    EXPECT_TRUE(p->disposed);
    // With the last dialog gone, the manager has taken its own listeners off the stage again.
    EXPECT_FALSE(stage().hasEventListener(engine::events::Event::ENTER_FRAME));
    EXPECT_FALSE(stage().hasEventListener(engine::events::Event::RESIZE));
}

TEST_F(PopUpTest, RemoveAllClosesNewestFirstAndByClassRemovesNeighbours)
{
    std::vector<std::string> order;
    runtime::Ref<Dialog> a = make<Dialog>(), b = make<SpecialDialog>(), c = make<SpecialDialog>(), d = make<Dialog>();
    for (auto& row : std::vector<std::pair<runtime::Ref<Dialog>, std::string>> { { a, "a" }, { b, "b" }, { c, "c" }, { d, "d" } }) {
        // Plain names: some compilers cannot capture a structured binding in a lambda.
        auto& p = row.first;
        std::string name = row.second;
        PopUpManager::addPopUp(p);
        p->addEventListener(engine::events::Event::REMOVED_FROM_STAGE, runtime::Listener::fn([&order, name] { order.push_back(name); }));
    }
    // b and c are neighbours: once b is erased, c slides into its index, and a loop that stepped
    // on regardless would skip it.
    PopUpManager::removePopUpByClassName<SpecialDialog>();
    EXPECT_EQ(order, (std::vector<std::string> { "b", "c" }));
    EXPECT_EQ(PopUpManager::popUps().size(), 2u);

    // Opening one twice keeps one entry, so closing all ends.
    PopUpManager::addPopUp(a);
    EXPECT_EQ(PopUpManager::popUps().size(), 2u);
    EXPECT_EQ(PopUpManager::popUps().back(), a);
    order.clear();
    PopUpManager::removeAllPopup();
    // Reopening moved a behind d, so a is now the newest and closes first.
    EXPECT_EQ(order, (std::vector<std::string> { "a", "d" }));
    EXPECT_TRUE(a->disposed && d->disposed);
    frame();
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(PopUpTest, ReopenedBeforeTheCleanUpKeepsItsNewOverlay)
{
    auto p = make<Dialog>();
    // Held here: the manager rightly lets go of an overlay once the clean-up removed it.
    auto overlayRef = [&p] {
        auto* overlay = PopUpManager::overlayOf(p.get());
        return overlay ? std::static_pointer_cast<DisplayObject>(overlay->selfRef()) : nullptr;
    };
    PopUpManager::addPopUp(p);
    const auto first = overlayRef();
    // No frame runs between closing and reopening, so the first overlay's clean-up is still
    // pending when the second overlay is made. That clean-up must take the first one and spare the
    // second.
    p->removeFromParent();
    PopUpManager::addPopUp(p);
    const auto second = overlayRef();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    frame();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(PopUpManager::overlayOf(p.get()), second.get());

    PopUpManager::removePopUp(p.get());
    frame();
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(PopUpTest, StageResizeStretchesOverlaysWhilePopUpsAreOpen)
{
    auto p = make<Dialog>();
    PopUpManager::addPopUp(p);
    EXPECT_TRUE(stage().hasEventListener(engine::events::Event::RESIZE));
    stage().setStageWidth(300);
    // The overlay takes its new width from the manager's RESIZE listener, which exists while a
    // dialog is open.
    stage().dispatchEventWith(engine::events::Event::RESIZE);
    EXPECT_DOUBLE_EQ(PopUpManager::overlayOf(p.get())->width(), 300);
    PopUpManager::removePopUp(p.get());
    EXPECT_FALSE(stage().hasEventListener(engine::events::Event::RESIZE));
}
