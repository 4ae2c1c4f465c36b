/*
 * Fills in the parts that set engraving rows and fragment rows apart. An engraving row keeps its
 * tick in three places, the row's flag, the item's itemSelected and the skill manager's list of
 * uids, and setIsselected is where they are changed together. A fragment row compares the quantity
 * owned with what its grade needs and shows either the shortfall or the merge button, whose tap
 * requests the engraving.
 */
#include "lumo/ui/components/listRender/TaBenListRender.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/EngravingGrades.h"
#include "lumo/ui/components/listRender/SkillListRender.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/List.h"
#include "toplevel/Lang.h"

namespace lumo::ui::components::listRender {

using namespace layout::vocabulary;
using fonts::FontSize;
using runtime::Value;

namespace {

// A fragment's engraving is its item id moved up by this much.
constexpr int32_t FRAGMENT_TO_ENGRAVING = 14000000;

// An engraving counts as unset when skillPos is missing, null or -1; any other position, 0
// included, means it is set. This picks between the tick box and the keying_done mark.
bool unset(const Value& item)
{
    return item["skillPos"].isNullish() || item["skillPos"].toInt32() == -1;
}

}

// ---- engraving row

const TaBenListRender::OwnRow TaBenListRender::kOwn[] = {
    { .name = "check", .kind = Kind::Custom, .x = 370, .y = 72, .when = [](const Ctx& c) { return unset(c.owner<TaBenListRender>().data()); },
        .touch = &TaBenListRender::tapPart, .bind = to<&TaBenListRender::_check>,
        .make = [](TaBenListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<LeafCheckBox>(r.partsAtlas(), "radio_0", "radio_1");
        } },
    { .name = "keyingDone", .region = "keying_done", .x = endAt(455),
        .y = 84, .when = [](const Ctx& c) { return !unset(c.owner<TaBenListRender>().data()); },
        .bind = to<&TaBenListRender::_keyingDone> },
    { .name = "price", .kind = Kind::Custom, .x = 380, .y = alignTop("icon", -40),
        .make = [](TaBenListRender& r, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), 0x440000, font ? font->name() : std::string());
            label->setIcon("keying_icon", Value(std::static_pointer_cast<runtime::Object>(r.partsAtlas())));
            // An apt without a grade shows "0" as its price.
            const auto* grade = engravingGrade(r.data()["apt"]);
            label->setText(grade ? grade->blueprints : std::string_view("0"));
            label->setTouchable(false);
            return label;
        } },
};

// The item's own atlas comes first; the row's shared one is used only when the item has none.
runtime::Ref<engine::textures::TextureAtlas> TaBenListRender::partsAtlas() const
{
    if (auto own = _data["atlas"].as<engine::textures::TextureAtlas>())
        return own;
    return rowAtlas(*this);
}

void TaBenListRender::buildOwnParts(const layout::Options& options)
{
    // The flag is reset directly, not through setIsselected(false), which would also clear
    // itemSelected on the item and take its uid off the list before the saved tick is read below.
    _isSelected = false;
    layout::build(*this, kOwn, options);
    // Restores the tick once the box exists, so that it can show it. The uid is not added twice,
    // as setIsselected looks for it first.
    if (_data["itemSelected"].toBoolean())
        setIsselected(true);
}

void TaBenListRender::setIsselected(bool selected)
{
    // A set engraving never enters the exchange.
    if (selected && (!_data.isObject() || !unset(_data)))
        return;
    unflatten();
    _isSelected = selected;
    // The tick is stored on the item so that it returns when the item is shown again.
    if (_data.isObject())
        _data.set("itemSelected", selected);
    if (_check)
        _check->setSelected(selected);
    const auto& hub = game::handlers::GameHandle::getInstance();
    const Value& uid = _data.isObject() ? _data["uid"] : Value::undefined();
    // Without the skill manager or a string uid the row still shows its tick, but nothing is added
    // to the exchange list.
    if (hub && hub->data() && hub->data()->skillData && uid.isString()) {
        // A reference, so the changes below reach the manager's own list.
        auto& marked = hub->data()->skillData->tanbenToBeSoldIds;
        auto found = std::find(marked.begin(), marked.end(), uid.asString());
        if (selected && found == marked.end())
            marked.push_back(uid.asString());
        else if (!selected && found != marked.end())
            marked.erase(found);
    }
    flatten();
}

void TaBenListRender::onTouch(engine::events::TouchEvent& event)
{
    // Only a touch on the tick box toggles it. The cast brings the box to the same base type as
    // currentTarget, so the two pointers can be compared.
    if (_check && event.currentTarget() == static_cast<engine::events::EventDispatcher*>(_check.get()))
        setIsselected(!_isSelected);
}

// ---- fragment row

struct FragmentRowParts {
    // The number of fragments still missing: 10 needed and 7 owned give 3, and the row says so; 10
    // or more owned give 0 or less, and the merge button appears. The two table rows test > 0 and
    // <= 0, so exactly one of them applies to an item.
    static int32_t shortfall(const TaBenSuiPianListRender& r)
    {
        const auto* grade = engravingGrade(r.data()["apt"]);
        int32_t need = grade ? grade->fragmentsNeeded : 0;
        return need - r.data()["quantity"].toInt32();
    }
};

const TaBenSuiPianListRender::OwnRow TaBenSuiPianListRender::kOwn[] = {
    { .name = "shortfall", .kind = Kind::Custom, .x = 340, .y = 110,
        .when = [](const Ctx& c) { return FragmentRowParts::shortfall(c.owner<TaBenSuiPianListRender>()) > 0; },
        .bind = to<&TaBenSuiPianListRender::_quantityTxt>,
        .make = [](TaBenSuiPianListRender& r, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto field = layout::text(240 * c.u, 45 * c.u, "差" + std::to_string(FragmentRowParts::shortfall(r)) + "个可合成",
                FontSize::LITTLE_SMALL(), 0x440000);
            field->setHAlign("left");
            field->setVAlign("center");
            field->setTouchable(false);
            return field;
        } },
    { .name = "merge", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .icon = "hecheng",
        .downIcon = "hecheng", .x = 350, .y = 90,
        .when = [](const Ctx& c) { return FragmentRowParts::shortfall(c.owner<TaBenSuiPianListRender>()) <= 0; },
        .tap = &TaBenSuiPianListRender::onHeChengHandler, .bind = to<&TaBenSuiPianListRender::_mergeBtn> },
};

runtime::Ref<engine::textures::TextureAtlas> TaBenSuiPianListRender::partsAtlas() const
{
    return rowAtlas(*this);
}

std::string TaBenSuiPianListRender::nameText() const
{
    return field("name") + "碎片";
}

std::string TaBenSuiPianListRender::descText() const
{
    // The quantity goes through toInt32, the same reading shortfall uses, so the number shown
    // matches the one compared.
    return Lang::substitute("数量：{0}", { Value(_data["quantity"].toInt32()) });
}

void TaBenSuiPianListRender::buildOwnParts(const layout::Options& options)
{
    layout::build(*this, kOwn, options);
}

void TaBenSuiPianListRender::onTouch(engine::events::TouchEvent&)
{
    // A touch on the row halts the list's scrolling; merging is left to the button's own tap
    // handler.
    if (auto* list = owner())
        list->stopScrolling();
}

void TaBenSuiPianListRender::onHeChengHandler()
{
    if (!_data.isObject())
        return;
    // The request names the engraving to be made, not the fragment: item id 1000001 becomes
    // 15000001. The quantity is not tested again here, because the button is built only when the
    // shortfall is 0 or less.
    int32_t engraving = _data["itemid"].toInt32() + FRAGMENT_TO_ENGRAVING;
    // The loading display goes up before the request is sent.
    common::Loading::showLoading(10, "");
    data::support::send([&](net::client::VQClient& client) { client.modSkill()->requestExchangeTuoben(engraving); });
}

}
