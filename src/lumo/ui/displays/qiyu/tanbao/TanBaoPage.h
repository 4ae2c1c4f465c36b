#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPage.h"
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

class TanBaoItemIcon;
class TanBaoManager;

// Page "0501": a ring of 20 prize squares, a piece that walks it and a die. A roll goes to the
// server; its reply plays die, halo and walk, and the landing square's prize flies to the
// gains button. Ten rolls in a row run while they can be paid.
class TanBaoPage : public ActivityPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoPage";
    static constexpr const char* ATLAS = "ui2_tanbao_second";
    static constexpr int32_t SQUARES = 20;
    static constexpr int32_t ROLL_COST = 20;
    static constexpr int32_t RUN_LENGTH = 10;

    TanBaoPage();
    std::string className() const override { return NAME; }
    void initUI() override;
    void dispose() override;

    // The squares a roll walks, the first being the one the piece stands on; a roll ending
    // at square 0 from elsewhere walks round to it.
    static std::vector<int32_t> pathOf(int32_t oldPos, int32_t pos);
    // The die's face for a roll: the squares moved, at most 6 for a lap's end.
    static int32_t dieFace(int32_t oldPos, int32_t pos);
    static bool endsLap(int32_t oldPos, int32_t pos) { return pos == 0 && oldPos != 0; }
    // Silver above a million shows in ten-thousands with "万".
    static std::string silverText(double silver);
    // A square's place on the ring: rows of five along each side, clockwise from the top left;
    // `w` and `h` are the board's width after square 4 and height after square 9.
    static std::pair<double, double> squarePosition(int32_t square, double w, double h, double u);

    void onBoard(const runtime::Ref<net::data::huodong::Die>& record);
    void onRoll(const runtime::Ref<net::data::huodong::DieRes>& record);
    void onGain(const runtime::Ref<net::data::huodong::DieGain>& record);

    void onQuit();
    void onRollOnce();
    void onRollTen() { autoRequestTen(); }
    void onGains();

    bool rolling() const;
    bool autoRunning() const { return _auto; }
    int32_t autoNum() const { return _autoNum; }
    int32_t freeCnt() const { return _freeCnt; }
    TanBaoItemIcon* tile(int32_t square) const;
    const components::layout::Handle<engine::text::TextField>& freeLabel() const { return _freeShaiZiNumLabel; }
    const components::layout::Handle<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const components::layout::Handle<components::VQIconLabel>& silverLabel() const { return _silverLabel; }
    const components::layout::Handle<components::VQButton>& rollButton() const { return _xunBaoBtn; }
    const components::layout::Handle<components::VQButton>& tenButton() const { return _xunShiCiBtn; }
    const components::layout::Handle<components::VQButton>& gainsButton() const { return _deBaoBtn; }
    const components::layout::Handle<components::VQButton>& quitButton() const { return _quitBtn; }
    const components::layout::Handle<components::VQButton>& dieButton() const { return _shaiziBtn; }
    const components::layout::Handle<engine::display::Image>& piece() const { return _hanshuoIcon; }
    int32_t shownFace() const { return _face; }

protected:
    void initialize() override;

private:
    struct Layout;
    void buildBoard();
    void initView(const runtime::Ref<net::data::huodong::Die>& record);
    void resetItemIcon(const runtime::ValueArray& choices);
    void setButtons(bool enabled);
    void refreshMoney();
    void autoRequestTen();
    void stopRun();
    void sendRoll();
    void onRequestFailed(game::PHPEvent& event);
    void endRoll();

    // The chain of a roll.
    void tanBaoHandler();
    void effectStopShaiZi();
    void moveGuanHuanImg();
    void guangHuanOk();
    void moveHanShuoIcon();
    void onStep();
    void hanshuoxiaoOk();
    void removeOneIcon(int32_t square);
    void onPrizeArrived();
    void moveEffect(const runtime::Ref<engine::display::DisplayObject>& target, double x, double y, bool halo,
        std::function<void()> done);

    TanBaoManager* manager() const;

    std::array<runtime::Ref<TanBaoItemIcon>, SQUARES> _icons {};
    components::layout::Handle<engine::display::Sprite> _cellContainer;
    components::layout::Handle<engine::display::Image> _redShaiZi;
    components::layout::Handle<engine::display::Image> _hanshuoIcon;
    components::layout::Handle<engine::display::Image> _guanhuanImg;
    components::layout::Handle<components::VQButton> _quitBtn;
    components::layout::Handle<components::VQButton> _xunShiCiBtn;
    components::layout::Handle<components::VQButton> _deBaoBtn;
    components::layout::Handle<components::VQButton> _xunBaoBtn;
    components::layout::Handle<components::VQButton> _shaiziBtn;
    components::layout::Handle<engine::text::TextField> _freeShaiZiNumLabel;
    components::layout::Handle<components::VQIconLabel> _goldLabel;
    components::layout::Handle<components::VQIconLabel> _silverLabel;
    components::layout::Handle<engine::display::Sprite> _hanshuoxiaoContainer;
    components::layout::Handle<engine::display::Sprite> _guanhuanContainer;
    components::layout::Handle<engine::display::Sprite> _shaiziContainer;
    EffectHolder _effectShaiZi { this };
    EffectHolder _effectGuangHuan { this };
    EffectHolder _effectHanShuoXiao { this };
    double _ringW = 0;
    double _ringH = 0;
    double _square9Bottom = 0;
    // A button standing on the bottom of square 9.
    static double onSquare9(const components::layout::Ctx& c);
    // The square whose tile is being built.
    int32_t _tileIndex = 0;
    double _haloRestX = 0;
    double _haloRestY = 0;
    bool _auto = false;
    int32_t _autoNum = RUN_LENGTH;
    int32_t _freeCnt = 0;
    std::string _msg;
    std::deque<int32_t> _zhuanWanPos;
    int32_t _prePos = 0;
    int32_t _curPos = 0;
    int32_t _face = 1;
    bool _rolling = false;
};

}
