#pragma once

#include <functional>

#include "lumo/ui/displays/pop/QuantityPop.h"

namespace lumo::ui::displays::pop {

// Picks how many of something to use (1 to the record's `max`) and hands the number back.
class UseItemPop : public QuantityPop {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::UseItemPop";

    // `data` has `title`, `max` and optionally `desc`.
    UseItemPop(runtime::Value data, std::function<void(int32_t)> okCallback);
    std::string className() const override { return NAME; }

    void dispose() override;

protected:
    std::string titleText() const override { return _data["title"].toString(); }
    std::string descText() const override;
    bool allows(int32_t count) const override { return count <= _data["max"].toNumber(); }
    int32_t most() const override;
    void confirm() override;

private:
    std::function<void(int32_t)> _okCallback;
};

}
