#pragma once

#include <memory>
#include <vector>

#include "lumo/ui/common/IReturnable.h"
#include "runtime/Object.h"

namespace lumo::ui::common {

// The stack of open panels the back key closes, topmost last. Panels are held weakly
// (through their lifetime token), so a panel that goes without leaving is skipped.
class ReturnPanelHandler : public runtime::Object {
public:
    static ReturnPanelHandler& inst();
    static void resetInstance();

    void addToQueue(IReturnable* panel, std::weak_ptr<const void> token);
    void removeFromQueue(IReturnable* panel);
    // Closes the topmost panel; false when none is open.
    bool removeOne();
    size_t size() const { return queue_.size(); }

private:
    struct Entry {
        IReturnable* panel;
        std::weak_ptr<const void> token;
    };
    std::vector<Entry> queue_;
};

}
