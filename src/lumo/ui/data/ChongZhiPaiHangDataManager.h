#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "runtime/Forward.h"

namespace lumo::ui::data {

// Whether the recharge-ranking page is available and where it is: read once from the static
// "chongzhipaihang.json" of the resource server. Until a document says so the button stays off.
class ChongZhiPaiHangDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::ChongZhiPaiHangDataManager";
    static constexpr const char* DOCUMENT = "chongzhipaihang.json";
    std::string className() const override { return NAME; }

    void requestState();
    void onComplete();
    void onError();

    int32_t available = 0;
    std::string url;

private:
    runtime::Ref<runtime::net::URLLoader> _loader;
};

}
