#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "runtime/Value.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/GameServerFixture.h"
#include "support/HeadlessEngine.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

class GameContainer;
struct Scenario;

namespace lumo::welcome {
class VersionPage;
}
namespace lumo::ui::displays::login {
class LoginPage2;
}
namespace engine::display {
class DisplayObject;
}

namespace endtoend_test {

// The whole client in process, from the welcome stage on, against the fixture world: the
// built resource pack as the application folder, a fresh storage folder, the entrance, the
// account scripts, the store SDK stand-in and the game server all on the world's origin.
class EndToEndTest : public testing_support::ManualLoopTest, protected testing_support::HeadlessEngine {
protected:
    explicit EndToEndTest(std::string release = {}) : server({ .world = true, .release = std::move(release) }) { }

    void SetUp() override;
    void TearDown() override;

    // Starts the welcome stage on a fresh engine, as the document class does.
    void launch();
    // Ends the client as a quit would (the world keeps its state) and starts it again.
    void restart();

    GameContainer& container();
    lumo::welcome::VersionPage* versionPage();
    std::string status();
    bool statusIs(const std::string& text);
    void tap(engine::display::DisplayObject& target);
    // Whether a touch at the centre of the object reaches it (nothing covers or clips it).
    bool reaches(engine::display::DisplayObject& target);

    // The game's hub is up and its shell shows this page code.
    bool onPage(const std::string& code);
    // The store road (the login page signs in through the SDK stand-in by itself): waits for
    // the server list on the login page.
    lumo::ui::displays::login::LoginPage2* storeLogin();
    // The own-account road (launched with `channelFlag` 0): fills the form, taps its login
    // button and waits for the server list.
    lumo::ui::displays::login::LoginPage2* ownLogin(const std::string& account, const std::string& password);
    // Taps the server button of that channel on the login page's server list.
    bool chooseServer(lumo::ui::displays::login::LoginPage2& login, int channel);
    // The texts of the system notices on the stage, oldest first.
    std::vector<std::string> notices() const;
    // The (module, action) pairs of the game requests so far, in order.
    std::vector<std::pair<int, int>> gameRequests() const;
    size_t count(int mod, int act) const;

    // Runs the loop, moving the manual clock by `manualMs` a turn, until `done` (at most 90
    // seconds of wall time).
    bool waitFor(const std::function<bool()>& done, double manualMs = 10);

    // Plays a scenario of fixtures/e2e/ under the manual clock, one frame a turn: its starts in
    // order, the client restarted between them. Its pictures named in `goldens` are compared
    // at half size with the golden given beside the name (a path under tests/lumo/golden/entry/,
    // no extension). Empty when it played to its end, else why not.
    std::string play(const std::string& scenario, const std::map<std::string, std::string>& goldens);
    // The same with every picture compared with tests/<goldenFolder>/<name>.png.
    std::string play(const std::string& scenario, const std::string& goldenFolder);
    // A scenario given as its text (including files of fixtures/e2e/), no pictures compared.
    std::string playText(const std::string& text);
    // Called at every picture the scenario takes, with the stage as it is pictured.
    std::function<void(const std::string& shot)> onShot;
    // Called at every picture with the stage as drawn for it (drawn once for this and the golden).
    std::function<void(const std::string& shot, const runtime::display::BitmapData& pixels)> onPicture;
    // Called as each start of the scenario ends (its index from 0), before the client restarts.
    std::function<void(size_t start)> onStartEnd;
    // The pictures the scenario asked for that differ from their goldens.
    std::vector<std::string> shotFailures;
    // The errors the client's frames, tasks and renders threw (traced once each), in order.
    std::vector<std::string> uncaught;

    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    // `golden` gives a picture's golden as (folder under tests/, name), or nothing to compare.
    using GoldenOf = std::function<std::optional<std::pair<std::string, std::string>>(const std::string& shot)>;
    std::string play(const std::string& scenario, const GoldenOf& golden);
    // Ends the client, then readies a first start on a fresh storage folder with this
    // application folder (a pack of another size): the next play() launches it.
    void startAfresh(const std::string& applicationFolder);

    // The store channel flag the document class sets (0 for the own-account road).
    int32_t channelFlag = 1001;
    // The scenario (of fixtures/e2e/, no extension) whose taps go by their targets: on the design
    // screen each tap's target is recorded in tests/lumo/endtoend/tap-targets/ when
    // LUMO_RECORD_TAP_TARGETS is set; on any other screen each tap goes down on the same point of
    // the same target as there. Empty: taps go by their design units alone.
    std::string tapTargets;
    // The phone screen the client runs on, in pixels: the stage's size, from which start-up
    // measures the layout's ratios. Set before SetUp.
    int32_t screenWidth = 640;
    int32_t screenHeight = 960;
    testing_support::GameServerFixture server;
    testing_support::TempDir dir;
    std::string storage;

private:
    // The card gateway before the test: the game points it at the fixture world, as `--server` does.
    std::string savedCardGateway;
    std::string savedAccountServer;
    std::string play(Scenario scenario, const GoldenOf& golden);
    std::string resourcesGone() const;
    void settings();
    void shutDown();
};

}
