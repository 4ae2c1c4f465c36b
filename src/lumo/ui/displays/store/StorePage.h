#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::store {

class GetPartnerView;
class StoreItemView;
class StorePageBg;

// The cash shop ("06"): tab bar, the chosen tab's view below it (recruit offers, items, VIP
// gift packs; each built on its first choice and kept), and the pay button.
class StorePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::StorePage";
    static constexpr const char* ATLAS = "ui_store";

    StorePage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void typeChangeHandler(const std::string& type);
    // The first recharge arrived: the pay button takes its regular look.
    virtual void refreshFirstPay();
    void flattenChildren();
    void addToCache() override;
    void onTrigger();
    void dispose() override;

    int32_t poolId() const { return _poolid; }
    const runtime::Ref<GetPartnerView>& partnerView() const { return _getPartnerPage; }
    const runtime::Ref<StoreItemView>& daojuView() const { return _daojuView; }
    const runtime::Ref<StoreItemView>& libaoView() const { return _libaoView; }

    components::layout::Handle<components::VQButton> _payBtn;
    components::layout::Handle<engine::display::Sprite> _container;
    components::layout::Handle<StorePageBg> _storePageBg;

protected:
    void initialize() override;
    void createFromCache() override;

private:
    int32_t _poolid = 0;
    runtime::Ref<GetPartnerView> _getPartnerPage;
    runtime::Ref<StoreItemView> _daojuView;
    runtime::Ref<StoreItemView> _libaoView;
};

}
