/*
 * Keeps the open panels in a vector used as a stack and closes them from its end, one for each
 * back-key press. Each entry pairs a raw panel pointer with a weak lifetime token, and the pointer
 * is followed only after the token shows that the panel still lives. Dead entries are dropped on
 * adding and removing, and skipped while closing.
 */
#include "lumo/ui/common/ReturnPanelHandler.h"

#include <algorithm>

#include "lumo/ui/components/ChongZhiZFBWebView.h"
#include "runtime/Singletons.h"

namespace lumo::ui::common {

using displays::chongzhi::ChongZhiZFBWebView;

namespace {
std::unique_ptr<ReturnPanelHandler>& handlerSlot()
{
    static std::unique_ptr<ReturnPanelHandler> handler;
    return handler;
}
}

ReturnPanelHandler& ReturnPanelHandler::inst()
{
    if (!handlerSlot())
        handlerSlot() = std::make_unique<ReturnPanelHandler>();
    return *handlerSlot();
}

void ReturnPanelHandler::resetInstance() { handlerSlot().reset(); }

void ReturnPanelHandler::addToQueue(IReturnable* panel, std::weak_ptr<const void> token)
{
    prune();
    if (panel)
        queue_.push_back({ panel, std::move(token) });
}

void ReturnPanelHandler::removeFromQueue(const std::weak_ptr<const void>& token)
{
    // The search runs from the bottom of the stack: with A, B, A held, removing A leaves B, A.
    auto it = std::find_if(queue_.begin(), queue_.end(),
        [&](const Entry& e) { return runtime::sameLifetime(e.token, token); });
    if (it != queue_.end())
        queue_.erase(it);
    prune();
}

bool ReturnPanelHandler::removeOne()
{
    if (ChongZhiZFBWebView::isShow()) {
        ChongZhiZFBWebView::dispose();
        return true;
    }
    while (!queue_.empty()) {
        Entry top = queue_.back();
        // Off the stack before the panel is told, so a panel that adds or removes entries while it
        // closes works on a settled queue.
        queue_.pop_back();
        if (top.token.expired())
            continue;
        // Kept alive while it closes, even when closing lets go of its last owner.
        runtime::Ref<runtime::Object> hold;
        if (auto* object = dynamic_cast<runtime::Object*>(top.panel))
            hold = object->selfRef();
        top.panel->returnToLastPnl();
        return true;
    }
    return false;
}

size_t ReturnPanelHandler::size() const
{
    return std::count_if(queue_.begin(), queue_.end(), [](const Entry& e) { return !e.token.expired(); });
}

void ReturnPanelHandler::prune()
{
    std::erase_if(queue_, [](const Entry& e) { return e.token.expired(); });
}

}

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::ui::common::ReturnPanelHandler::resetInstance(); });
}
