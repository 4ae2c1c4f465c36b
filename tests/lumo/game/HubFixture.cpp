#include "HubFixture.h"

#include "engine/display/Stage.h"

#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "platforms/PlatformConfig.h"
#include "runtime/filesystem/File.h"
#include "runtime/storesdk/StoreSdk.h"

namespace hub_test {

void HubTest::SetUp()
{
    ManualLoopTest::SetUp();
    runtime::filesystem::File::setApplicationStorageDirectoryPath(dir.path());
    runtime::filesystem::File::setDocumentsDirectoryPath(dir / "Documents");
    nativeStage = runtime::display::Stage::create(640, 960);
    engine = runtime::make<engine::core::Engine>(
        engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage);
    for (int i = 0; i < 20 && !engine->context(); ++i)
        loop().advance(1);
    ASSERT_TRUE(engine->context()) << engine->fatalError();
    engine->makeCurrent();
    game = runtime::make<Game>(Game::DEVELOP_MOD, "VQ");
    beforeInit();
    // Joining the stage initialises the hub in the game stage.
    engine->stage()->addChild(game);
}

void HubTest::TearDown()
{
    lumo::ui::common::Loading::hideLoading();
    lumo::ui::common::VQPopUpManager::delayPopWindow.clear();
    lumo::game::GameClient::resetInstance();
    lumo::game::handlers::GameHandle::resetInstance();
    platforms::PlatformConfig::reset();
    runtime::storesdk::StoreSdk::reset();
    lumo::ui::common::DataPersistenceServer::reset();
    lumo::net::client::UiHooks::showLoading = nullptr;
    lumo::net::client::UiHooks::hideLoading = nullptr;
    lumo::net::client::UiHooks::addSystemNotice = nullptr;
    lumo::net::client::UiHooks::findUiOnStage = nullptr;
    lumo::net::client::UiHooks::setJumpRound = nullptr;
    if (engine)
        engine->dispose();
}

std::vector<std::string> HubTest::notices() const
{
    std::vector<std::string> texts;
    auto& stage = engine->stage();
    for (int32_t i = 0; i < stage->numChildren(); ++i) {
        if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
            texts.push_back(view->text());
    }
    return texts;
}

}
