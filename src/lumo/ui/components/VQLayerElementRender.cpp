/*
 * Composes list rows from images and texts and files each piece under a named layer. An item icon
 * takes two steps: piecesOf() picks the images and the picture's layer for a kind, then
 * addItemIcon() scales, places and files them, so a missing record leaves no half-built icon
 * behind. The image helpers share placedImage(), and addIconLabel() is built from
 * addImageXYFromAtlas() and addTextField(). Touches go through the tap tracker, and onTouch() runs
 * when it reports a tap.
 */
#include "lumo/ui/components/VQLayerElementRender.h"

#include <algorithm>
#include <optional>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/common/image/RIStoneIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"

namespace lumo::ui::components {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::textures::TextureAtlas;
using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Ref;
using runtime::Value;

namespace {

// The pieces of one item icon before they are placed.
struct IconPieces {
    // A piece left null is skipped by addItemIcon(), so a kind sets just the pieces it has.
    Ref<Image> background;
    Ref<Image> frame;
    Ref<DisplayObject> picture;
    // The keying mask and the three marks are filed under this layer too, after the picture.
    std::string pictureLayer;
    Ref<Image> keyingMask;
    Ref<Image> attributeMark;
    Ref<Image> fragmentMark;
    Ref<Image> soulMark;
};

Ref<Image> iconImage(const std::string& name, bool touchable)
{
    return layout::image(GameUI::atlas_icon, name, touchable);
}

std::string text(const Value& value)
{
    return value.toString();
}

// Gives null while the hub, its data or the role data is not there yet, which hasRecord() treats
// like an unknown role. Otherwise the role is looked up by a path of one step, its id.
Value roleRecord(int32_t roleId)
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub || !hub->data() || !hub->data()->roleData)
        return Value::null();
    runtime::ValueArray path { Value(roleId) };
    return VQUtil::getFromObject(hub->data()->roleData->roleDats, Value::newArray(path));
}

bool hasRecord(const Value& record)
{
    return !record.isNullish();
}

// Kind selects the picture class; the id means whatever that class loads, such as a face, a skill
// or an item.
template <class Kind>
Ref<DisplayObject> picture(int32_t id, int32_t poolId)
{
    return lumo::common::image::ResTextureImageBase::create<Kind>(id, poolId);
}

// A plain item drawn in the item frame.
void plainItem(IconPieces& pieces)
{
    pieces.background = iconImage("head_5", true);
    pieces.frame = iconImage("icon_item", true);
}

// The frame comes from the head atlas, not the icon atlas, and its name joins aptitude and gender:
// aptitude 3 and gender 1 give "role_head_3_1". The picture is found by the record's face id,
// which is separate from the role id.
void crewMember(IconPieces& pieces, const Value& record, int32_t poolId)
{
    std::string apt = text(record["apt"]);
    pieces.background = iconImage("head_" + apt, true);
    pieces.frame = layout::image(GameUI::atlas_head, "role_head_" + apt + "_" + text(record["gender"]), true);
    pieces.picture = picture<lumo::common::image::RIFaceIcon>(record["face"].toInt32(), poolId);
}

// Whole engravings and fragments take the same steps and differ in the ItemType lookups and the
// fragment mark. No frame is set, so backgroundShift() returns 0 for them.
void engraving(IconPieces& pieces, int32_t itemId, int32_t poolId, bool fragment)
{
    std::string grade = fragment ? ItemType::getTaBenSuiPianAptById(itemId) : ItemType::getTaBenAptById(itemId);
    std::string code = fragment ? ItemType::getTaBenSuiPianTypeById(itemId) : ItemType::getTaBenTypeById(itemId);
    int32_t skillId = fragment ? ItemType::getTaBenSuiPianSkillIdById(itemId) : ItemType::getTaBenSkillIdById(itemId);
    // A grade that maps to 0 leaves the icon without a background. addItemIcon() then leaves out
    // the keying mask and the attribute mark as well, since it places both against the background.
    if (int32_t number = IconKinds::gradeOfLetter(grade))
        pieces.background = iconImage("head_" + std::to_string(number), false);
    pieces.picture = picture<lumo::common::image::RISkillSmallIcon>(skillId, poolId);
    pieces.pictureLayer = common::layerScrollController::LayerElementBase::getSkillIconLayerIconNameById(itemId);
    pieces.keyingMask = iconImage("keying_mask", false);
    pieces.attributeMark = iconImage(IconKinds::attributeMark(code), false);
    if (fragment)
        pieces.fragmentMark = iconImage("mask_suipian", false);
}

// How far the background stands right of or below its given place: none where it leaves the icon
// offset's margin round the frame; where it is only as large as the frame, far enough to lie
// centred under it, as the offset would hang the frame over its lower right edge. The frame and the
// picture keep their place, which callers lay captions from; a background smaller than its frame
// (a crew member's) keeps its own.
double backgroundShift(Image* background, Image* frame, double (DisplayObject::*side)(), int32_t offset)
{
    // Without one of the two images there is nothing to centre, so the background stays at its
    // given place.
    if (!background || !frame)
        return 0;
    // `side` is DisplayObject's width or height getter, so one function serves both axes. With an
    // offset of 10 and a frame of 90, a background of 120 has 15 to spare and shifts 0, one of 100
    // has 5 to spare and shifts 5, one of 90 has none and shifts the full 10, and one of 80 comes
    // out negative and shifts 0.
    const double spare = ((background->*side)() - (frame->*side)()) * 0.5;
    return spare < 0 ? 0 : offset - std::min<double>(offset, spare);
}

// Nothing when the kind needs a record the tables lack.
std::optional<IconPieces> piecesOf(int32_t itemId, int32_t poolId, int32_t kind)
{
    using common::layerScrollController::LayerElementBase;
    IconPieces pieces;
    // The layer for cases that choose none of their own: silver, gold, spirits, stones and unknown
    // kinds.
    pieces.pictureLayer = LayerElementBase::getLayerIconNameByIndex(0);
    // Tested before the switch, so the two currency ids get their coin picture even when the
    // caller passes another kind.
    if (itemId == IconKinds::SILVER_ID || itemId == IconKinds::GOLD_ID) {
        plainItem(pieces);
        pieces.picture = iconImage(itemId == IconKinds::SILVER_ID ? "yinbi" : "yuanbao", false);
        return pieces;
    }
    switch (kind) {
    case IconKinds::EQUIPMENT: {
        Value record = DatTool::getDatObj(ItemType::ZhuangBei, Value(itemId));
        // Leaves before an image is made; the empty result is what makes addItemIcon() log the id
        // and return null.
        if (!hasRecord(record))
            return std::nullopt;
        std::string apt = text(record["aptitude"]);
        pieces.background = iconImage("head_" + apt, true);
        // The frame's last number follows the parity of the id: with aptitude 3, item 1004 gets
        // "equip_3_1" and item 1005 gets "equip_3_2".
        pieces.frame = layout::image(GameUI::atlas_equip, "equip_" + apt + "_" + std::to_string(itemId % 2 + 1), true);
        pieces.picture = picture<lumo::common::image::RIItemSmallIcon>(itemId, poolId);
        pieces.pictureLayer = LayerElementBase::getEquipIconLayerIconNameById(itemId);
        break;
    }
    case IconKinds::SKILL: {
        Value record = DatTool::getDatObj(ItemType::Skill, Value(itemId));
        if (!hasRecord(record))
            return std::nullopt;
        // A skill has a background but no frame; its picture still goes to the place a frame would
        // have.
        pieces.background = iconImage("head_" + text(record["aptitude"]), true);
        pieces.picture = picture<lumo::common::image::RISkillSmallIcon>(itemId, poolId);
        pieces.pictureLayer = LayerElementBase::getSkillIconLayerIconNameById(itemId);
        break;
    }
    case IconKinds::ROLE:
    case IconKinds::SOUL: {
        // For a soul, itemId is the id of the fragment and has to be turned into the role's id
        // before the record can be found. For a role it is the role's id already.
        int32_t roleId = kind == IconKinds::SOUL ? ItemType::getSouldByFragment(itemId) : itemId;
        Value record = roleRecord(roleId);
        if (!hasRecord(record))
            return std::nullopt;
        crewMember(pieces, record, poolId);
        if (kind == IconKinds::SOUL) {
            pieces.pictureLayer = LayerElementBase::getFaceLayerIconNameById(roleId);
            pieces.soulMark = iconImage("icon_soul", true);
        } else {
            pieces.pictureLayer = LayerElementBase::getFaceLayerIconNameById(record["face"].toInt32());
        }
        break;
    }
    // A bare picture without background or frame, so the row's icon width and height are not
    // updated by it.
    case IconKinds::FACE:
        pieces.picture = picture<lumo::common::image::RIFaceIcon>(itemId, poolId);
        pieces.pictureLayer = LayerElementBase::getFaceLayerIconNameById(itemId);
        break;
    case IconKinds::OTHER:
        plainItem(pieces);
        pieces.picture = picture<lumo::common::image::RIItemSmallIcon>(itemId, poolId);
        pieces.pictureLayer = LayerElementBase::getFaceLayerIconNameById(itemId);
        break;
    case IconKinds::GIFT_PACK:
        plainItem(pieces);
        pieces.picture = iconImage("icon_libao", true);
        pieces.pictureLayer = LayerElementBase::getFaceLayerIconNameById(itemId);
        break;
    case IconKinds::EQUIPMENT_FRAGMENT: {
        // The fragment is drawn with the picture of the equipment it belongs to, so both the
        // picture and its layer use the translated id.
        int32_t equipmentId = ItemType::getEquipIdByFragment(itemId);
        plainItem(pieces);
        pieces.picture = picture<lumo::common::image::RIItemSmallIcon>(equipmentId, poolId);
        pieces.pictureLayer = LayerElementBase::getFaceLayerIconNameById(equipmentId);
        // Unlike whole equipment, a fragment whose equipment has no record still gets its icon; it
        // just lacks the fragment mark.
        if (hasRecord(DatTool::getDatObj(ItemType::ZhuangBei, Value(equipmentId))))
            pieces.fragmentMark = iconImage("mask_suipian", true);
        break;
    }
    case IconKinds::SPIRIT: {
        // The cell serves as the whole picture, so neither background nor frame is set here. Its
        // seal display and count are switched off before it is handed on.
        auto cell = runtime::make<displays::rendao::RenDaoCell>(itemId, poolId, false, false);
        cell->setFengYin(false);
        cell->setShowCount(false);
        pieces.picture = cell;
        break;
    }
    case IconKinds::STONE:
        plainItem(pieces);
        pieces.picture = picture<lumo::common::image::RIStoneIcon>(itemId, poolId);
        break;
    case IconKinds::ENGRAVING:
    case IconKinds::ENGRAVING_FRAGMENT:
        engraving(pieces, itemId, poolId, kind == IconKinds::ENGRAVING_FRAGMENT);
        break;
    // An unknown kind yields empty pieces, not a missing record: addItemIcon() adds nothing and
    // returns null without logging.
    default:
        break;
    }
    return pieces;
}

}

const std::vector<std::string>& VQLayerElementRender::getLayerNames()
{
    // Filled on the first call and returned as it is afterwards; without the test each call would
    // append the names again. The order is the stacking order, 4 fixed layers, 10 picture layers
    // and the text on top, so a name moved here changes what covers what.
    if (_vecLayerNames.empty()) {
        _vecLayerNames = { LAYER_BG, LAYER_ATLAS, LAYER_ITEM_BG, LAYER_GAME_ICON };
        for (int32_t i = 0; i < 10; ++i)
            _vecLayerNames.push_back(getLayerIconNameByIndex(i));
        _vecLayerNames.push_back(LAYER_TEXT);
    }
    return _vecLayerNames;
}

void VQLayerElementRender::setLayerScrollContainer(const Ref<common::layerScrollController::LayerScrollContainer>& value)
{
    LayerElementBase::setLayerScrollContainer(value);
    // A drag of the list beneath is no tap of the row.
    _tap.dropOnScrollOf(value.get());
}

void VQLayerElementRender::qeTouchEventHandle(engine::events::TouchEvent& event)
{
    // The tracker gets each event together with whether the touch lies on the object that listens,
    // and decides from the sequence when a tap is complete.
    if (_tap.track(event, TapTracker::touchOnCurrentTarget(event)))
        onTouch(event);
}

// Empty, so a row that doesn't override it ignores taps.
void VQLayerElementRender::onTouch(engine::events::TouchEvent&)
{
}

// The pieces are placed in a fixed order, because the keying mask and the attribute mark are
// measured against the background once it has been scaled and positioned.
Ref<DisplayObject> VQLayerElementRender::addItemIcon(int32_t itemId, int32_t poolId, int32_t kind, int32_t x, int32_t y)
{
    std::optional<IconPieces> found = piecesOf(itemId, poolId, kind);
    if (!found) {
        runtime::trace("VQLayerElementRender: no record for the icon of item " + std::to_string(itemId) + " (kind " +
            std::to_string(kind) + ")");
        return nullptr;
    }
    IconPieces& pieces = *found;
    const double s = Constants::uiScale();
    const double frameX = x + Constants::icon_offsetX;
    const double frameY = y + Constants::icon_offsetY;
    auto& background = pieces.background;
    if (background) {
        // The shift is worked out before setScale() is called on either image. Scaling the
        // background first would compare a scaled size with an unscaled one.
        background->setMx(x + backgroundShift(background.get(), pieces.frame.get(), &DisplayObject::width, Constants::icon_offsetX));
        background->setMy(y + backgroundShift(background.get(), pieces.frame.get(), &DisplayObject::height, Constants::icon_offsetY));
        background->setScale(s);
        addChildToLayer(background, LAYER_GAME_ICON);
        // Read after scaling, so these are the displayed sizes. An icon without a background
        // leaves the previous values, which are NaN until a first background is added.
        _iconHeight = background->height();
        _iconWidth = background->width();
    }
    if (pieces.frame) {
        pieces.frame->setMx(frameX);
        pieces.frame->setMy(frameY);
        pieces.frame->setScale(s);
        addChildToLayer(pieces.frame, LAYER_ITEM_BG);
    }
    // Uses the frame's position even for kinds without a frame, so pictures line up across the
    // kinds.
    if (pieces.picture) {
        pieces.picture->setMx(frameX);
        pieces.picture->setMy(frameY);
        pieces.picture->setScale(s);
        addChildToLayer(pieces.picture, pieces.pictureLayer);
    }
    if (pieces.keyingMask && background) {
        pieces.keyingMask->setScale(s);
        // Centred on the background: one at x 20 that is 100 wide puts a mask 80 wide at x 30.
        pieces.keyingMask->setX(background->x() + (background->width() - pieces.keyingMask->width()) * 0.5);
        pieces.keyingMask->setY(background->y() + (background->height() - pieces.keyingMask->height()) * 0.5);
        addChildToLayer(pieces.keyingMask, pieces.pictureLayer);
    }
    if (pieces.attributeMark && background) {
        pieces.attributeMark->setScale(s);
        pieces.attributeMark->setY(background->y());
        // Flush with the background's top right corner: with the background at x 20 and 100 wide,
        // a mark 30 wide starts at x 90.
        pieces.attributeMark->setX(background->x() + background->width() - pieces.attributeMark->width());
        addChildToLayer(pieces.attributeMark, pieces.pictureLayer);
    }
    // Placed like the frame and not measured from the background, so it is shown even when there
    // is none.
    if (pieces.fragmentMark) {
        pieces.fragmentMark->setScale(s);
        pieces.fragmentMark->setMx(frameX);
        pieces.fragmentMark->setMy(frameY);
        addChildToLayer(pieces.fragmentMark, pieces.pictureLayer);
    }
    if (pieces.soulMark) {
        // Drawn at 0.7 of the interface scale, 1.4 at scale 2. Its vertical place is a fixed 10
        // below y and doesn't follow icon_offsetY.
        pieces.soulMark->setScale(s * 0.7);
        pieces.soulMark->setMx(frameX);
        pieces.soulMark->setMy(y + 10);
        addChildToLayer(pieces.soulMark, pieces.pictureLayer);
    }
    return pieces.picture;
}

Ref<engine::text::TextField> VQLayerElementRender::addTextField(const std::string& text, double x, double y,
    const Value& format)
{
    // Returns a pointer so that a missing key can be told from a given zero: a "width" of 0 is
    // used as 0, and only an absent key falls back to 150. A format that is no object gives null
    // for each key, so all defaults apply.
    auto own = [&](const char* key) -> const Value* {
        return format.isObject() && format.has(key) ? &format[key] : nullptr;
    };
    const Value* width = own("width");
    const Value* height = own("height");
    const Value* size = own("size");
    const Value* color = own("color");
    const Value* vAlign = own("vAlign");
    const Value* hAlign = own("hAlign");
    const Value* bold = own("bold");
    const Value* fontName = own("fontName");
    auto field = runtime::make<engine::text::TextField>(width ? width->toInt32() : 150, height ? height->toInt32() : 40,
        text, "Verdana");
    // The default of 5 goes through getFontDPI() like a given size, so neither is the final font
    // size.
    field->setFontSize(VQUtil::getFontDPI(size ? size->toInt32() : 5));
    // The ECMAScript conversion wraps modulo 2^32, so a colour of -1 becomes 0xFFFFFFFF.
    field->setColor(color ? runtime::ecma::toUint32(color->toNumber()) : 0xFFFFFF);
    field->setHAlign(hAlign ? hAlign->toString() : "left");
    field->setVAlign(vAlign ? vAlign->toString() : "top");
    field->setX(x);
    field->setY(y);
    if (bold && bold->toBoolean())
        field->setBold(true);
    if (fontName)
        field->setFontName(fontName->toString());
    addChildToLayer(field, LAYER_TEXT);
    return field;
}

Ref<engine::text::TextField> VQLayerElementRender::addIconLabel(const std::string& iconName, const std::string& text,
    double x, double y, const Value& format, const Ref<TextureAtlas>& atlas, double scale)
{
    // The icon goes first, because the text's position and default height come from its measured
    // place and size.
    auto icon = addImageXYFromAtlas(atlas ? atlas : GameUI::atlas_icon, iconName, x, y, scale);
    // Has to happen before addTextField() reads the format. The height is written into the
    // caller's format, which has a "height" of its own from then on. A format that is no object is
    // left alone, and the field gets the default height of 40.
    if (format.isObject() && !format.has("height"))
        format.set("height", Value(icon->height()));
    const double s = Constants::uiScale();
    // An icon at x 20 and 40 wide puts the text at x 70 when the scale is 2. Vertically the sum
    // centres a line of NORMAL() height; a format with another font size isn't taken into account.
    return addTextField(text, icon->x() + icon->width() + 5 * s,
        icon->y() + (icon->height() - fonts::FontSize::NORMAL()) * 0.5, format);
}

namespace {

Ref<Image> atlasImage(const Ref<TextureAtlas>& atlas, const std::string& name)
{
    // Fails with the image's name in the message, before a null atlas is dereferenced.
    if (!atlas)
        throw runtime::ArgumentError("VQLayerElementRender: no atlas for the image " + name);
    auto result = runtime::make<Image>(atlas->getTexture(name));
    // Images made here take no touches themselves; a row that wants taps on one has to turn this
    // on again.
    result->setTouchable(false);
    return result;
}

// An atlas picture put by its middle (`byMiddle`) or by its corner, and scaled; a zero or a
// scale of one leaves the picture's own.
Ref<Image> placedImage(const Ref<TextureAtlas>& atlas, const std::string& name, bool byMiddle, double x, double y, double scale)
{
    // The setters are called only for values that differ from the defaults, so 0 can't be used to
    // move an image to 0 explicitly; it simply stays where a new image stands.
    auto result = atlasImage(atlas, name);
    if (x != 0)
        byMiddle ? result->setMx(x) : result->setX(x);
    if (y != 0)
        byMiddle ? result->setMy(y) : result->setY(y);
    if (scale != 1)
        result->setScale(scale);
    return result;
}

}

Ref<Image> VQLayerElementRender::addImageMXY(const std::string& name, double mx, double my, double scale)
{
    // Reads the row's public `atlas`, which has to be set beforehand, or atlasImage() throws. The
    // image goes into LAYER_ATLAS whichever atlas that is.
    auto result = placedImage(atlas, name, true, mx, my, scale);
    addChildToLayer(result, LAYER_ATLAS);
    return result;
}

Ref<Image> VQLayerElementRender::addImageMXYFromAtlas(const Ref<TextureAtlas>& from, const std::string& name, double mx,
    double my, double scale)
{
    auto result = placedImage(from, name, true, mx, my, scale);
    // Compares the atlas objects themselves, so the layer depends on being given the very atlas
    // held in GameUI::atlas_icon.
    addChildToLayer(result, from == GameUI::atlas_icon ? LAYER_GAME_ICON : LAYER_ATLAS);
    return result;
}

Ref<Image> VQLayerElementRender::addImageXYFromAtlas(const Ref<TextureAtlas>& from, const std::string& name, double x,
    double y, double scale)
{
    auto result = placedImage(from, name, false, x, y, scale);
    addChildToLayer(result, from == GameUI::atlas_icon ? LAYER_GAME_ICON : LAYER_ATLAS);
    return result;
}

int32_t VQLayerElementRender::getIconType(int32_t itemId)
{
    return IconKinds::kindOfItem(itemId);
}

}
