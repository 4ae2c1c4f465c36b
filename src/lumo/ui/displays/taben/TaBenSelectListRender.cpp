/*
 * Adds a check mark and a price label to a selectable list row and keeps its selection state. The
 * state lives in three places: the row's flag, the check box and the record's itemSelected, which
 * setIsSelected updates together. A tap doesn't touch them directly; it only changes the list's
 * selected index.
 */
#include "lumo/ui/displays/taben/TaBenSelectListRender.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/EngravingGrades.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::displays::taben {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

const TaBenSelectListRender::OwnRow TaBenSelectListRender::kOwn[] = {
    { .name = "check", .kind = Kind::Custom, .x = 370, .y = 70, .bind = to<&TaBenSelectListRender::_check>,
        .make = [](TaBenSelectListRender& r, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto box = runtime::make<components::PointRadioBox>(r.partsAtlas());
            // The box only displays the state; with touch off, it doesn't take taps meant for the
            // row.
            box->setTouchable(false);
            return box;
        } },
    { .name = "price", .kind = Kind::Custom, .x = 380, .y = alignTop("icon", -40),
        .make = [](TaBenSelectListRender& r, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), 0xFFFFFE,
                font ? font->name() : std::string());
            label->setIcon("keying_icon", r.data()["atlas"]);
            // An apt without a matching grade shows a price of "0".
            const auto* grade = components::listRender::engravingGrade(r.data()["apt"]);
            label->setText(grade ? grade->blueprints : std::string_view("0"));
            label->setTouchable(false);
            return label;
        } },
};

runtime::Ref<engine::textures::TextureAtlas> TaBenSelectListRender::partsAtlas() const
{
    // Comes from the current record, so it is null until a record with an atlas is set.
    return _data["atlas"].as<engine::textures::TextureAtlas>();
}

void TaBenSelectListRender::buildOwnParts(const components::layout::Options& options)
{
    // Reset first, so a row given a new record doesn't carry over the previous one's selection.
    _isSelected = false;
    components::layout::build(*this, kOwn, options);
    // Runs after the build because setIsSelected has to reach the new check box.
    if (_data["itemSelected"].toBoolean())
        setIsSelected(true);
}

void TaBenSelectListRender::setIsSelected(bool selected)
{
    // The row is flattened for drawing, so it is opened before the check box changes and flattened
    // again afterwards.
    unflatten();
    _isSelected = selected;
    // Written back to the record, where buildOwnParts finds it when the parts are built again.
    if (_data.isObject())
        _data.set("itemSelected", selected);
    if (_check)
        _check->setSelected(selected);
    flatten();
}

void TaBenSelectListRender::onTouch(engine::events::TouchEvent&)
{
    auto* list = owner();
    if (!list)
        return;
    // Tapping the selected row clears the selection: with row 3 selected, a tap on 3 sets -1 and a
    // tap on 5 sets 5.
    list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
}

double TaBenSelectListRender::width()
{
    // Before the background exists, 480 scaled units stand in for its width.
    return _bg ? _bg->width() : 480 * Constants::uiScale();
}

}
