#include "lumo/ui/common/ReturnPanelHandler.h"

#include <algorithm>
#include "runtime/Singletons.h"

namespace lumo::ui::common {

namespace {
std::unique_ptr<ReturnPanelHandler>& slot()
{
    static std::unique_ptr<ReturnPanelHandler> handler;
    return handler;
}
}

ReturnPanelHandler& ReturnPanelHandler::inst()
{
    if (!slot())
        slot() = std::make_unique<ReturnPanelHandler>();
    return *slot();
}

void ReturnPanelHandler::resetInstance() { slot().reset(); }

void ReturnPanelHandler::addToQueue(IReturnable* panel, std::weak_ptr<const void> token)
{
    queue_.push_back({ panel, std::move(token) });
}

void ReturnPanelHandler::removeFromQueue(IReturnable* panel)
{
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.panel == panel; });
    if (it != queue_.end())
        queue_.erase(it);
}

bool ReturnPanelHandler::removeOne()
{
    while (!queue_.empty()) {
        Entry top = queue_.back();
        queue_.pop_back();
        if (top.token.expired())
            continue;
        top.panel->returnToLastPnl();
        return true;
    }
    return false;
}

}

namespace {
[[maybe_unused]] const bool resetRegistered = (runtime::registerSingletonReset([] { lumo::ui::common::ReturnPanelHandler::resetInstance(); }), true);
}
