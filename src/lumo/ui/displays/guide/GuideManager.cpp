/*
 * Keeps one done flag per tutorial step, decides which step is due and owns the single overlay on
 * show. init loads the flags from the user data or starts a fresh record, and until it has run no
 * step counts as needed. Pages reach the manager through hooks installed on first use: they ask
 * whether a step is due, then show it with a callback. finishOneGuide sets the flag, saves the
 * record, removes the overlay and runs that callback.
 */
#include "lumo/ui/displays/guide/GuideManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/displays/bottom/BottomPage.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "runtime/Ecma.h"
#include "runtime/Singletons.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::guide {

using common::DataPersistenceServer;

namespace {

// What the guide says to the captain at each step.
constexpr std::array<const char*, GuideManager::STEP_COUNT> kSaids = {
    "船长，船队已经组建完成，我们扬帆起航吧！",
    "镇上有海盗作乱，船长快去教训教训他们！",
    "大获全胜！冒险能为船队带来威望、苏兰和经验。",
    "船长，去市集招募更多的船员吧！",
    "市集里每天都有船员前来，花费越多越能招到厉害的船员。",
    "这名船员潜力非凡，好好培养吧！",
    "快让新船员上阵出战吧！",
    "点击选择该船员。",
    "点击【确定】让该船员出战。",
    "阵容更强大了，更多的冒险在等着我们！",
    "对手是茜拉莉船队，船长务必小心！",
    "敌方船长已被击败，干得漂亮！",
    "这把闪亮的武器就是那场胜利的奖励。",
    "每位船员都需要一把武器，快去装备吧！",
    "这名船员还两手空空呢。",
    "点击选中的武器。",
    "点击【确定】给船员装备武器。",
    "村里送来了一份礼包，打开背包看看吧！",
    "礼包稍后再看，我们的航程开始了！",
    "船长，继续前进吧，我们后会有期！",
};

// Per step: the circle's shift and the character's vertical shift, in design units. The pick
// lists' first rows (steps 7 and 15) lift the character and its box above the row, clear of it.
struct Adjustment {
    int32_t step;
    double dx, dy, npcOffsetY;
};
// Steps without an entry are shown exactly where the caller asked. The values are multiplied by
// the UI scale in showGuide, so they must not be scaled here.
constexpr Adjustment kAdjustments[] = {
    { 1, 0, 20, 0 },
    { 4, 0, 0, 170 },
    { 7, 110, 80, -265 },
    { 10, 0, 10, 0 },
    { 12, 0, 0, 60 },
    { 15, 110, 80, -265 },
};

// A plain global pointer, so that the hooks and the reset can reach the manager without capturing
// anything.
GuideManager* gInstance = nullptr;

}

GuideManager& GuideManager::getInstance()
{
    if (!gInstance) {
        static GuideManager instance;
        gInstance = &instance;
        // A reset clears the state but not the object, so gInstance and the hooks set below remain
        // valid, and this block runs only once.
        runtime::registerSingletonReset([] { gInstance->forget(); });
        // The page cache keeps pages only once the tutorial is over.
        components::PageHooks::guideFinished = [] { return gInstance->isFinished(); };
        components::PageHooks::guideNeeded = [](int32_t step) { return gInstance->isNeedGuide(step); };
        components::PageHooks::showGuide = [](int32_t step, double x, double y, std::function<void()> done, double scale,
                                               int32_t arrow, double npcX, double npcY) {
            gInstance->showGuide(step, x, y, std::move(done), scale, arrow, npcX, npcY);
        };
    }
    return *gInstance;
}

GuideManager::GuideManager() : _guideInfo(STEP_COUNT, 0), _guideSaids(kSaids.begin(), kSaids.end()) {}

void GuideManager::forget()
{
    // The engine the overlay stood on is already gone: let it go without touching it.
    _gameGuide = nullptr;
    // With this off, isNeedGuide answers false for every step until init loads a record again.
    _isInit = false;
    _guideInfo.assign(STEP_COUNT, 0);
    _onFinishGuide = nullptr;
    _lastShown = {};
}

std::vector<int32_t> GuideManager::parseGuideInfo(const std::string& text)
{
    std::vector<int32_t> flags(STEP_COUNT, 0);
    size_t start = 0;
    // Missing entries stay 0 and entries past the last step are ignored. After a trailing comma
    // start equals the text's size, which substr still accepts and returns as an empty part.
    for (int32_t i = 0; i < STEP_COUNT && start <= text.size(); ++i) {
        size_t end = text.find(',', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Only a part that reads as the number 1 counts as done; an empty part or a word becomes
        // 0. "1,1,0" gives two done steps followed by eighteen open ones.
        flags[i] = runtime::ecma::toNumber(part) == 1 ? 1 : 0;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return flags;
}

// Writes the form parseGuideInfo reads: the flags in step order with commas between them and none
// at the end.
std::string GuideManager::guideInfoText() const
{
    std::string joined;
    for (size_t i = 0; i < _guideInfo.size(); ++i) {
        if (i)
            joined += ",";
        joined += std::to_string(_guideInfo[i]);
    }
    return joined;
}

const std::string& GuideManager::guideSaid(int32_t index) const
{
    // Static so that the reference returned for an index out of range stays valid after the call.
    static const std::string none;
    return index >= 0 && index < STEP_COUNT ? _guideSaids[index] : none;
}

void GuideManager::init()
{
    std::string stored;
    auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data()) {
        const runtime::Value userData = hub->data()->getDataByType(ClientDataType::USER_DATA);
        if (userData.isObject() && userData["config"].isObject()) {
            const runtime::Value& info = userData["config"]["guideInfo"];
            if (!info.isNullish())
                stored = info.toString();
        }
    }
    if (!stored.empty()) {
        _guideInfo = parseGuideInfo(stored);
    } else {
        // With no stored record the starting flags are taken and saved at once, so the next load
        // finds a record.
        _guideInfo = parseGuideInfo(INITIAL_GUIDE_INFO);
        saveGuideInfo();
    }
    // Set before the bottom board is told to show its guide, because isNeedGuide refuses every
    // step while it is false.
    _isInit = true;
    // A start before the shell has built its bottom board only loads the record.
    if (hub && hub->ui() && hub->ui()->bottomBoard)
        hub->ui()->bottomBoard->showGuideView();
}

void GuideManager::onUserData(const runtime::Value&)
{
    // The first user data does the full load. Later data only refreshes the flags from the stored
    // value, and an empty value leaves them as they are.
    if (!_isInit) {
        init();
        return;
    }
    std::string stored = DataPersistenceServer::getValueForKey("guideInfo");
    if (!stored.empty())
        _guideInfo = parseGuideInfo(stored);
}

void GuideManager::onCreatePlayerSuccess()
{
    // Loads the record even when one is already loaded, unlike onUserData.
    init();
}

bool GuideManager::isNeedGuide(int32_t index) const
{
    if (!_isInit || index < 0 || index >= STEP_COUNT)
        return false;
    // A step is due when it is open and the one before it is done. With flags 1,1,0,0 step 2 is
    // due, but step 3 has to wait; step 0 has no predecessor and depends on its own flag alone.
    return _guideInfo[index] == 0 && (index == 0 || _guideInfo[index - 1] == 1);
}

bool GuideManager::isFinished() const
{
    // Reads the last flag only, so open steps before it do not keep the tutorial going.
    return _guideInfo[STEP_COUNT - 1] == 1;
}

void GuideManager::showGuide(int32_t index, double x, double y, std::function<void()> callback, double scale,
    int32_t arrowDirection, double npcX, double npcY)
{
    // Runs before the range check, so a bad index still takes the current overlay away. The
    // replaced step is not marked done and its callback is not run.
    hideGuide();
    if (index < 0 || index >= STEP_COUNT)
        return;
    // Records the caller's own values, before the shifts below are added.
    _lastShown = { index, x, y, scale, arrowDirection, npcX, npcY };
    const double u = lumo::common::Constants::uiScale();
    double npcOffsetY = 0;
    for (const Adjustment& a : kAdjustments) {
        if (a.step != index)
            continue;
        // Step 7 asked for at (200, 300) with u = 0.5 lands at (255, 340), and its character moves
        // by -132.5.
        x += a.dx * u;
        y += a.dy * u;
        npcOffsetY = a.npcOffsetY * u;
    }
    _gameGuide = runtime::make<GameGuide>(_guideSaids[index], index, x, y, scale, arrowDirection, npcX, npcY, 0, npcOffsetY);
    // The overlay goes on the stage itself, after the children already there, so it is drawn over
    // them. Without a stage it is held but not displayed.
    if (auto* engine = engine::core::Engine::current(); engine && engine->stage())
        engine->stage()->addChild(_gameGuide);
    _onFinishGuide = std::move(callback);
    lumo::common::Debug::qeTrace("GuideManager showGuide index = " + std::to_string(index));
}

void GuideManager::finishOneGuide(int32_t index)
{
    if (index < 0 || index >= STEP_COUNT)
        return;
    // Set before the callback runs, so a callback that asks for the next step already finds it
    // due.
    _guideInfo[index] = 1;
    saveGuideInfo();
    // Has to come before the callback, or it would remove the overlay of a step the callback has
    // just shown.
    hideGuide();
    // Taken out before the call, so a step shown by the callback keeps its own.
    auto callback = std::move(_onFinishGuide);
    _onFinishGuide = nullptr;
    if (callback)
        callback();
}

void GuideManager::hideGuide()
{
    if (!_gameGuide)
        return;
    // The member is emptied before disposal, so a call back into the manager meanwhile finds no
    // overlay, and the local reference keeps the object alive to the end.
    auto overlay = std::move(_gameGuide);
    _gameGuide = nullptr;
    // Passing false only detaches the overlay; its disposal is the separate call that follows.
    overlay->removeFromParent(false);
    overlay->dispose();
}

void GuideManager::saveGuideInfo()
{
    DataPersistenceServer::setKeyValue("guideInfo", guideInfoText());
    DataPersistenceServer::sendToServer();
}

}
