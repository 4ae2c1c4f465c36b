#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/fight/SkipRoundsPage.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::fight {

// The fight page (page code "07"). Entry: `GameUI::createFightView(report)` switches here and
// hands the page the report with an empty key. It slides in each round's rows, plays the
// opening effects, shows both sides' momentum and who moves first, plays the battle round by
// round writing every hit into the rows, and at the end routes by report type (the result page
// "0701" for most fights). The skip allowance is `warData.jumpRound`, set by whoever asks for
// the fight (0, 1, 2: unlocked after that many tens of seconds; above 2: never).
class FightPage : public SkipRoundsPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightPage";
    // Ticks of 100 ms from the last round's end to the routing.
    static constexpr int32_t RESULT_DELAY_TICKS = 5;

    FightPage();
    ~FightPage() override;
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void addToCache() override;
    void dispose() override;

    // Background id of a report: the fight page's and the result page's.
    static std::string getBgId(const net::data::fight::FightReport* report);
    // The report a page is given: the record itself or its object form (null for anything else).
    static runtime::Ref<net::data::fight::FightReport> reportFrom(const runtime::Value& data);
    // Stops the effects and the battle, keeping the page; the raid's prize flow calls it.
    void skipFightScene();

    const Handle<engine::display::Image>& xianshouImg() const { return _xianshouImg; }
    const runtime::Ref<engine::display::Sprite>& qishiView(int32_t side) const { return side == 1 ? _team1QiShi : _team2QiShi; }
    bool routed() const { return _routes > 0; }
    int32_t routes() const { return _routes; }
    int32_t qishiSide() const { return _qishiSide; }

    Handle<engine::display::Image> _xianshouImg;

protected:
    bool buildsWithoutAtlases() const override { return false; }

    void roundRowsArrived(int32_t round) override;
    void battleReady() override;
    void lastRoundOver() override;
    int32_t damageType() const override;
    runtime::Ref<engine::textures::TextureAtlas> rowAtlas() override;

    void initEffect() override;
    virtual void disposeView();
    virtual void effectSetLoadOkHandler();
    virtual void reInitUI();
    virtual void oneEffectStopHandler(int32_t index);
    void showResultPage() override;
    const char* jumpSkin() const override { return "qe_ui_btn_jump3"; }
    std::string backgroundId() const override { return getBgId(_data.get()); }
    virtual void xianshouAni();
    virtual void onXianShouImgAnimationComplete();
    virtual void xianshou();
    virtual void createQiShiView();
    virtual runtime::Ref<engine::display::Sprite> createQiShiSp(int32_t qishi, const std::string& name, int32_t side);

private:
    using Row = components::layout::Row<FightPage>;
    static const Row kBadge[];
    static const Row kQiShi[];

    void build();
    void removeQiShiViews();
    bool leftMovesFirst() const;

    bool _isCreated = false;
    int32_t _routes = 0;
    // The side a momentum display is being built for (its table reads it).
    int32_t _qishiSide = 1;
    runtime::Ref<engine::display::Sprite> _team1QiShi;
    runtime::Ref<engine::display::Sprite> _team2QiShi;
};

}
