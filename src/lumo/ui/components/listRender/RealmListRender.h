#pragma once

#include "lumo/ui/components/listRender/CrewRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// An owned crew member on the cultivation page's realm tab: name, grade, level and awakening;
// the buttons open soul break-through, realm break-through or, at a finished layer the server
// offers it for, ascension; the head opens the member's details.
class RealmListRender : public CrewRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::RealmListRender";
    using Row = layout::Row<RealmListRender>;

    RealmListRender() : CrewRowBase(5, true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;

    // Ascension takes the break-through button's place at a positive multiple of ten layers
    // while the server offers it.
    static bool offersAscension(int32_t cengci, int32_t realmBtnStatus)
    {
        return cengci >= 1 && cengci % 10 == 0 && realmBtnStatus == 1;
    }

    void onTupo();
    void onRealm();
    void onFly();

    engine::text::TextField* levelText() const { return _levelTxt.get(); }
    engine::text::TextField* realmText() const { return _realmTxt.get(); }
    VQButton* tupoButton() const { return _tupoBtn.get(); }
    VQButton* realmButton() const { return _realmBtn.get(); }
    VQButton* flyButton() const { return _flyBtn.get(); }

protected:
    layout::Built buildFixedParts(const layout::Options& options) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct RealmRowParts;
    static const Row kFixed[];
    // The item's member becomes the selected one; false when there is none.
    bool selectMember();
    void open(int32_t realmPage, const char* page);

    layout::Handle<engine::text::TextField> _levelTxt;
    layout::Handle<engine::text::TextField> _realmTxt;
    layout::Handle<VQButton> _tupoBtn;
    layout::Handle<VQButton> _realmBtn;
    layout::Handle<VQButton> _flyBtn;
};

}
