#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::displays::warbook {

// A handbook cell: a role, skill or equipment the player never met (an empty frame), met (the
// icon under a mask) or owned (the plain icon). A tap on a met or owned cell opens its
// information pop-up, built from the tables alone.
class WarBookItemRender : public components::VQLayerElementRender {
public:
    static constexpr int32_t TYPE_ROLE = 1;
    static constexpr int32_t TYPE_SKILL = 2;
    static constexpr int32_t TYPE_EQUIP = 3;
    static constexpr const char* LAYER_BGAPI = "layerBgApi";
    static constexpr const char* LAYER_BGFRONT = "layerBgFront";
    static constexpr const char* LAYER_BGMASK = "layerBgMask";

    // Throws ArgumentError for a type outside 1 to 3.
    WarBookItemRender(int32_t type, int32_t id, int32_t poolid, int32_t show);
    std::string className() const override { return "lumo.ui.displays.warbook::WarBookItemRender"; }

    const std::vector<std::string>& getLayerNames() override;
    int32_t type() const { return _type; }
    int32_t id() const { return _id; }
    int32_t show() const { return _show; }
    // Whether the id's record names the cell's pictures.
    bool known() const { return _known; }
    // The pieces of a layer (what the cell put there).
    std::vector<runtime::Ref<engine::display::DisplayObject>> piecesOf(const std::string& layer);
    // The information pop-up a tap opens.
    runtime::Ref<engine::display::DisplayObject> makePopUp() const;
    // The front frame's texture of an equipment cell: "equip_" + aptitude + "_" + (id mod 2 + 1).
    static std::string equipFront(const runtime::Value& aptitude, int32_t id);

protected:
    void initUI() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<WarBookItemRender> kLayout[];

    // What the record of the cell's id names: the grade frame, the front frame, the face.
    void readRecord();
    // The icon layer of the cell's picture, which spreads the pictures over layers by id.
    std::string iconLayer() const;

    int32_t _type;
    int32_t _id;
    int32_t _poolid;
    int32_t _show;
    bool _known = false;
    std::string _aptRegion;
    std::string _frontRegion;
    int32_t _face = 0;
};

}
