#pragma once

#include <cstdint>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::caiquan {

// The throw of the stakes: the host, its bubble and three throws. A throw stakes the current
// pair's item and closes the window; the server decides the outcome.
class CaiQuanPopWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanPopWindow";
    static constexpr const char* ATLAS = "ui_caiquan_pop";
    static constexpr const char* NO_ITEM = "物品不存在";
    static constexpr const char* NOTICE = "你要是赢了我呢，就给你双倍奖励，要是输了呢，东西我就拿走了！出拳吧！";
    // Throw codes, as the stake effects draw the hands.
    static constexpr int32_t SCISSORS = 0;
    static constexpr int32_t ROCK = 1;
    static constexpr int32_t PAPER = 2;
    // Taps closer together than this are one throw.
    static constexpr int32_t THROW_GAP_MS = 3000;

    CaiQuanPopWindow();
    std::string className() const override { return NAME; }

    // A tap on a throw: taken when none was taken in the last 3 s.
    void onAction(int32_t hand);
    void onRock() { onAction(ROCK); }
    void onScissors() { onAction(SCISSORS); }
    void onPaper() { onAction(PAPER); }
    // Stakes the current pair's item with the throw.
    void pick(int32_t hand);

    const components::layout::Handle<components::VQButton>& rockButton() const { return btnRock_; }
    const components::layout::Handle<components::VQButton>& scissorsButton() const { return btnScissors_; }
    const components::layout::Handle<components::VQButton>& paperButton() const { return btnPaper_; }

protected:
    void initUI() override;

private:
    struct Layout;

    components::layout::Handle<components::VQButton> btnRock_;
    components::layout::Handle<components::VQButton> btnScissors_;
    components::layout::Handle<components::VQButton> btnPaper_;
    int32_t lastTouchTime_ = 0;
};

}
