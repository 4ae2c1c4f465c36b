#include "toplevel/Scenario.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/VersionPage.h"
#include "runtime/JSON.h"
#include "runtime/text/TextInput.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/GameContainer.h"
#include "toplevel/Welcome.h"

using lumo::game::handlers::GameHandle;

namespace {

bool number(const runtime::Value& value, double& out)
{
    if (!value.isNumber() || !std::isfinite(value.toNumber()))
        return false;
    out = value.toNumber();
    return true;
}

}

std::optional<Scenario> Scenario::parse(const std::string& text, std::string& error)
{
    runtime::Value root;
    try {
        root = runtime::JSON::parse(text);
    } catch (const std::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
    if (!root.isObject() || !root["starts"].isArray() || root["starts"].length() == 0) {
        error = "no list of starts";
        return std::nullopt;
    }
    Scenario scenario;
    if (root.has("channel")) {
        double channel = 0;
        if (!number(root["channel"], channel) || channel != std::floor(channel) || channel < -1 || channel > 99999) {
            error = "the channel is no channel id";
            return std::nullopt;
        }
        scenario.channel = static_cast<int32_t>(channel);
    }
    for (size_t s = 0; s < root["starts"].length(); ++s) {
        const runtime::Value& steps = root["starts"][s];
        if (!steps.isArray()) {
            error = "start " + std::to_string(s + 1) + " is no list of steps";
            return std::nullopt;
        }
        std::vector<Step> list;
        for (size_t i = 0; i < steps.length(); ++i) {
            const runtime::Value& item = steps[i];
            std::string where = "start " + std::to_string(s + 1) + ", step " + std::to_string(i + 1) + ": ";
            Step step { Step::Kind::Wait };
            step.ms = ScenarioPlayer::DEFAULT_TIMEOUT_MS;
            if (item.isObject() && item.has("timeout") && !number(item["timeout"], step.ms)) {
                error = where + "the time-out is no number";
                return std::nullopt;
            }
            auto textOf = [&](const char* key) {
                return item[key].isString() && !item[key].asString().empty() ? std::optional(item[key].asString()) : std::nullopt;
            };
            if (!item.isObject()) {
                error = where + "no object";
                return std::nullopt;
            } else if (item.has("tap")) {
                const runtime::Value& at = item["tap"];
                step.kind = Step::Kind::Tap;
                if (!at.isArray() || at.length() != 2 || !number(at[size_t(0)], step.x) || !number(at[size_t(1)], step.y)) {
                    error = where + "a tap is [x, y] in design units";
                    return std::nullopt;
                }
            } else if (item.has("drag")) {
                const runtime::Value& path = item["drag"];
                step.kind = Step::Kind::Drag;
                double frames = 12;
                bool points = path.isArray() && path.length() == 4 && number(path[size_t(0)], step.x)
                    && number(path[size_t(1)], step.y) && number(path[size_t(2)], step.toX) && number(path[size_t(3)], step.toY);
                if (!points) {
                    error = where + "a drag is [fromX, fromY, toX, toY] in design units";
                    return std::nullopt;
                }
                if (item.has("frames") && (!number(item["frames"], frames) || frames < 1 || frames > 600 || frames != std::floor(frames))) {
                    error = where + "a drag's frames are a whole number from 1 to 600";
                    return std::nullopt;
                }
                step.frames = static_cast<int32_t>(frames);
            } else if (item.has("type")) {
                step.kind = Step::Kind::Type;
                if (!item["type"].isString()) {
                    error = where + "typed text is a string";
                    return std::nullopt;
                }
                step.text = item["type"].asString();
            } else if (auto code = textOf("waitPage")) {
                step.kind = Step::Kind::WaitPage;
                step.text = *code;
            } else if (auto state = textOf("waitFor")) {
                step.kind = Step::Kind::WaitFor;
                step.text = *state;
            } else if (item.has("wait")) {
                step.kind = Step::Kind::Wait;
                if (!number(item["wait"], step.ms) || step.ms < 0) {
                    error = where + "a wait is a number of milliseconds";
                    return std::nullopt;
                }
            } else if (auto name = textOf("shot")) {
                step.kind = Step::Kind::Shot;
                // A name, not a path: the pictures stay in their folder.
                if (name->find_first_of("/\\") != std::string::npos || *name == "." || *name == "..") {
                    error = where + "a shot's name is no file name";
                    return std::nullopt;
                }
                step.text = *name;
            } else {
                error = where + "unknown step";
                return std::nullopt;
            }
            list.push_back(std::move(step));
        }
        scenario.starts.push_back(std::move(list));
    }
    return scenario;
}

std::optional<Scenario> Scenario::load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

bool ScenarioPlayer::onPage(const std::string& code)
{
    auto& hub = GameHandle::getInstance();
    return hub && hub->ui() && hub->ui()->nowPageIndex() == code && !lumo::ui::common::Loading::isLoading();
}

bool ScenarioPlayer::holds(engine::core::Engine& engine, const std::string& state)
{
    using lumo::ui::common::Loading;
    if (state == "idle")
        return !Loading::isLoading();
    if (state == "nopopup")
        return toolkit::core::PopUpManager::popUps().empty() && !Loading::isLoading();
    if (state == "prompt") {
        auto* container = dynamic_cast<GameContainer*>(engine.root().get());
        auto welcome = container ? std::dynamic_pointer_cast<Welcome>(container->welcomeSprite()) : nullptr;
        auto& page = welcome ? welcome->versionPage() : nullptr;
        return page && page->okButton() && page->okButton()->stage() && page->okButton()->visible();
    }
    auto& hub = GameHandle::getInstance();
    if (!hub || !hub->ui())
        return false;
    if (state == "servers") {
        auto login = hub->getUiFromStage<lumo::ui::displays::login::LoginPage2>();
        return login && login->channelPanel() && !login->channelPanel()->buttons().empty() && !Loading::isLoading();
    }
    if (state == "guide") {
        auto& guide = lumo::ui::displays::guide::GuideManager::getInstance().gameGuide();
        return guide && guide->stage() && guide->atlasLoadComplete() && !Loading::isLoading();
    }
    if (state.rfind("popup:", 0) == 0) {
        std::string name = state.substr(6);
        for (auto& popUp : toolkit::core::PopUpManager::popUps()) {
            auto control = std::dynamic_pointer_cast<lumo::ui::components::VQToolkitControl>(popUp);
            if (popUp->className() == name && (!control || control->atlasLoadComplete()))
                return !Loading::isLoading();
        }
    }
    return false;
}

bool ScenarioPlayer::fail(const std::string& what)
{
    mError = "start " + std::to_string(mStart + 1) + ", step " + std::to_string(mStep + 1) + ": " + what;
    return false;
}

ScenarioPlayer::State ScenarioPlayer::advance(engine::core::Engine& engine, double nowMs)
{
    if (!mError.empty())
        return State::Failed;
    if (mStart >= mScenario.starts.size())
        return State::Done;
    const auto& steps = mScenario.starts[mStart];
    while (mStep < steps.size()) {
        const Scenario::Step& step = steps[mStep];
        if (mStepBegan < 0)
            mStepBegan = nowMs;
        const double waited = nowMs - mStepBegan;
        using Kind = Scenario::Step::Kind;
        switch (step.kind) {
        case Kind::Tap: {
            double x = step.x * lumo::welcome::Constants_Welcome::RationScreenWidth;
            double y = step.y * lumo::welcome::Constants_Welcome::RationScreenHeight;
            if (!std::isfinite(x) || !std::isfinite(y)) {
                fail("the screen is not measured yet");
                return State::Failed;
            }
            // Down on one frame, up on the next, as a finger would.
            engine.touchProcessor()->enqueue(0, mTouchDown ? engine::events::TouchPhase::ENDED : engine::events::TouchPhase::BEGAN, x, y);
            mTouchDown = !mTouchDown;
            if (mTouchDown)
                return State::Running;
            break;
        }
        case Kind::Drag: {
            // Down on one frame, moving evenly over the next ones, up where it ends.
            const double rw = lumo::welcome::Constants_Welcome::RationScreenWidth;
            const double rh = lumo::welcome::Constants_Welcome::RationScreenHeight;
            if (!std::isfinite(rw * step.x) || !std::isfinite(rh * step.y)) {
                fail("the screen is not measured yet");
                return State::Failed;
            }
            const double t = std::min(1.0, static_cast<double>(mDragFrame) / step.frames);
            const double x = (step.x + (step.toX - step.x) * t) * rw;
            const double y = (step.y + (step.toY - step.y) * t) * rh;
            using engine::events::TouchPhase;
            const auto phase = mDragFrame == 0 ? TouchPhase::BEGAN : mDragFrame > step.frames ? TouchPhase::ENDED : TouchPhase::MOVED;
            engine.touchProcessor()->enqueue(0, phase, x, y);
            if (phase != TouchPhase::ENDED) {
                ++mDragFrame;
                return State::Running;
            }
            mDragFrame = 0;
            break;
        }
        case Kind::Type:
            runtime::text::TextInput::text(step.text);
            break;
        case Kind::WaitPage:
        case Kind::WaitFor:
            if (!(step.kind == Kind::WaitPage ? onPage(step.text) : holds(engine, step.text))) {
                if (waited > step.ms) {
                    fail("waited " + std::to_string(static_cast<int64_t>(waited)) + " ms for " + step.text);
                    return State::Failed;
                }
                return State::Running;
            }
            break;
        case Kind::Wait:
            if (waited < step.ms)
                return State::Running;
            break;
        case Kind::Shot:
            if (mShot && !mShot(step.text)) {
                fail("the picture " + step.text + " was not taken");
                return State::Failed;
            }
            break;
        }
        ++mStep;
        mStepBegan = -1;
        // A step that acted lets a frame pass before the next one.
        if (step.kind == Kind::Tap || step.kind == Kind::Drag || step.kind == Kind::Type)
            return State::Running;
    }
    return mStart + 1 < mScenario.starts.size() ? State::StartDone : State::Done;
}

void ScenarioPlayer::nextStart()
{
    if (mStart < mScenario.starts.size())
        ++mStart;
    mStep = 0;
    mStepBegan = -1;
    mTouchDown = false;
    mDragFrame = 0;
}
