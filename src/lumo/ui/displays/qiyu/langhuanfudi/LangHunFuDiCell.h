#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

class FuDiData;

// The flash over the prize grid before a dig's prize shows: fast, then slower, then the
// server's square. One `tick` a 100 ms tick; a flash is due every 1, 2 or 3 ticks by phase.
struct DigFlash {
    int32_t v1 = 0;
    int32_t jieduan = 0;
    int32_t loop = 0;

    static constexpr int32_t LAST = 20;
    // Advances one tick; true when a random flash is due in it.
    bool tick();
    // After the 21st flash: the server's square lights and the counters start again.
    bool done() const { return loop > LAST; }
};

// The activity hub's cell of the archaeology digs: three sites of rising grade, each with its
// digs a day, its cost and its prizes in a grid, and a dig whose prize the server picks.
class LangHunFuDiCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::LangHunFuDiCell";
    static constexpr const char* ATLAS = "ui_tonglingxunbao";
    static constexpr int32_t ZHENPIN = 1;
    static constexpr int32_t JIPIN = 2;
    static constexpr int32_t JUEPIN = 3;
    static constexpr int32_t SECONDS_A_DAY = 86400;
    static constexpr int32_t COLUMNS = 4;
    static constexpr double PRIZE_DELAY_MS = 500;

    LangHunFuDiCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    // The record of site `type` from a query reply; none when the sites are not known or
    // fewer than the grade, so no dig can name another site's id.
    void getFudiDat(int32_t type, const runtime::Ref<net::data::huodong::FudiQueryResult>& info);
    static bool isUseCiShu(int32_t type, const net::data::RecordList<net::data::huodong::FudiGainInfo>& gains);
    static bool indexResultFuDi(int32_t fudiId, const net::data::RecordList<net::data::huodong::FudiGainInfo>& gains)
    {
        return isUseCiShu(fudiId, gains);
    }
    void updateFudiData(int32_t fudiId, const runtime::Ref<net::data::huodong::FudiGainResult>& gain);
    void updateFudiQueryResult(const runtime::Ref<net::data::huodong::FudiGainResult>& gain);
    // Whole days left, rounded up.
    static int32_t daysLeft(double seconds);
    // The site of a grade in the stored configuration, or null.
    static runtime::Ref<net::data::huodong::FudisInfo> siteOf(int32_t type);

    // "zhenpin", "jipin", "juepin"; "" for no grade.
    static const char* gradeName(int32_t grade);
    // A silver amount from `from` on shows in ten-thousands with "万".
    static std::string silverText(int32_t value, int32_t from);
    // The prize entry of a dig reply: a skill's id and level swap places; the count is the
    // configured amount of the square won, 0 for a square the site lacks.
    static runtime::Value prizeEntry(const net::data::huodong::FudiGainResult& gain, const FuDiData* site);

    void onZhenpin() { selectGrade(ZHENPIN); }
    void onJipin() { selectGrade(JIPIN); }
    void onJuepin() { selectGrade(JUEPIN); }
    void onQubao();
    void faceLoadComplete();

    const runtime::Ref<FuDiData>& data() const { return _data; }
    const runtime::Ref<net::data::huodong::FudiQueryResult>& fudiInfo() const { return _fudiInfo; }
    int32_t curBtnType() const { return _curBtnType; }
    bool flashing() const { return _flashed; }
    bool canQuBao() const { return _canQuBao; }
    // The square lit now, -1 for none.
    int32_t litSquare() const;
    const std::vector<components::layout::Handle<qiandao::ItemIcon>>& squares() const { return _items; }
    const std::vector<components::layout::Handle<engine::display::Image>>& flashes() const { return _flashArr; }
    const components::layout::Handle<components::VQButton>& gradeButton(int32_t grade) const;
    const components::layout::Handle<components::VQButton>& digButton() const { return _qubaoBtn; }
    const components::layout::Handle<engine::text::TextField>& todayText() const { return _todayTxtValue; }
    const components::layout::Handle<engine::text::TextField>& daysText() const { return _hdOverTxtValue; }
    const components::layout::Handle<components::VQIconLabel>& costLabel() const { return _xuYBTxtValue; }
    const components::layout::Handle<components::VQIconLabel>& richesLabel() const { return _curYBTxtValue; }

protected:
    void initUI() override;
    void releaseDisplay() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<LangHunFuDiCell> kLayout[];
    static const components::layout::Row<LangHunFuDiCell> kSquare[];
    static int32_t squareIndex(const components::layout::Ctx& c);
    runtime::Ref<qiandao::ItemIcon> makeSquare();

    void storeQuery(const runtime::Ref<net::data::huodong::FudiQueryResult>& info);
    static int32_t riches(int32_t type);

    void selectGrade(int32_t grade);
    void resetAllBtnStatus();
    void setDigEnabled(bool enabled);
    void updataView(const runtime::Ref<FuDiData>& record);
    void updateTxtInfo();
    void setItems();
    void removeAllItemIcon();
    void showAnimate();
    void startFlash();
    void hideFlash();
    void showRealPrize();
    void showPrize(const runtime::Value& list);
    // A sequence cut short by the view's removal still shows what was won.
    void finishPendingPrize();

    runtime::Ref<net::data::huodong::FudiQueryResult> _fudiInfo;
    runtime::Ref<net::data::huodong::FudiGainResult> _fudiGain;
    runtime::Ref<FuDiData> _data;
    int32_t _curBtnType = ZHENPIN;
    bool _updateData = false;
    bool _canQuBao = true;
    bool _flashed = false;
    DigFlash _flash;
    // The prize of the running or pending sequence, taken when its reply came.
    runtime::Value _prize;
    uint32_t _prizeTimeout = 0;

    components::layout::Handle<components::VQButton> _zpBtn;
    components::layout::Handle<components::VQButton> _jpBtn;
    components::layout::Handle<components::VQButton> _juePin;
    components::layout::Handle<components::VQButton> _qubaoBtn;
    components::layout::Handle<engine::text::TextField> _tagline;
    components::layout::Handle<engine::text::TextField> _todayTxtValue;
    components::layout::Handle<engine::text::TextField> _hdOverTxtValue;
    components::layout::Handle<components::VQIconLabel> _xuYBTxtValue;
    components::layout::Handle<components::VQIconLabel> _curYBTxtValue;
    components::layout::Handle<engine::display::Image> _itemCellBg;
    std::vector<components::layout::Handle<qiandao::ItemIcon>> _items;
    // The prize whose square is being built.
    const net::data::huodong::FudiItemsInfo* _square = nullptr;
    std::vector<components::layout::Handle<engine::display::Image>> _flashArr;
};

}
