#include "lumo/endtoend/EndToEndFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "lumo/common/CommonReset.h"
#include "lumo/common/Constants.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/UICacheManager2.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "lumo/ui/components/VQButton.h"
#include "toolkit/controls/TextInput.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/VersionPage.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/filesystem/File.h"
#include "runtime/storesdk/StoreSdk.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/Game.h"
#include "toplevel/GameContainer.h"
#include "toplevel/RequestConfig.h"
#include "toplevel/Scenario.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "toplevel/Welcome.h"
#include "support/RasterSkip.h"

namespace endtoend_test {

using lumo::game::GameClient;
using lumo::game::GlobalVars;
using lumo::game::handlers::GameHandle;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

}

void EndToEndTest::SetUp()
{
    ManualLoopTest::SetUp();
    storage = dir / "storage";
    savedCardGateway = lumo::common::PaymentConfig::cardGateway();
    savedAccountServer = lumo::common::Constants::buildSettings().accountServer;
    settings();
}

// What the executable and its document class set before the first frame.
void EndToEndTest::settings()
{
    using runtime::filesystem::File;
    loop().setManualClock(true);
    runtime::setTraceSink([this](std::string_view line) {
        if (line.starts_with("Uncaught error"))
            uncaught.emplace_back(line);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    });
    File::setApplicationStorageDirectoryPath(storage);
    File::setDocumentsDirectoryPath(storage + "/Documents");
    File::setApplicationDirectoryPath(testing_support::respackPath("app"));
    runtime::desktop::NativeApplication::nativeApplication()->setVersionNumber("1.0.0");
    platforms::PlatformConstants::platformFlag = channelFlag;
    platforms::PlatformConstants::logoType = 5;
    lumo::welcome::Constants_Welcome::StageWidth = kWidth;
    lumo::welcome::Constants_Welcome::StageHeight = kHeight;
    lumo::welcome::Constants_Welcome::refreshRatioScreen();
    RequestConfig::setEntranceOrigin(server.origin());
    runtime::storesdk::StoreSdk::getInstance()->script.source = server.baseUrl();
    lumo::common::PaymentConfig::setCardGateway(server.origin());
    // The Alipay pages are on the account server, which --server points at the world too.
    lumo::common::Constants::buildSettings().accountServer = server.origin();
    Welcome::gameClass = [](int32_t mode, const std::string& cid) { return runtime::make<Game>(mode, cid); };
}

void EndToEndTest::TearDown()
{
    shutDown();
    lumo::common::PaymentConfig::setCardGateway(savedCardGateway);
    lumo::common::Constants::buildSettings().accountServer = savedAccountServer;
    runtime::setTraceSink(nullptr);
}

void EndToEndTest::shutDown()
{
    toolkit::core::PopUpManager::removeAllPopup();
    lumo::ui::common::Loading::disposeLoading();
    lumo::ui::common::VQPopUpManager::delayPopWindow.clear();
    lumo::ui::common::UICacheManager2::getInstance().destory();
    lumo::ui::displays::guide::GuideManager::getInstance().hideGuide();
    if (engine)
        engine->dispose();
    engine = nullptr;
    nativeStage = nullptr;
    GameClient::resetInstance();
    GameHandle::resetInstance();
    platforms::PlatformConfig::reset();
    runtime::storesdk::StoreSdk::reset();
    lumo::common::resetCommonServices();
    GlobalVars::token.clear();
    GlobalVars::openId.clear();
    GlobalVars::setting = nullptr;
}

void EndToEndTest::launch()
{
    ASSERT_TRUE(HeadlessEngine::launch(kWidth, kHeight, engine::core::RootClass::of<GameContainer>("GameContainer")))
        << engine->fatalError();
    // However a test moves time (scenario turns, waits, its own frames), one frame in a few
    // rasterises (RasterSkip.h).
    testing_support::rasterSomeFrames(nativeStage);
}

void EndToEndTest::restart()
{
    shutDown();
    runtime::resetSingletons();
    settings();
    launch();
}

void EndToEndTest::startAfresh(const std::string& applicationFolder)
{
    shutDown();
    runtime::resetSingletons();
    static int fresh = 0;
    storage = dir / ("storage-" + std::to_string(++fresh));
    settings();
    runtime::filesystem::File::setApplicationDirectoryPath(applicationFolder);
}

GameContainer& EndToEndTest::container() { return static_cast<GameContainer&>(*engine->root()); }

lumo::welcome::VersionPage* EndToEndTest::versionPage()
{
    if (!engine || !engine->root())
        return nullptr;
    auto welcome = std::dynamic_pointer_cast<Welcome>(container().welcomeSprite());
    return welcome ? welcome->versionPage().get() : nullptr;
}

std::string EndToEndTest::status()
{
    auto* page = versionPage();
    return page && page->statusLine() ? page->statusLine()->text() : std::string();
}

bool EndToEndTest::statusIs(const std::string& text)
{
    return waitFor([&] { return status() == text; });
}

bool EndToEndTest::reaches(engine::display::DisplayObject& target)
{
    auto bounds = target.getBounds(engine->stage().get());
    runtime::geom::Point centre(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    for (auto* hit = engine->stage()->hitTest(centre, true); hit; hit = hit->parent()) {
        if (hit == &target)
            return true;
    }
    return false;
}

void EndToEndTest::tap(engine::display::DisplayObject& target)
{
    auto bounds = target.getBounds(engine->stage().get());
    double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    engine->touchProcessor()->enqueue(0, engine::events::TouchPhase::BEGAN, x, y);
    loop().runFrames(1);
    engine->touchProcessor()->enqueue(0, engine::events::TouchPhase::ENDED, x, y);
    loop().runFrames(2);
}

bool EndToEndTest::onPage(const std::string& code)
{
    return waitFor([&] {
        auto& hub = GameHandle::getInstance();
        return hub && hub->ui() && hub->ui()->nowPageIndex() == code && !lumo::ui::common::Loading::isLoading();
    });
}

lumo::ui::displays::login::LoginPage2* EndToEndTest::storeLogin()
{
    using lumo::ui::displays::login::LoginPage2;
    runtime::Ref<LoginPage2> page;
    bool listed = waitFor([&] {
        page = GameHandle::getInstance() ? GameHandle::getInstance()->getUiFromStage<LoginPage2>() : nullptr;
        return page && page->channelPanel();
    });
    return listed ? page.get() : nullptr;
}

lumo::ui::displays::login::LoginPage2* EndToEndTest::ownLogin(const std::string& account, const std::string& password)
{
    using lumo::ui::displays::login::LoginPage2;
    auto page = GameHandle::getInstance()->getUiFromStage<LoginPage2>();
    if (!page || !page->nameInput() || !page->loginBtn())
        return nullptr;
    page->nameInput()->setText(account);
    page->passwordInput()->setText(password);
    if (!waitFor([&] { return reaches(*page->loginBtn()); }))
        return nullptr;
    tap(*page->loginBtn());
    if (!waitFor([&] { return page->channelPanel() != nullptr; }))
        return nullptr;
    return page.get();
}

bool EndToEndTest::chooseServer(lumo::ui::displays::login::LoginPage2& login, int channel)
{
    using lumo::ui::displays::login::SelectetChanelPage;
    auto& panel = login.channelPanel();
    if (!panel || !waitFor([&] { return !panel->buttons().empty() && !lumo::ui::common::Loading::isLoading(); }))
        return false;
    // The buttons follow the offered entries, recent ones first, gaps left out.
    auto sections = SelectetChanelPage::sections(panel->channelData());
    std::vector<runtime::Value> offered;
    for (auto* list : { &sections.recent, &sections.all }) {
        for (auto& entry : *list) {
            if (!entry.isUndefined())
                offered.push_back(entry);
        }
    }
    for (size_t i = 0; i < offered.size() && i < panel->buttons().size(); ++i) {
        if (offered[i]["channel"].toInt32() == channel) {
            auto& button = *panel->buttons()[i];
            // The list scrolls in a view port that clips it once laid out: tap when a touch
            // at the button's centre reaches it, as a player's would.
            if (!waitFor([&] { return reaches(button); }))
                return false;
            tap(button);
            return true;
        }
    }
    return false;
}

std::vector<std::string> EndToEndTest::notices() const
{
    std::vector<std::string> texts;
    auto& stage = engine->stage();
    for (int32_t i = 0; i < stage->numChildren(); ++i) {
        if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
            texts.push_back(view->text());
    }
    return texts;
}

std::vector<std::pair<int, int>> EndToEndTest::gameRequests() const
{
    std::vector<std::pair<int, int>> sent;
    for (auto& request : server.requestsTo("cmd.php"))
        sent.push_back({ std::atoi(request.queryValue("moduleId").c_str()), std::atoi(request.queryValue("actId").c_str()) });
    return sent;
}

size_t EndToEndTest::count(int mod, int act) const
{
    size_t n = 0;
    for (auto& pair : gameRequests())
        n += pair == std::pair { mod, act };
    return n;
}

bool EndToEndTest::waitFor(const std::function<bool()>& done, double manualMs)
{
    // The clock stands still while the world answers (the loop's gate), so the client's own
    // time-outs (the loading indicator, the entrance attempts) never fire because a loaded
    // machine is slow to answer.
    return testing_support::advanceUntil(done, manualMs, 90000);
}

std::string EndToEndTest::play(const std::string& name, const std::map<std::string, std::string>& goldens)
{
    return play(name, [&](const std::string& shot) -> std::optional<std::pair<std::string, std::string>> {
        auto golden = goldens.find(shot);
        if (golden == goldens.end())
            return std::nullopt;
        return std::pair<std::string, std::string>("lumo/golden/entry", golden->second);
    });
}

std::string EndToEndTest::play(const std::string& name, const std::string& goldenFolder)
{
    return play(name, [&](const std::string& shot) { return std::optional(std::pair(goldenFolder, shot)); });
}

std::string EndToEndTest::play(const std::string& name, const GoldenOf& goldenOf)
{
    std::string error;
    auto scenario = Scenario::load(testing_support::sourcePath("fixtures/e2e/" + name), error);
    return scenario ? play(std::move(*scenario), goldenOf) : error;
}

std::string EndToEndTest::playText(const std::string& text)
{
    std::string error;
    auto scenario = Scenario::parse(text, error, testing_support::sourcePath("fixtures/e2e"));
    return scenario ? play(std::move(*scenario), [](const std::string&) { return std::nullopt; }) : error;
}

std::string EndToEndTest::play(Scenario scenario, const GoldenOf& goldenOf)
{
    if (scenario.channel) {
        channelFlag = *scenario.channel;
        platforms::PlatformConstants::platformFlag = channelFlag;
    }
    ScenarioPlayer player(std::move(scenario), [&](const std::string& shot) {
        if (onShot)
            onShot(shot);
        auto golden = goldenOf(shot);
        if (!golden && !onPicture)
            return true;
        // What moves for ever from a moment set by the world's thread (the welcome stage's
        // emblem turns from its start, the tutorial arrow bobs from the overlay's build) is
        // pictured at rest.
        if (auto* welcome = versionPage(); welcome && welcome->emblem())
            welcome->emblem()->setRotation(0);
        auto& guide = lumo::ui::displays::guide::GuideManager::getInstance().gameGuide();
        if (auto arrow = guide ? guide->arrow() : nullptr; arrow && arrow->numChildren() > 0) {
            arrow->getChildAt(0)->setX(0);
            arrow->getChildAt(0)->setY(0);
        }
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        if (onPicture)
            onPicture(shot, whole);
        if (!golden)
            return true;
        if (auto differs = testing_support::compareHalfSizeWithGolden(whole, golden->first, golden->second); !differs.empty())
            shotFailures.push_back(shot + ": " + differs);
        return true;
    });
    player.setFaultHandler([this](const std::string& rule) {
        try {
            server.fault(rule);
            return std::string();
        } catch (const std::invalid_argument& bad) {
            return std::string(bad.what());
        }
    });
    player.setWorldState([this](const std::string& openId) { return world_state::fetch(server.origin(), openId); });
    if (!engine)
        launch();
    // The manual clock moves exactly a frame a turn, as the game's own loop does: a turn of a
    // fixed number of milliseconds would now and then hold no frame, and where that turn
    // fell (it moves with the length of the first-run unpack) a step would act on a client
    // that had not seen the one before. Replies of the world in its own thread come at the
    // game time they were asked for (the loop's gate). Each step's own limit is game time;
    // this one only ends a run that stopped advancing, so it is generous: a long scenario on
    // two busy cores takes several minutes of real time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(900);
    while (std::chrono::steady_clock::now() < deadline) {
        switch (player.advance(*engine, loop().now())) {
        case ScenarioPlayer::State::Failed:
            return player.error() + resourcesGone();
        case ScenarioPlayer::State::Done:
            if (onStartEnd)
                onStartEnd(player.startIndex());
            return {};
        case ScenarioPlayer::State::StartDone:
            if (onStartEnd)
                onStartEnd(player.startIndex());
            restart();
            player.nextStart();
            break;
        case ScenarioPlayer::State::Running:
            break;
        }
        loop().runFrames(1);
    }
    return "start " + std::to_string(player.startIndex() + 1) + ", step " + std::to_string(player.stepIndex() + 1)
        + ": out of real time";
}

// A failure on a client whose installed resources went from its storage (removed from outside
// while the test played) says so: its pages then miss their pictures, and the step that
// failed only shows the consequence.
std::string EndToEndTest::resourcesGone() const
{
    if (!GameHandle::getInstance() || std::filesystem::is_directory(storage + "/vqResources/resources"))
        return {};
    return " (the resources installed in " + storage + " are gone)";
}

std::string EndToEndTest::read(const std::string& relative) const { return testing_support::TempDir::read(storage + "/" + relative); }

bool EndToEndTest::exists(const std::string& relative) const { return runtime::filesystem::File(storage + "/" + relative).exists(); }

}
