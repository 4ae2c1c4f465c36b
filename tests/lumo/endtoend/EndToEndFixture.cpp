#include "lumo/endtoend/EndToEndFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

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

namespace {

// A tap's target: the object a touch at the tap's design point reaches on the design screen,
// named by its path from the stage (each step its class, its name and its place among its
// siblings of that class and name), and the point of its bounds the tap went down on.
struct TapTarget {
    double x = 0, y = 0;
    double relX = 0.5, relY = 0.5;
    std::vector<std::string> path;
};

std::string tapTargetsPath(const std::string& scenario)
{
    return testing_support::sourcePath("tests/lumo/endtoend/tap-targets/" + scenario + ".txt");
}

std::string tapKey(size_t start, size_t step) { return std::to_string(start + 1) + ":" + std::to_string(step + 1); }

std::string segment(engine::display::DisplayObject& object)
{
    const std::string type = typeid(object).name();
    int k = 0;
    if (auto* parent = object.parent()) {
        for (int32_t i = 0; i < parent->numChildren(); ++i) {
            auto child = parent->getChildAt(i);
            if (child.get() == &object)
                break;
            if (typeid(*child).name() == type && child->name() == object.name())
                ++k;
        }
    }
    return type + "|" + object.name() + "#" + std::to_string(k);
}

std::vector<std::string> pathOf(engine::display::DisplayObject& object)
{
    std::vector<std::string> path;
    for (auto* at = &object; at && at->parent(); at = at->parent())
        path.insert(path.begin(), segment(*at));
    return path;
}

// The object at the end of the path, or null with `missing` saying so: of the objects on the
// stage that are the target's kind (its class, name and place among such siblings), the one a tap
// at its point reaches first, then the one whose ancestors agree most with the path's (the longest
// common run of steps in order, the fewest steps besides), shown ones first. A screen may wrap a
// part in a container another screen does without (a list whose rows all fit scrolls in no
// scroller), so the path need not match step for step.
engine::display::DisplayObject* find(engine::display::DisplayObjectContainer& stage, const std::vector<std::string>& path,
    const std::function<bool(engine::display::DisplayObject&)>& reached, std::string& missing)
{
    if (path.empty())
        return nullptr;
    engine::display::DisplayObject* best = nullptr;
    int bestScore = -1;
    size_t bestExtra = 0;
    std::vector<std::string> chain;
    auto agree = [&] {
        // The longest common subsequence of the path's ancestors and this chain.
        const size_t n = path.size() - 1, m = chain.size();
        std::vector<std::vector<int>> len(n + 1, std::vector<int>(m + 1, 0));
        for (size_t i = 1; i <= n; ++i)
            for (size_t j = 1; j <= m; ++j)
                len[i][j] = path[i - 1] == chain[j - 1] ? len[i - 1][j - 1] + 1 : std::max(len[i - 1][j], len[i][j - 1]);
        return len[n][m];
    };
    std::function<void(engine::display::DisplayObjectContainer&, bool)> walk = [&](engine::display::DisplayObjectContainer& at, bool shown) {
        for (int32_t i = 0; i < at.numChildren(); ++i) {
            auto child = at.getChildAt(i);
            if (!child)
                continue;
            const std::string step = segment(*child);
            const bool childShown = shown && child->visible();
            if (step == path.back()) {
                // One a tap reaches first; of equal agreement, the one with the fewest steps besides
                // the path's: a part deep in a sibling of the target (a picture in the card's crew
                // view) agrees as much with the target's ancestors as the target itself.
                const int agreed = agree();
                const int score = (childShown && reached(*child) ? 1 << 20 : 0) + agreed * 2 + (childShown ? 1 : 0);
                const size_t extra = chain.size() - size_t(agreed);
                if (score > bestScore || (score == bestScore && extra < bestExtra)) {
                    bestScore = score;
                    bestExtra = extra;
                    best = child.get();
                }
            }
            if (auto* inner = dynamic_cast<engine::display::DisplayObjectContainer*>(child.get())) {
                chain.push_back(step);
                walk(*inner, childShown);
                chain.pop_back();
            }
        }
    };
    walk(stage, true);
    if (!best)
        missing = "nothing on the stage is " + path.back();
    return best;
}

std::string joined(const std::vector<std::string>& path)
{
    std::string out;
    for (const auto& step : path)
        out += (out.empty() ? "" : " > ") + step;
    return out;
}

}

using lumo::game::GameClient;
using lumo::game::GlobalVars;
using lumo::game::handlers::GameHandle;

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
    lumo::welcome::Constants_Welcome::StageWidth = screenWidth;
    lumo::welcome::Constants_Welcome::StageHeight = screenHeight;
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
    ASSERT_TRUE(HeadlessEngine::launch(screenWidth, screenHeight, engine::core::RootClass::of<GameContainer>("GameContainer")))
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
        runtime::display::BitmapData whole(screenWidth, screenHeight, true, 0);
        engine->context()->drawToBitmapData(whole);
        if (onPicture)
            onPicture(shot, whole);
        if (!golden)
            return true;
        if (auto differs = testing_support::compareHalfSizeWithGolden(whole, golden->first, golden->second); !differs.empty())
            shotFailures.push_back(shot + ": " + differs);
        return true;
    });
    // Taps by target: recorded on the design screen, found again on another.
    const bool designScreen = screenWidth == 640 && screenHeight == 960;
    const bool recordTargets = !tapTargets.empty() && designScreen && std::getenv("LUMO_RECORD_TAP_TARGETS");
    std::map<std::string, TapTarget> targets;
    if (!tapTargets.empty() && !designScreen) {
        std::ifstream in(tapTargetsPath(tapTargets));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string key, path;
            TapTarget target;
            fields >> key >> target.x >> target.y >> target.relX >> target.relY;
            std::getline(fields >> std::ws, path);
            for (size_t from = 0; path != "-" && from <= path.size();) {
                size_t to = path.find(" > ", from);
                target.path.push_back(path.substr(from, to == std::string::npos ? std::string::npos : to - from));
                if (to == std::string::npos)
                    break;
                from = to + 3;
            }
            targets[key] = std::move(target);
        }
    }
    if (recordTargets || !targets.empty() || (!tapTargets.empty() && !designScreen)) {
        player.setTapPlace([&, this](size_t start, size_t step, double& x, double& y) -> std::string {
            auto& stage = *engine->stage();
            if (recordTargets) {
                auto* hit = stage.hitTest(runtime::geom::Point(x, y), true);
                if (!hit) {
                    // Nothing there: on other screens too the tap goes by its design units.
                    targets[tapKey(start, step)] = TapTarget { x, y, 0.5, 0.5, {} };
                    return {};
                }
                auto bounds = hit->getBounds(&stage);
                TapTarget target { x, y, bounds.width > 0 ? (x - bounds.x) / bounds.width : 0.5,
                    bounds.height > 0 ? (y - bounds.y) / bounds.height : 0.5, pathOf(*hit) };
                targets[tapKey(start, step)] = std::move(target);
                return {};
            }
            const std::string again = "; record the targets again with LUMO_RECORD_TAP_TARGETS=1 on the design screen";
            auto known = targets.find(tapKey(start, step));
            if (known == targets.end())
                return "the tap at design point (" + std::to_string(x) + ", " + std::to_string(y) + ") has no target in "
                    + tapTargetsPath(tapTargets) + again;
            const TapTarget& target = known->second;
            const double designX = x / lumo::welcome::Constants_Welcome::RationScreenWidth;
            const double designY = y / lumo::welcome::Constants_Welcome::RationScreenHeight;
            if (std::abs(designX - target.x) > 1e-6 || std::abs(designY - target.y) > 1e-6)
                return "the tap at design point (" + std::to_string(designX) + ", " + std::to_string(designY) + ") was recorded at ("
                    + std::to_string(target.x) + ", " + std::to_string(target.y) + ")" + again;
            if (target.path.empty())
                return {};
            std::string missing;
            // A tap at the target's point must reach it: a list row recycled in another order, or
            // a page of a paged list thrown off the screen, keeps the path of the one on the screen.
            auto reached = [&](engine::display::DisplayObject& candidate) {
                auto at = candidate.getBounds(&stage);
                auto* hit = stage.hitTest(runtime::geom::Point(at.x + target.relX * at.width, at.y + target.relY * at.height), true);
                for (auto* up = hit; up; up = up->parent())
                    if (up == &candidate)
                        return true;
                return false;
            };
            auto* object = find(stage, target.path, reached, missing);
            if (!object)
                return "the tap's target is not on the stage: " + joined(target.path) + ": " + missing;
            auto bounds = object->getBounds(&stage);
            x = bounds.x + target.relX * bounds.width;
            y = bounds.y + target.relY * bounds.height;
            return {};
        });
    }
    struct WriteTargets {
        std::function<void()> write;
        ~WriteTargets() { write(); }
    } writeTargets { [&] {
        if (!recordTargets)
            return;
        std::filesystem::create_directories(std::filesystem::path(tapTargetsPath(tapTargets)).parent_path());
        std::ofstream out(tapTargetsPath(tapTargets));
        out << "# Where each tap of " << tapTargets << " lands on the design screen: start:step, design point, the point\n"
            << "# within the target's bounds, the target's path from the stage. Written by the scenario's design-screen run\n"
            << "# with LUMO_RECORD_TAP_TARGETS=1; the runs on other screens tap the same targets.\n";
        std::vector<std::pair<std::string, const TapTarget*>> ordered;
        for (auto& [key, target] : targets)
            ordered.emplace_back(key, &target);
        auto order = [](const std::string& key) {
            return std::pair(std::stoul(key), std::stoul(key.substr(key.find(':') + 1)));
        };
        std::sort(ordered.begin(), ordered.end(), [&](auto& a, auto& b) { return order(a.first) < order(b.first); });
        out.precision(17);
        for (auto& [key, target] : ordered)
            out << key << " " << target->x << " " << target->y << " " << target->relX << " " << target->relY << " "
                << (target->path.empty() ? "-" : joined(target->path)) << "\n";
    } };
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
