#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::guide {

class GameGuide;

// The tutorial of a new crew: 20 steps, each due right after its predecessor. The progress,
// 20 flags joined by ",", travels in the player's server-side user data under "guideInfo";
// at most one overlay shows at a time, on top of the engine's stage.
class GuideManager {
public:
    static constexpr int32_t STEP_COUNT = 20;
    static constexpr const char* INITIAL_GUIDE_INFO = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

    static GuideManager& getInstance();

    virtual ~GuideManager() = default;

    virtual void init();
    // A user-data reply with a `config` object arrived (already given to the persistence
    // service); the argument is not read.
    virtual void onUserData(const runtime::Value& data = runtime::Value());
    // Shows the overlay of `index` with its circle centred on (x, y) in stage pixels;
    // `callback` runs once when the player taps the circle.
    virtual void showGuide(int32_t index, double x, double y, std::function<void()> callback, double scale = 0.5,
        int32_t arrowDirection = 1, double npcX = -1, double npcY = -1);
    virtual void finishOneGuide(int32_t index);
    virtual void hideGuide();
    virtual void saveGuideInfo();
    virtual bool isNeedGuide(int32_t index) const;
    virtual bool isFinished() const;
    virtual void onCreatePlayerSuccess();

    // The arguments of the latest showGuide as the caller gave them, before the step's own
    // shifts; index -1 before any.
    struct Shown {
        int32_t index = -1;
        double x = 0, y = 0, scale = 0;
        int32_t arrowDirection = 0;
        double npcX = 0, npcY = 0;
    };
    const Shown& lastShown() const { return _lastShown; }

    bool isInit() const { return _isInit; }
    // Always 20 flags, each 0 or 1.
    const std::vector<int32_t>& guideInfo() const { return _guideInfo; }
    std::string guideInfoText() const;
    const runtime::Ref<GameGuide>& gameGuide() const { return _gameGuide; }
    const std::string& guideSaid(int32_t index) const;

    // Reads a stored record: anything but 20 flags of 0 or 1 reads as 20 flags, missing or
    // odd ones 0.
    static std::vector<int32_t> parseGuideInfo(const std::string& text);

protected:
    GuideManager();

private:
    void forget();

    bool _isInit = false;
    std::vector<int32_t> _guideInfo;
    std::vector<std::string> _guideSaids;
    std::function<void()> _onFinishGuide;
    runtime::Ref<GameGuide> _gameGuide;
    Shown _lastShown;
};

}
