#pragma once

#include <optional>
#include <span>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The hub's cell of one master's guidance, made with its row's data {zhiDian, index}: a
// countdown while the master guides, then the thanks, plain or doubled, for experience.
class ZhiDianCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhiDianCell";
    static constexpr const char* ATLAS = "ui_zhidian";

    explicit ZhiDianCell(const runtime::Value& data = runtime::Value());
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;
    void resetCacheView() override;

    // The guidance's position in the stored guidance list.
    int32_t zhiDianIndex() const { return _zhiDianIndex; }
    void setZhiDianIndex(int32_t value) { _zhiDianIndex = value; }
    int32_t leftTime() const { return _leftTime; }
    // Which view shows: the countdown or the thanks.
    bool countingDown() const { return bool(_zhiDianView); }
    bool thanking() const { return bool(_baiXiewView); }
    const components::layout::Handle<engine::text::TextField>& timeField() const { return _timeField; }
    const components::layout::Handle<engine::text::TextField>& descField() const { return _descField; }
    const components::layout::Handle<components::VQButton>& baiXieBtn() const { return _baiXieBtn; }
    const components::layout::Handle<components::VQButton>& doubleBaiXieBtn() const { return _doubleBaiXieBtn; }

    // The master's full-body picture id of a guidance's master; 0 when the tables lack it.
    static int32_t masterFace(int32_t masterId);
    // The gift boxes the doubled thanks costs; a negative number when the table lacks it.
    static int32_t giftBoxes(int32_t masterId);

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<ZhiDianCell> kLayout[];
    static const components::layout::Row<ZhiDianCell> kCountdown[];
    static const components::layout::Row<ZhiDianCell> kThanks[];
    static const components::layout::Row<ZhiDianCell> kBody[];

    void parseData(const runtime::Value& data);
    void updateView();
    // Shows one of the two views over the master, the other gone, the speech box reading `speech`.
    components::layout::Built showView(const char* speech, std::span<const components::layout::Row<ZhiDianCell>> rows);
    void drawZhiDianView();
    void drawBaiXieView();
    void clearZhiDianView();
    void clearBaiXieView();
    void updateTime();
    void computeLeftTime();
    void imgLoadComplete();
    void onBaixieHandler();
    void onDoubleBaixieHandler();

    runtime::Ref<net::data::huodong::Zhidian> _data;
    int32_t _zhiDianIndex = -1;
    int32_t _leftTime = 0;
    components::layout::Handle<lumo::common::image::RIFaceBody> _bodyImage;
    components::layout::Handle<engine::display::Image> _textSkin;
    components::layout::Handle<engine::display::Image> _textImage;
    components::layout::Handle<engine::text::TextField> _descField;
    components::layout::Handle<engine::display::Sprite> _zhiDianView;
    components::layout::Handle<engine::display::Sprite> _baiXiewView;
    components::layout::Handle<engine::text::TextField> _timeField;
    components::layout::Handle<components::VQButton> _baiXieBtn;
    components::layout::Handle<components::VQButton> _doubleBaiXieBtn;
};

}
