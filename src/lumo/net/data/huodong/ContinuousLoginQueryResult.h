#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One continuous-login activity; the dynamic parts are passed on as they came.
class ContinuousLoginQueryResult : public ProtoObj {
public:
    std::optional<std::string> huoDongId;
    int32_t loginDay = 0;
    Value info = nullptr;
    Value gainInfo = nullptr;
    Value actions = nullptr;

    LUMO_RECORD(ContinuousLoginQueryResult, "lumo.net.data.huodong")
};

}
