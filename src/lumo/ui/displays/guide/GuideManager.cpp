#include "lumo/ui/displays/guide/GuideManager.h"

#include "lumo/ui/common/DataPersistenceServer.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::guide {

using common::DataPersistenceServer;

GuideManager& GuideManager::getInstance()
{
    static GuideManager instance;
    return instance;
}

void GuideManager::onUserData(bool loaded)
{
    _userDataLoaded = loaded;
    std::string saved = DataPersistenceServer::getValueForKey("guideInfo");
    _flags.assign(FLAG_COUNT, 0);
    if (saved.empty()) {
        saveGuideInfo();
        return;
    }
    size_t index = 0;
    size_t start = 0;
    while (index < _flags.size() && start <= saved.size()) {
        size_t end = saved.find(',', start);
        std::string part = saved.substr(start, end == std::string::npos ? std::string::npos : end - start);
        _flags[index++] = runtime::ecma::toInt32(runtime::ecma::toNumber(part));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void GuideManager::saveGuideInfo()
{
    std::string joined;
    for (size_t i = 0; i < _flags.size(); ++i) {
        if (i)
            joined += ",";
        joined += std::to_string(_flags[i]);
    }
    DataPersistenceServer::setKeyValue("guideInfo", joined);
    DataPersistenceServer::sendToServer();
}

void GuideManager::hideGuide()
{
    if (!_guide)
        return;
    auto guide = std::move(_guide);
    guide->removeFromParent(false);
    guide->dispose();
}

}
