#pragma once

namespace lumo::ui::common {

// A panel the back key can close; it puts itself on the back-key queue while open.
class IReturnable {
public:
    virtual ~IReturnable() = default;
    virtual void returnToLastPnl() = 0;
};

}
