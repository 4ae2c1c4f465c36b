#pragma once

#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::store {

class GetPartnerCell;

// The cash shop's recruit tab: the three offers, grade 3 at the top; asks for the recruit
// state as it is made.
class GetPartnerView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::GetPartnerView";

    GetPartnerView(runtime::Ref<engine::textures::TextureAtlas> atlas, double listWidth);
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    // Stops the cells' countdowns while the page is parked.
    void addToCache() override;

    const std::vector<runtime::Ref<GetPartnerCell>>& cells() const { return _cells; }
    const runtime::Ref<engine::textures::TextureAtlas>& atlas() const { return _atlas; }
    double listWidth() const { return _listWidth; }
    void dispose() override;

    // Rows of the table keep the cells they make here.
    void keep(const runtime::Ref<GetPartnerCell>& cell) { _cells.push_back(cell); }

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::vector<runtime::Ref<GetPartnerCell>> _cells;
    runtime::Ref<data::CashShopDataManager> _handle;
    runtime::Ref<net::data::cashshop::RecruitInfoRes> _data;
    double _listWidth;
};

}
