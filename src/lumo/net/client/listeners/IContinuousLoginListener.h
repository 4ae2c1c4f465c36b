#pragma once

#include <vector>

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the continuous-login rewards.
class IContinuousLoginListener {
public:
    virtual ~IContinuousLoginListener() = default;

    virtual void onQueryResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginQueryResult>>& data) = 0;
    virtual void onGainResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginPrizeResult>>& data) = 0;
    virtual void onFirstPageQueryResult(const runtime::Ref<lumo::net::data::huodong::ContinuousLoginState>& data) = 0;
};

}
