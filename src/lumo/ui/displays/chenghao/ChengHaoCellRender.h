/*
 * Declares a list card that keeps its titles, totals and atlas apart from the display parts made
 * from them. The data can therefore arrive or change before the parts exist, and the badges can be
 * thrown away and made again without touching the rest of the card.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chenghao {

class ChengHaoCell;
class ChengHaoInfo;
class ChengHaoInfoWindow;

// The title card of a crew's card list: a badge per title, the crew's total worth and its
// total momentum. A tap on a badge opens that title's information window.
class ChengHaoCellRender : public components::VQLayerPageListRender {
public:
    using Titles = std::vector<runtime::Ref<ChengHaoInfo>>;

    // An empty optional means no titles at all and differs from an empty list: with the former
    // updateView does nothing, with the latter it can fill the card later.
    ChengHaoCellRender(std::optional<Titles> data, runtime::Ref<engine::textures::TextureAtlas> atlas, std::string shenjia,
        std::string zongQiShi);
    std::string className() const override { return "lumo.ui.displays.chenghao::ChengHaoCellRender"; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void removeDisExceptData() override;
    double width() override;
    double height() override;
    void dispose() override;

    // Replaces the titles and both totals; a card made without titles keeps ignoring it.
    void updateView(const Titles& data, const std::string& zongQiShi, const std::string& shenjia);
    // Replaces the current badges with one per stored title; without titles it just removes them.
    void createCell();
    void removeAll();
    // Takes off the badges only, while removeAll also drops the fixed parts and the information
    // window.
    void removeCell();

    const std::optional<Titles>& titles() const { return _data; }
    const std::vector<runtime::Ref<ChengHaoCell>>& badges() const { return _tmpImgArr; }
    components::VQIconLabel* goldLabel() const { return _goldLabel.get(); }
    components::VQIconLabel* shiqiLabel() const { return _shiqiLabel.get(); }
    ChengHaoInfoWindow* infoWindow() const { return _chenghaoView.get(); }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    using Row = components::layout::Row<ChengHaoCellRender>;
    static const Row kLayout[];
    static const Row kBadge[];
    void writeTotals();

    std::optional<Titles> _data;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::string _shenjia;
    std::string _zongQiShi;
    // Also serves as the sign that the fixed parts are built, read by initUI and updateView.
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::display::Image> _bg1;
    components::layout::Handle<engine::display::Image> _title;
    components::layout::Handle<components::VQIconLabel> _goldLabel;
    components::layout::Handle<components::VQIconLabel> _shiqiLabel;
    // Holds the badges in title order.
    std::vector<runtime::Ref<ChengHaoCell>> _tmpImgArr;
    // The window opened last, kept so that removeAll can drop it with the card.
    components::layout::Handle<ChengHaoInfoWindow> _chenghaoView;
};

}
