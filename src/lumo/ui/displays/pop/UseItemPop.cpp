/*
 * Supplies the quantity picker with its text and upper limit from a record, and passes the chosen
 * number to a callback before closing.
 */
#include "lumo/ui/displays/pop/UseItemPop.h"

#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

UseItemPop::UseItemPop(runtime::Value data, std::function<void(int32_t)> okCallback)
    : QuantityPop(std::move(data)), _okCallback(std::move(okCallback))
{
}

std::string UseItemPop::descText() const
{
    return _data.isObject() && _data.asObject().has("desc") ? _data["desc"].toString() : std::string();
}

int32_t UseItemPop::most() const { return runtime::ecma::toInt32(_data["max"].toNumber()); }

void UseItemPop::confirm()
{
    auto self = selfRef();
    if (_okCallback) {
        // The callback may close this window, and dispose clears _okCallback; the copy keeps the
        // function alive while it runs.
        auto callback = _okCallback;
        callback(shownCount());
    }
    closeWindow();
}

void UseItemPop::dispose()
{
    _okCallback = nullptr;
    QuantityPop::dispose();
}

}
