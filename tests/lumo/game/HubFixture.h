#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/UIWindow.h"
#include "runtime/display/Stage.h"
#include "support/GameServerFixture.h"
#include "support/HeadlessEngine.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "toplevel/Game.h"

namespace hub_test {

// A page that keeps what it was sent, for the hub's delivery rules.
class ProbePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "hub_test::ProbePage";
    std::string className() const override { return NAME; }
    void setData(const std::string& key, const runtime::Value& data) override { received.push_back({ key, data }); }

    std::vector<std::pair<std::string, runtime::Value>> received;
};

class OtherProbePage : public ProbePage {
public:
    static constexpr const char* NAME = "hub_test::OtherProbePage";
    std::string className() const override { return NAME; }
};

// A headless engine with the game stage root on it, and the hub initialised in it; storage
// and documents in a fresh folder. Every test runs in its own process, so singletons start
// fresh; the fixture drops them at the end all the same.
class HubTest : public testing_support::ManualLoopTest, protected testing_support::HeadlessEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // Called before the hub initialises (addresses, channel flag).
    virtual void beforeInit() {}

    // The texts of the system notices on the stage, oldest first.
    std::vector<std::string> notices() const;
    // Moves the manual clock a millisecond at a time, so frames (and page completions) come.
    bool waitFor(const std::function<bool()>& done) { return testing_support::advanceUntil(done, 1, 60000); }
    // Adds a fresh page to the UI shell's page board.
    template <class T>
    runtime::Ref<T> showOnBoard();

    testing_support::TempDir dir;
    runtime::Ref<Game> game;
};

// The hub against the in-process game and account server: the entrance addresses and the
// chosen server point at it, the channel flag is the store's.
class ServerHubTest : public HubTest {
protected:
    void beforeInit() override;
    void TearDown() override;

    // The game client, made and connected to the server.
    void connectClient();
    // The (module, action) pairs of the game requests so far, in order.
    std::vector<std::pair<int, int>> gameRequests() const;
    // Waits until the server has seen this many requests to the path ("/cmd.php" ...).
    bool waitForRequests(const std::string& path, size_t count);
    // The message list of one reply with one message.
    static std::string message(int mod, int act, const std::string& dataJson);

    testing_support::GameServerFixture server;
};

}

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"

template <class T>
runtime::Ref<T> hub_test::HubTest::showOnBoard()
{
    auto page = runtime::make<T>();
    lumo::game::handlers::GameHandle::getInstance()->ui()->stageView()->addChild(page);
    return page;
}
