#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::war {

// One entry of the campaign page's list, drawn from its item's `state`: 1 the chapter header,
// 2 a mission (collapsed: enemy head, name, start button, stars; expanded: description,
// stamina, advice, daily count, rewards and the quick battle with its cool-down), 3 the meal,
// 4 the story or continue entry. The page reuses cells across chapters: `setItem` redraws,
// which collapses a mission.
class WarListCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.war::WarListCell";
    static constexpr double COLLAPSED_HEIGHT = 113;
    static constexpr const char* RESET_LIMIT = "今日重置次数已达上限";
    static constexpr const char* NO_BATTLES = "挑战次数已满或体力不足";
    static constexpr const char* VIP_ONLY = "VIP6可以花费元宝消除冷却时间";

    WarListCell();
    ~WarListCell() override;
    std::string className() const override { return NAME; }

    const runtime::Value& item() const { return _data; }
    // Ignored when it is the item shown or its `state` is 0.
    void setItem(const runtime::Value& item);
    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool value);
    toolkit::controls::ScrollContainer* owner() const;
    void setOwner(const runtime::Ref<toolkit::controls::ScrollContainer>& owner);
    double height() override;
    int32_t star() const;

    // The meal's eat button and picture follow whether it can still be eaten.
    void setBtnEnabled(bool enabled);
    // The day's challenges were reset.
    void refreshQuestTime();
    void showGuideView();
    // min(challenges left, 10, the player's stamina).
    int32_t getSuZhanCount() const;
    // A number of the mission's record (0 when absent).
    int32_t field(const char* key) const;
    void updateSuZhan(int32_t cd, const std::string& countText);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& button() const { return _btn; }
    const Handle<components::VQButton>& suzhanButton() const { return _suzhanBtn; }
    const Handle<components::VQButton>& killCdButton() const { return _killCdBtn; }
    const Handle<engine::text::TextField>& suzhanText() const { return _suzhanTxt; }
    const Handle<engine::text::TextField>& countText() const { return _countTxt; }
    const Handle<engine::text::TextField>& titleText() const { return _title; }
    const Handle<engine::display::Image>& starImage() const { return _star; }
    const Handle<engine::display::DisplayObject>& icon() const { return _icon; }
    const Handle<toolkit::core::ToolkitControl>& contentView() const { return _contentView; }
    const Handle<engine::display::Image>& background() const { return _bg; }
    double totalTime() const { return _totalTime; }

    void dispose() override;

private:
    using Row = components::layout::Row<WarListCell>;
    static const Row kHeader[];
    static const Row kMission[];
    static const Row kMeal[];
    static const Row kMealPicture[];
    static const Row kPanel[];
    static const Row kBackground[];
    static const Row kRewards[];
    static const Row kReward[];
    static const Row kSuZhan[];

    void drawView(const runtime::Value& item);
    void drawBackground(const runtime::Value& previous);
    void drawDesc();
    void drawQuestInfo();
    void drawLaMianView();
    void drawOtherView();
    void drawMealPicture();
    void clearQuestView();
    void clearExtendView();
    void expand();
    void reorderInOwner();
    void scrollAfterToggle();
    void showSuZhanBtn();
    void drawRewards();
    void updateLeftTime();
    void stopCountdown();
    void drawGuideView();
    void onFinishGuide();
    void onTouchGuideHandler(engine::events::TouchEvent& event);

    void onStart();
    void onEat();
    void onSuZhan();
    void onKillCd();

    Handle<engine::display::Image> _bg;
    // The background's table: the rows drawn over the background name it "bg".
    components::layout::Built _backdrop;
    // The drop a reward row shows, and how many came before it.
    int32_t _rewardId = 0;
    int32_t _shownRewards = 0;
    Handle<engine::display::DisplayObject> _icon;
    Handle<engine::text::TextField> _title;
    Handle<engine::display::Image> _extendBg;
    Handle<components::VQButton> _btn;
    Handle<engine::display::Image> _star;
    runtime::WeakRef<toolkit::controls::ScrollContainer> _owner;
    bool _isSelected = false;
    runtime::Value _data = runtime::Value::null();
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _showGuide = false;
    bool _guideTouchListened = false;
    Handle<toolkit::core::ToolkitControl> _contentView;
    Handle<engine::text::TextField> _countTxt;
    Handle<components::VQButton> _suzhanBtn;
    Handle<components::VQButton> _killCdBtn;
    Handle<engine::text::TextField> _suzhanTxt;
    double _totalTime = 0;
    double _startTime = 0;
    bool _counting = false;
};

}
