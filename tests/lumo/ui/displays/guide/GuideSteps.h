#pragma once

// The tutorial at a given step: every step before `step` done, `step` and the later ones not,
// as the player's stored progress reaches the guide manager.

#include <string>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "runtime/Value.h"

namespace guide_steps {

inline lumo::ui::displays::guide::GuideManager& pendingStep(lumo::game::dataCenter::DataCenter& center, int step)
{
    using lumo::ui::displays::guide::GuideManager;
    std::string flags;
    for (int i = 0; i < GuideManager::STEP_COUNT; ++i)
        flags += std::string(i ? "," : "") + (i < step ? "1" : "0");
    auto config = runtime::Value::newObject();
    config.set("guideInfo", flags);
    auto userData = runtime::Value::newObject();
    userData.set("config", config);
    center.saveClintData("UserData", userData);
    lumo::ui::common::DataPersistenceServer::onInit(config);
    auto& guide = GuideManager::getInstance();
    guide.hideGuide();
    guide.onUserData();
    return guide;
}

}
