#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "runtime/Object.h"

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
