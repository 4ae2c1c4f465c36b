/*
 * Draws one gem row of a picking list and turns a tap on it into the list's selection. The first
 * item that brings an atlas builds the fixed parts from kParts; after that setData only refills
 * them and makes a new gem cell. onTouch just moves the list's index, while the dot is changed by
 * setIsSelected. A change of content or selection ends with flatten().
 */
#include "lumo/ui/displays/baoshi/GemstoneSelectRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::displays::baoshi {

using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;
using runtime::Value;

namespace {

using PickRef = runtime::Ref<engine::display::DisplayObject>;
constexpr uint32_t PICK_TEXT = 0x442E13;

PickRef pickText(const Ctx& c)
{
    auto field = components::layout::text(runtime::ecma::toInt32(200 * c.u), runtime::ecma::toInt32(40 * c.u), "", fonts::FontSize::NORMAL(),
        PICK_TEXT);
    field->setHAlign("left");
    field->setTouchable(false);
    return field;
}

}

// The parts built once per renderer; the gem cell is made per item.
struct GemstoneSelectRender::Layout {
    static constexpr Row<GemstoneSelectRender> kParts[] = {
        { .name = "bg", .kind = Kind::Custom, .bind = to<&GemstoneSelectRender::_bg>,
            .make = [](GemstoneSelectRender& row, const Ctx& c) -> PickRef {
                auto bg = components::layout::image(row._atlas, "cell_bg", true);
                if (bg) {
                    // Scaling comes before widening, so the extra 30 units are added to the scaled
                    // width: an image 600 wide at a scale of 0.5 becomes 300 and then 315.
                    bg->setScale(c.u);
                    bg->setWidth(bg->width() + 30 * c.u);
                    bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&row, &GemstoneSelectRender::touchEventHandle));
                }
                return bg;
            } },
        { .name = "name", .kind = Kind::Custom, .x = 170, .y = 20, .bind = to<&GemstoneSelectRender::_nameTxt>,
            .make = [](GemstoneSelectRender&, const Ctx& c) { return pickText(c); } },
        { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name"),
            .y = below("name"), .bind = to<&GemstoneSelectRender::_attrIcon>,
            .make = [](GemstoneSelectRender&, const Ctx& c) -> PickRef {
                return runtime::make<components::VQIconLabel>(100 * c.u, fonts::FontSize::getFontSizeFromPC(5), PICK_TEXT, "Verdana");
            } },
        { .name = "num", .kind = Kind::Custom, .x = alignLeft("attr"),
            .y = below("attr", 10), .bind = to<&GemstoneSelectRender::_numTxt>,
            .make = [](GemstoneSelectRender&, const Ctx& c) { return pickText(c); } },
        { .name = "check", .kind = Kind::Custom, .x = rightOf("bg", -150),
            .y = centredAs(80, "bg"), .bind = to<&GemstoneSelectRender::_check>,
            .make = [](GemstoneSelectRender& row, const Ctx&) -> PickRef {
                auto box = runtime::make<components::PointRadioBox>(row._atlas);
                // The dot only shows the state: taps are handled by the listener on the
                // background, and the selection reaches the dot through setIsSelected.
                box->setTouchable(false);
                return box;
            } },
    };
    static constexpr Row<GemstoneSelectRender> kCell[] = {
        { .name = "cell", .kind = Kind::Custom, .x = 20, .y = 20, .bind = to<&GemstoneSelectRender::_itemIcon>,
            .make = [](GemstoneSelectRender& row, const Ctx&) -> PickRef {
                // Reads itemid and poolid from _data, so setData must store the new item before it
                // builds kCell.
                return runtime::make<GemStoneCell>(row._data["itemid"].toInt32(), row._data["poolid"].toInt32(), false);
            } },
    };
};

void GemstoneSelectRender::setData(const Value& value)
{
    if (!value.isObject())
        return;
    _data = value;
    if (!_atlas)
        _atlas = value["atlas"].as<engine::textures::TextureAtlas>();
    // Without an atlas nothing is built, and a later item that brings one gets a new try. Once _bg
    // exists this block is skipped, which keeps one set of parts per renderer.
    if (!_bg && _atlas) {
        components::layout::build(*this, Layout::kParts, { .atlas = _atlas });
        if (_bg)
            setChildIndex(_bg.get(), 0);
    }
    // The old cell goes before the record is looked up, so an item without a record cannot keep
    // the previous gem's cell.
    components::layout::drop(_itemIcon);
    const int32_t itemid = value["itemid"].toInt32();
    Value record = GemStoneDataManger::stoneRecord(itemid);
    // A recycled row keeps nothing of the gem it showed before.
    showParts(record.isObject());
    if (record.isObject()) {
        components::layout::build(*this, Layout::kCell);
        if (_nameTxt)
            _nameTxt->setText(data::support::textOf(record["name"]));
        if (_attrIcon) {
            _attrIcon->setIcon(GemStoneDataManger::getAttrType(itemid), Value("ICON"));
            _attrIcon->setText(data::support::textOf(record["attrValue"]));
        }
        // The count belongs to the list item, while name and attribute value come from the gem's
        // record.
        if (_numTxt)
            _numTxt->setText("数量：" + data::support::textOf(value["quantity"]));
    }
    flatten();
}

void GemstoneSelectRender::showParts(bool shown)
{
    if (_nameTxt)
        _nameTxt->setVisible(shown);
    if (_attrIcon)
        _attrIcon->setVisible(shown);
    if (_numTxt)
        _numTxt->setVisible(shown);
    if (_check)
        _check->setVisible(shown);
}

void GemstoneSelectRender::setIsSelected(bool value)
{
    // An unchanged value returns early and saves a needless flatten.
    if (value == _isSelected)
        return;
    _isSelected = value;
    if (_check)
        _check->setSelected(value);
    flatten();
}

void GemstoneSelectRender::onTouch(engine::events::TouchEvent&)
{
    // A tap toggles: with row 3 selected, a tap on row 3 sets -1, which means no selection, and a
    // tap on row 5 sets 5. A row without an owning list ignores the tap.
    if (auto* list = owner())
        list->setSelectedIndex(list->selectedIndex() == index() ? -1 : index());
}

// Until the background exists the size is an estimate: at a scale of 0.5 the width is the stage
// width less 30, and the height is 65.
double GemstoneSelectRender::width() { return _bg ? _bg->width() : Constants::StageWidth() - 60 * Constants::uiScale(); }
double GemstoneSelectRender::height() { return _bg ? _bg->height() : 130 * Constants::uiScale(); }

void GemstoneSelectRender::dispose()
{
    components::layout::drop(_itemIcon);
    _atlas = nullptr;
    VQListRender::dispose();
}

}
