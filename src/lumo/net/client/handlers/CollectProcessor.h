/*
 * Declares one action code and one request without arguments for each of the three collections.
 * Results are not returned but passed to the ICollectListener, so a caller needs a listener to see
 * them.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The collection module: the collected crew members, skills and equipment.
class CollectProcessor : public ModuleProcessor<listeners::ICollectListener> {
public:
    static constexpr int32_t ACT_ROLE = 1;
    static constexpr int32_t ACT_SKILL = 2;
    static constexpr int32_t ACT_EQUIP = 3;

    CollectProcessor();

    std::string className() const override { return "lumo.net.client.handlers::CollectProcessor"; }
    void onInit() override;

    void requestRole();
    void requestSkill();
    void requestEquip();

};

}
