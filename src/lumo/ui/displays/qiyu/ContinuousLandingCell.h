#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The hub's continuous-login cell: the days logged in without a break, the activity's words
// and period, and a claimable row of rewards per day. The hub may hold two; each is handed
// its own activity's records.
class ContinuousLandingCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ContinuousLandingCell";
    static constexpr const char* ATLAS = "ui2_continuous_landing";

    ContinuousLandingCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    // The period line of an activity's `info`; empty for none ("0", missing or malformed).
    static std::string periodText(const runtime::Value& info);

    const runtime::Ref<net::data::huodong::ContinuousLoginQueryResult>& record() const { return _data; }
    const components::layout::Handle<engine::text::TextField>& loginDays() const { return _loginDays; }
    const components::layout::Handle<engine::text::TextField>& descTf() const { return _descTf; }
    const components::layout::Handle<engine::text::TextField>& timeTf() const { return _timeTf; }
    const components::layout::Handle<components::VQList>& list() const { return _list; }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<ContinuousLandingCell> kLayout[];

    void parseData(const runtime::Value& data);
    void updateView();
    void faceLoadComplete();

    runtime::Ref<net::data::huodong::ContinuousLoginQueryResult> _data;
    bool _rowsKnown = false;
    bool _headKnown = false;
    components::layout::Handle<engine::text::TextField> _loginDays;
    components::layout::Handle<engine::text::TextField> _descTf;
    components::layout::Handle<engine::text::TextField> _timeTf;
    components::layout::Handle<engine::display::Image> _tipSkin;
    components::layout::Handle<components::VQList> _list;
};

}
