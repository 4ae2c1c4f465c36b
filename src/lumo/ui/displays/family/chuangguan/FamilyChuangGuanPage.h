/*
 * Runs one page whose content follows two small integers, _baomingType for the sign-up side and
 * _panelType for the preparation panel. showAddShuXingView tears down both sides, stores the new
 * panel phase and builds the rows whose conditions match it, so the phase must be set before the
 * build. In the buff phase, attribute presses change a working copy and a local token figure;
 * onSure sends that copy and onCacel goes back to the baseline. The handles bound by the layout
 * tables are shared state between build, taps, countdown and accessors, and the panel code tests
 * them for null before use.
 */
#pragma once

#include <string>

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/family/FamilyCountdown.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// The guild's stage challenge "0513": the view the server's phase selects (sign-up, battle
// buffs, member order, ready with its countdown, watch, claim, over), the status reports, the
// replay hand-over and the guild's running event log. The preparation panel of the buff, order
// and ready phases lives on the same page (FamilyChuangGuanPanel.cpp).
class FamilyChuangGuanPage : public family::GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyChuangGuanPage";
    static constexpr int32_t TYPE_BAOMING = 1;
    static constexpr int32_t TYPE_GUANZHAN = 2;
    static constexpr int32_t TYPE_LINGJIAG = 3;
    // The values 4 to 6 belong to the panel and end up in _panelType, where 0 means that no panel
    // is up. The first three are kept apart from them, so one number cannot mean both a sign-up
    // view and a panel phase.
    static constexpr int32_t TYPE_BUZHEN_VIEW = 4;
    static constexpr int32_t TYPE_ADDBUFF_VIEW = 5;
    static constexpr int32_t TYPE_ZHUNBEIFIGHT_VIEW = 6;
    static constexpr const char* ATLAS = "ui2_family_chuangguan_page";

    FamilyChuangGuanPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;

    void showBaoMingView(int32_t type);
    void hideBaoMingView();
    void updateBtn(int32_t type);
    void showOverView();
    void setEventInfo(const net::data::RecordList<net::data::banghui::BangEvent>& events);
    void createFamilyFightView(const runtime::Ref<familyFight::FFFightReport>& report);

    // The preparation panel (FamilyChuangGuanPanel.cpp).
    void showAddShuXingView(int32_t type);
    // Also called at the start of showAddShuXingView, so it has to work when no panel is up.
    void hideAddShuXingView();
    void updateAddBuffView(const net::data::banghui::BangWarLingStatus& info);

    // Taps.
    void onZhanKuang();
    void onJinriZhanK();
    void onChongBo();
    void onBaoMing();
    void onBuZhen();
    void onSure();
    void onCacel();
    void onXue();
    void onGong();
    void onFang();
    void onCha();

    // What tests read.
    int32_t baomingType() const { return _baomingType; }
    // The conditions in kPanel read this too while the panel is being built, not only the tests.
    int32_t panelType() const { return _panelType; }
    int32_t zhankType() const { return _zhankType; }
    bool overShown() const { return _overShown; }
    std::string eventText() const;
    std::string eventAges() const;
    const components::layout::Handle<engine::text::TextField>& eventField() const { return _zhankuangTf; }
    const runtime::Ref<net::data::banghui::BangWarLingStatus>& pending() const { return _curBuffInfo; }
    const components::layout::Handle<components::VQButton>& baoMingButton() const { return _baoMingBtn; }
    const components::layout::Handle<engine::text::TextField>& baoMingText() const { return _baoMingTf; }
    const components::layout::Handle<components::VQButton>& zhankuangButton() const { return _zhankuangBtn; }
    const components::layout::Handle<components::VQButton>& chongBoButton() const { return _chongBoBtn; }
    const components::layout::Handle<components::VQButton>& jinriButton() const { return _jinriZhanKBtn; }
    const components::layout::Handle<engine::text::TextField>& overLine() const { return _chuangGuanNumTf; }
    // Index 0 is xue, 1 gong, 2 fang and 3 cha, the same order as the attribute constants in the
    // panel code; an index outside 0 to 3 gives xue.
    const components::layout::Handle<components::VQButton>& attributeButton(int32_t i) const;
    const components::layout::Handle<components::VQIconLabel>& attributeLabel(int32_t i) const;
    const components::layout::Handle<components::VQButton>& sureButton() const { return _sureBtn; }
    const components::layout::Handle<components::VQButton>& cacelButton() const { return _cacelBtn; }
    const components::layout::Handle<components::VQButton>& buzhenButton() const { return _buzhenBtn; }
    const components::layout::Handle<engine::text::TextField>& phaseLine() const { return _buzhenDescTf; }
    const components::layout::Handle<engine::text::TextField>& tokenCount() const { return _lingNumTf; }
    const components::layout::Handle<engine::text::TextField>& countdownText() const { return _zbFightTimeTf; }
    // Two rows with opposite conditions bind this handle, so it holds the picture of whichever
    // phase was built.
    const components::layout::Handle<engine::display::Image>& phasePicture() const { return _startFightTime; }
    // The lower info area and the token row's measured ground.
    const components::layout::Handle<engine::display::Image>& infoBg() const { return _cgInfoBG; }
    // The row heights of the phase line and the countdown are taken from this hidden image, so
    // removing it would collapse them to 0 and 20.
    const components::layout::Handle<engine::display::Image>& tokenRowBg() const { return _lingIconBg; }
    // Builds a new row and binds the token handles to it at each call; the panel's descsp row is
    // what calls it and places the result.
    runtime::Ref<engine::display::Sprite> getLingDesc();
    // The token row's count: the bag's at each build, then a running figure of the presses.
    void showTokens(int32_t count);

private:
    // The tables are static members because their rows take the addresses of private handles and
    // methods, which free functions outside the class could not do.
    static const components::layout::Row<FamilyChuangGuanPage> kLayout[];
    static const components::layout::Row<FamilyChuangGuanPage> kBaoMing[];
    static const components::layout::Row<FamilyChuangGuanPage> kOver[];
    static const components::layout::Row<FamilyChuangGuanPage> kPanel[];
    static const components::layout::Row<FamilyChuangGuanPage> kLing[];

    void onJoinStatus(const runtime::Ref<net::data::banghui::BangWarJoinStatus>& status);
    void onLingStatus(const runtime::Ref<net::data::banghui::BangWarLingStatus>& ling);
    void onPrizeStatus(const runtime::Ref<net::data::banghui::BangWarPrizeStatus>& status);
    void onReplay(const runtime::Ref<familyFight::FFFightReport>& report);
    void onPrize(const runtime::Ref<net::data::banghui::BangWarPrize>& prize);
    void onRankList(const runtime::Ref<net::data::banghui::BangWarRankList>& ranks);
    // One accepted press spends one token of the shown figure for one percent of the attribute;
    // nothing goes to the server until onSure.
    void addBuff(int32_t attribute);
    void startCountdown();

    int32_t _baomingType = TYPE_BAOMING;
    int32_t _zhankType = 0;
    int32_t _panelType = 0;
    // The figure addBuff tests and lowers. It is read again from the bag when the token row is
    // built and on cancel, so between those moments it may be below the bag's own count.
    int32_t _lingCount = 0;
    bool _overShown = false;
    runtime::Ref<net::data::banghui::BangWarJoinStatus> _joinData;
    runtime::Ref<net::data::banghui::BangWarPrizeStatus> _gzData;
    // _buffInfoNow is what the order and ready phases display, _buffInfo is the baseline that
    // cancel restores, and _curBuffInfo is the working copy that presses raise and confirm sends.
    // The last two must be separate objects, or a press would change the baseline as well.
    runtime::Ref<net::data::banghui::BangWarLingStatus> _buffInfoNow, _buffInfo, _curBuffInfo;
    // Handed to the panel's build as its earlier rows, which lets kPanel position itself against
    // "desc" and "info" although it defines neither.
    components::layout::Built _fixed;
    // Its callbacks capture the page and are set in startCountdown; hideAddShuXingView stops it
    // before the panel goes.
    FamilyCountdown _countdown { *this, FamilyCountdown::Order::SubtractThenShow };

    components::layout::Handle<engine::display::Image> _chuangGuanBG, _chuangGuan, _cgInfoBG, _cgInfoBG1, _left_huaWen, _right_huaWen;
    components::layout::Handle<engine::text::TextField> _descTf, _zhankuangTf, _zhankuangTiemTf;
    components::layout::Handle<components::VQButton> _zhankuangBtn, _backBtn;
    // The sign-up group and the over view's parts, each group in a holder of its own.
    components::layout::Handle<engine::display::Sprite> _baoMingGroup, _overGroup, _panel;
    components::layout::Handle<engine::text::TextField> _baoMingTf, _chuangGuanNumTf, _overDescTf;
    components::layout::Handle<components::VQButton> _baoMingBtn, _chongBoBtn, _jinriZhanKBtn;
    // The panel.
    components::layout::Handle<engine::display::Image> _startFightTimeBg, _startFightTime, _lingIcon, _lingIconBg;
    components::layout::Handle<engine::display::Sprite> _descsp;
    components::layout::Handle<engine::text::TextField> _lingNumTf, _lingDescTf, _buzhenDescTf, _zbFightTimeTf;
    components::layout::Handle<components::VQButton> _xueBtn, _gongBtn, _fangBtn, _chaBtn, _cacelBtn, _sureBtn, _buzhenBtn;
    components::layout::Handle<components::VQIconLabel> _xueLabel, _gongLabel, _fangLabel, _chaLabel;
};

}
