#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "runtime/Listener.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace lumo::ui::common {

// The modal loading indicator: one kept instance on top of the engine's stage. If nothing
// hides it within 17 x time x 100 ms it hides itself and tells the player the server did not
// answer, or what the caller that is waiting gave in its place.
class Loading : public components::VQToolkitControl {
public:
    static constexpr const char* TIME_OUT_NOTICE = "亲,响应超时，请稍后再试试！";

    explicit Loading(std::string text = {}) : _text(std::move(text)) {}

    std::string className() const override { return "lumo.ui.common::Loading"; }

    // A `timeOutNotice` replaces the time-out notice until the indicator is hidden: a request
    // whose effect may have happened (a payment) must not tell the player to try again. ""
    // keeps the one already set.
    static void showLoading(int32_t time = 10, const std::string& text = {}, const std::string& timeOutNotice = {});
    static void hideLoading();
    static bool isLoading();
    // Whether the indicator shows above `target`: the request guard of taps. Pop-ups added
    // above the indicator keep their taps.
    static bool blocks(const engine::display::DisplayObject& target);
    static void loadingOutOfTime();
    // Cancels the time-out, takes the indicator off the stage and forgets it.
    static void disposeLoading();
    // The indicator's text (for the label once it is drawn).
    static std::string currentText();

    void setText(std::string text);
    void dispose() override;

    const runtime::Ref<engine::text::TextField>& label() const { return _label; }

protected:
    void initialize() override;

private:
    void playEffect();
    void effectloadok();
    void oneEffectStopHandler(int32_t index);

    static inline runtime::Ref<Loading> _loading;
    static inline int32_t _loadingTime = 0;
    static inline std::string _timeOutNotice;
    static inline runtime::Listener _tick;
    runtime::Ref<lumo::skills::effects::EffectSet> _effectSet;
    runtime::Ref<engine::display::Image> bg;
    runtime::Ref<engine::text::TextField> _label;
    std::string _text;
};

}
