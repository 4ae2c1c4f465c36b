/*
 * Holds the role module's action codes, its requests and the two handlers for replies that bypass
 * the listener. A caller sends a request and learns the outcome through IRoleListener or, at the
 * end of a realm break-through, through the refreshed page.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The role module: the role bag, training, soul recruiting, experience transfer, break-through and ascending.
class RoleProcessor : public ModuleProcessor<listeners::IRoleListener> {
public:
    static constexpr int32_t ACT_OPEN_BAG = 1;
    static constexpr int32_t ACT_ROLE_TRAIN = 2;
    static constexpr int32_t ACT_ROLE_TRAIN_CONFIRM = 3;
    static constexpr int32_t ACT_QUERY_ROLE_INFO = 4;
    static constexpr int32_t ACT_SOUL_RECRUIT = 5;
    static constexpr int32_t ACT_ROLE_TRANS_EXP = 6;
    static constexpr int32_t ACT_QUERY_SOUL_INFO = 7;
    static constexpr int32_t ACT_SOUL_BREAK_THROUGH = 8;
    // The numbering jumps from 8 to 20, so a code cannot be worked out by counting declarations.
    static constexpr int32_t ACT_REALM_BREAK_THROUGH = 20;
    static constexpr int32_t ACT_REALM_BREAK_THROUGH_END = 21;

    RoleProcessor();

    std::string className() const override { return "lumo.net.client.handlers::RoleProcessor"; }
    void onInit() override;

    void requestOpenBag();
    // Leaving out cnt sends 1; the field is part of the message either way.
    void requestRoleTrain(int32_t role_id, int32_t type, int32_t cnt = 1);
    void requestRoleTrainConfirm(int32_t role_id);
    void requestQueryRoleInfo(int32_t role_id);
    void requestSoulRecruit(int32_t soul_id);
    // Leaving out item sends 25050001, so the message carries an item value even when the caller
    // names none.
    void requestRoleTransExp(int32_t from_id, int32_t to_id, int32_t item = 25050001);
    void requestSoulBreakThrough(int32_t role_id);
    void requestRealmBreakThrough(int32_t role_id, int32_t soul_id, int32_t is_all);
    void requestSoulBreakEndThrough(int32_t role_id, int32_t item_id);

    // Takes the action code and the raw value, the same shape as the other handler that onInit
    // passes to registerAction.
    void handleTrainConfirm(int32_t act, const runtime::Value& data);
    void handleRealmBreakThroughEnd(int32_t act, const runtime::Value& data);

};

}
