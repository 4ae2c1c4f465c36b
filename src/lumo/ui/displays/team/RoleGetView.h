#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/RecruitCardFace.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// The outcome of one recruit: the new member's card, or its souls, and with an event bonus a
// board of bonus items that a highlight runs over until it stops on the server's slot.
class RoleGetView : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RoleGetView";
    static constexpr int32_t HIGHLIGHT_STEPS = 21;

    RoleGetView();
    std::string className() const override { return NAME; }

    // The key is not read: openers hand the recruit reply under any key.
    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void showGuideView();
    void startSoulSelectAnimation();
    void refreshUI() {}
    void touchEventHandle(engine::events::TouchEvent& e);
    void imageLoaded();
    void soulLoadComplete();
    void onFinishGuide();
    void randamGetSoul();
    void showDoneBoard();
    void dispose() override;

    static std::string getNameByItemId(int32_t itemId);
    // The result board's two lines for the winning item and count.
    static std::pair<std::string, std::string> doneTexts(int32_t itemId, int32_t count);

    // The page its leave buttons open.
    std::string fromPage = "0101";

    const runtime::Value& res() const { return _res; }
    bool guideShown() const { return _guideShown; }
    bool soulAnimationStarted() const { return _soulAnimationStarted; }
    bool canAnimation() const { return _canAnimation; }
    int32_t loopCount() const { return _loop; }
    int32_t jumps() const { return _jumps; }
    const RecruitCardFace& face() const { return _face; }
    const std::vector<runtime::Ref<components::ItemIcon2>>& soulSelects() const { return _getSoulSelects; }
    engine::display::Image* selectMask() const { return _getSoulSelectMask.get(); }
    engine::display::Image* doneBoard() const { return _getSoulDoneBoard.get(); }
    engine::text::TextField* doneIntro() const { return _getSoulDoneTextIntro.get(); }
    engine::text::TextField* doneGet() const { return _getSoulDoneTextGet.get(); }
    components::VQButton* goonBtn() const { return btn_goon.get(); }
    components::VQButton* memberBtn() const { return btn_member.get(); }

protected:
    void initialize() override;

private:
    static const components::layout::Row<RoleGetView> kBackdrop[];
    static const components::layout::Row<RoleGetView> kLayout[];
    static const components::layout::Row<RoleGetView> kSlot[];
    static const components::layout::Row<RoleGetView> kBoard[];
    static const components::layout::Row<RoleGetView> kButtonsOnBoard[];
    static const components::layout::Row<RoleGetView> kResultLines[];
    static double rightOfWinner(const components::layout::Ctx& c);

    void apply();
    void refreshSoulUI(const std::vector<std::pair<int32_t, int32_t>>& items);
    void placeMask(int32_t slot);
    void leave(const std::string& page);

    runtime::Value _res;
    bool _guideShown = false;
    bool _soulAnimationStarted = false;
    bool _canAnimation = false;
    int32_t _finalSoulPos = -1;
    int32_t _finalSoulCount = -1;
    int32_t _loop = 0;
    int32_t _jumps = 0;
    int32_t _poolid = 0;
    int32_t _soulPoolId = 0;
    bool _built = false;
    RecruitCardFace _face;
    components::layout::Built _buttons;
    // The bonus entries the slot table is building, and the one it is at.
    const std::vector<std::pair<int32_t, int32_t>>* _items = nullptr;
    int32_t _slot = 0;
    std::vector<runtime::Ref<components::ItemIcon2>> _getSoulSelects;
    components::layout::Handle<engine::display::Image> _getSoulSelectMask;
    components::layout::Handle<engine::display::Image> _getSoulDoneBoard;
    components::layout::Handle<engine::text::TextField> _getSoulDoneTextIntro;
    components::layout::Handle<engine::text::TextField> _getSoulDoneTextGet;
    components::layout::Handle<components::VQButton> btn_goon;
    components::layout::Handle<components::VQButton> btn_member;
};

}
