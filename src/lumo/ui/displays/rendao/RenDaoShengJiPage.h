#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoCell;
class RenDaoItem;

// Level-up "0504": the shell of `shengji_item`, a preview of the level and values the picked
// shells reach, and the bag shells to consume; the confirm asks first when a grade A or B shell
// is among them.
class RenDaoShengJiPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoShengJiPage";
    using Row = components::layout::Row<RenDaoShengJiPage>;
    // The preview stops here whatever the progress; the threshold table has this many rows.
    static constexpr int32_t PREVIEW_CAP = 10;
    // From this level the next-level value is gone.
    static constexpr int32_t SHOWN_TOP = 20;

    RenDaoShengJiPage();
    std::string className() const override { return NAME; }

    // A material shell was picked (positive `exp`, `addExp`) or dropped (negative).
    void levelUp(const runtime::Ref<RenDaoItem>& record);
    void onCbtnHand();
    void onDbtnHand();

    // The threshold of a level (clamped to 1..10) for the shell's grade; 0 when the row or
    // column is missing.
    int32_t getLevelUpTotalExpByLevel(int32_t level, const RenDaoItem& item) const;
    int32_t getMaxLevelByCurJinDu(int32_t progress);
    int32_t getMinLevelByCurJinDu(int32_t progress);
    // The highest level of the threshold table; 0 without one.
    static int32_t getRenDaoMaxLevel();

    const runtime::Ref<RenDaoItem>& item() const { return _item; }
    int32_t curJinDu() const { return _curJinDu; }
    int32_t curLevelNum() const { return _curLevelNum; }
    engine::text::TextField* progressText() const { return _jinduTf.get(); }
    engine::text::TextField* nextCaption() const { return _nextLevelTf.get(); }
    components::VQIconLabel* levelLabel() const { return _curLevel.get(); }
    components::VQIconLabel* current(size_t i) const { return i == 0 ? _curGong.get() : _curGong2.get(); }
    components::VQIconLabel* next(size_t i) const { return i == 0 ? _nextLevel.get() : _nextLevel2.get(); }
    components::VQButton* sureButton() const { return _sureBtn.get(); }
    components::VQButton* backButton() const { return _backBtn.get(); }
    components::VQButton* quitButton() const { return _quitBtn.get(); }
    components::VQButton* cButton() const { return _cBtn.get(); }
    components::VQButton* dButton() const { return _dBtn.get(); }
    components::VQList* list() const { return _list.get(); }

protected:
    void initialize() override;
    void initUI() override;
    void dispose() override;

private:
    friend struct ShengJiParts;
    static const Row kLayout[];
    static const Row kNext[];
    static const Row kLower[];

    void okFun() {}
    void showList();
    void onSure();
    void onBack();
    void onQuit();
    void onSuccess(const runtime::Ref<net::data::player::SpiritData>& spirit);
    void pickGrade(int32_t apt, components::VQButton* toggled, components::VQButton* other);
    void showPicked(bool picked);
    void refreshShell(int32_t level);
    void refreshProgress(int32_t progress, int32_t level);
    void resetPreview();
    void sendLevelUp(const runtime::Ref<RenDaoItem>& item, const std::vector<std::string>& consumes);

    int32_t _poolid = -1;
    runtime::Ref<RenDaoItem> _item;
    int32_t _realJinDu = 0;
    int32_t _curJinDu = 0;
    int32_t _curLevelNum = 0;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<RenDaoCell> _rendaoCell;
    components::layout::Handle<engine::text::TextField> _nameTf;
    components::layout::Handle<components::VQIconLabel> _curLevel;
    components::layout::Handle<engine::text::TextField> _nextLevelTf;
    components::layout::Handle<components::VQIconLabel> _nextLevel;
    components::layout::Handle<components::VQIconLabel> _nextLevel2;
    components::layout::Handle<engine::text::TextField> _curGongTf;
    components::layout::Handle<components::VQIconLabel> _curGong;
    components::layout::Handle<components::VQIconLabel> _curGong2;
    components::layout::Handle<components::VQProgressBar> _jinDuBar;
    components::layout::Handle<engine::text::TextField> _jinduTf;
    components::layout::Handle<engine::display::Image> _downBg;
    components::layout::Handle<components::VQButton> _sureBtn;
    components::layout::Handle<components::VQButton> _backBtn;
    components::layout::Handle<components::VQButton> _quitBtn;
    components::layout::Handle<components::VQButton> _cBtn;
    components::layout::Handle<components::VQButton> _dBtn;
};

}
