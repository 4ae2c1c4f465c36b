/*
 * Checks how a list row puts icons, text and images into named layers, and how it tells a tap from
 * a drag. Most tests never show the row: pieces() walks the layers from bottom to top and turns
 * each piece into a short string, so a whole icon can be compared with a list of strings. The
 * fixture's icon() builds a fresh row per call and keeps both the row and the returned picture for
 * closer checks of position and scale. The last test puts rows into a real scrolling list and
 * sends touches through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Errors.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/Listener.h"
#include "support/PageTest.h"
#include "toolkit/core/PropertyProxy.h"

using lumo::common::Constants;
using lumo::ui::GameUI;
using lumo::ui::common::layerScrollController::LayerScrollContainer;
using lumo::ui::components::VQLayerElementRender;
using runtime::Ref;
using runtime::Value;

namespace {

// The texture name of an image of one of the shell's icon atlases.
std::string textureName(engine::display::Image& image)
{
    auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(image.texture());
    if (!sub)
        return "?";
    // An image holds its texture but not the name, so the name is found by search. The first match
    // wins, in the order of the atlases listed here; a texture found in none of them gives "?".
    for (auto* atlas : { &GameUI::atlas_icon, &GameUI::atlas_head, &GameUI::atlas_equip }) {
        for (const std::string& name : (*atlas)->getNames()) {
            auto candidate = std::dynamic_pointer_cast<engine::textures::SubTexture>((*atlas)->getTexture(name));
            // Compared by parent texture and clipping rather than by pointer, so a match does not
            // depend on getTexture returning the same object twice.
            if (candidate && candidate->parent() == sub->parent() && candidate->clipping().equals(sub->clipping()))
                return name;
        }
    }
    return "?";
}

std::string describe(engine::display::DisplayObject& piece)
{
    // The class name is expected to contain "::", and what follows the first one is kept, giving
    // for example "RIFaceIcon(1001)". Such a picture is returned without the "~" mark even when it
    // is untouchable, since the mark is added in the image branch below.
    if (auto* picture = dynamic_cast<lumo::common::image::ResTextureImageBase*>(&piece))
        return picture->className().substr(picture->className().find("::") + 2) + "(" + std::to_string(picture->id()) + ")";
    if (dynamic_cast<lumo::ui::displays::rendao::RenDaoCell*>(&piece))
        return "RenDaoCell";
    if (auto* image = dynamic_cast<engine::display::Image*>(&piece))
        return textureName(*image) + (image->touchable() ? "" : "~");
    return piece.className();
}

// "layer:piece" for every piece, bottom layer first; "~" marks an untouchable image.
std::vector<std::string> pieces(VQLayerElementRender& row)
{
    std::vector<std::string> out;
    // A layer without pieces adds no entry, so an empty result means that nothing was put into the
    // row at all.
    for (const std::string& layer : row.getLayerNames()) {
        for (auto& piece : *row.getChildrenByName(layer))
            out.push_back(layer + ":" + describe(*piece));
    }
    return out;
}

class TappableRow : public VQLayerElementRender {
public:
    using VQLayerElementRender::VQLayerElementRender;
    // Replaces the base method without calling it, so the background is all the row contains. Its
    // height becomes the row's render height, which the drag test uses to stack rows and aim
    // touches.
    void initUI() override
    {
        ++built;
        bg = addImageXYFromAtlas(GameUI::atlas_icon, "head_5", 0, 0, 2);
        // Images taken from an atlas start untouchable, so without this line the listener below
        // would get no touches.
        bg->setTouchable(true);
        bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TappableRow::qeTouchEventHandle));
        _renderHeight = bg->height();
    }
    void onTouch(engine::events::TouchEvent&) override { ++taps; }

    Ref<engine::display::Image> bg;
    int built = 0;
    int taps = 0;
};

}

class LayerListRow : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The pool id is passed to addItemIcon by icon(), so it has to exist before the first icon
        // is made.
        poolId = lumo::common::image::ResTexturePool::getInstance().addOnePool();
    }
    // Each call starts with an empty row, so pieces of an earlier case cannot mix in. last keeps
    // the row alive after the return, and picture is overwritten even when addItemIcon gives null,
    // so no stale value survives.
    std::vector<std::string> icon(int32_t id, int32_t kind)
    {
        auto row = VQLayerElementRender::create<VQLayerElementRender>();
        picture = row->addItemIcon(id, poolId, kind);
        last = row;
        return pieces(*row);
    }
    // The expected layer names are worked out by the row's own functions. The tables therefore
    // check which id decides the layer, not how an id is turned into a name.
    std::string face(int32_t id) { return VQLayerElementRender::getFaceLayerIconNameById(id); }
    std::string skill(int32_t id) { return VQLayerElementRender::getSkillIconLayerIconNameById(id); }

    int32_t poolId = 0;
    Ref<engine::display::DisplayObject> picture;
    Ref<VQLayerElementRender> last;
};

TEST_F(LayerListRow, FifteenLayersBottomToTop)
{
    auto row = VQLayerElementRender::create<VQLayerElementRender>(Value("data"));
    // Four fixed layers, ten numbered ones and the text layer on top make fifteen.
    std::vector<std::string> expected { "layerBg", "layerAtlas", "layerItemBg", "gameIcon" };
    for (int i = 0; i < 10; ++i)
        expected.push_back("layerRI_" + std::to_string(i));
    expected.push_back("layerText");
    EXPECT_EQ(row->getLayerNames(), expected);
    EXPECT_EQ(row->data().toString(), "data");
    // The icon height is NaN until an icon has been added. NaN is unequal even to itself, so it
    // needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(row->iconHeight()));
    EXPECT_EQ(row->touchPointID(), -1);
}

TEST_F(LayerListRow, ItemKindsGiveTheirPiecesAndLayers)
{
    // The id shown can differ from the id passed. Kind 2 turns 10010001 into face 1001, as
    // dividing by 10000 would. Kind 10 takes its layer from 10010001 for 11010001, which is
    // 1000000 less, and kind 11 shows 22010001 for 13010001, which is 9000000 more. Ids -1 and -2
    // give atlas images instead of pooled pictures. Kind 14 adds a frame and marks for 28010005
    // but not for 28010006, and kinds 7 and 16 give nothing.
    struct Case {
        int32_t id;
        int32_t kind;
        std::vector<std::string> pieces;
    } cases[] = {
        { -2, 4, { "layerItemBg:icon_item", "gameIcon:head_5", "layerRI_0:yinbi~" } },
        { -1, 0, { "layerItemBg:icon_item", "gameIcon:head_5", "layerRI_0:yuanbao~" } },
        { 22010002, 0, { "layerItemBg:equip_1_1", "gameIcon:head_1", skill(22010002) + ":RIItemSmallIcon(22010002)" } },
        { 22010001, 0, { "layerItemBg:equip_1_2", "gameIcon:head_1", skill(22010001) + ":RIItemSmallIcon(22010001)" } },
        { 21010002, 1, { "gameIcon:head_2", skill(21010002) + ":RISkillSmallIcon(21010002)" } },
        { 10010001, 2, { "layerItemBg:role_head_1_11", "gameIcon:head_1", face(1001) + ":RIFaceIcon(1001)" } },
        { 11010001, 10,
            { "layerItemBg:role_head_1_11", "gameIcon:head_1", face(10010001) + ":RIFaceIcon(1001)",
                face(10010001) + ":icon_soul" } },
        { 1001, 3, { face(1001) + ":RIFaceIcon(1001)" } },
        { 24010001, 4, { "layerItemBg:icon_item", "gameIcon:head_5", face(24010001) + ":RIItemSmallIcon(24010001)" } },
        { 23010001, 5, { "layerItemBg:icon_item", "gameIcon:head_5", face(23010001) + ":icon_libao" } },
        { 13010001, 11,
            { "layerItemBg:icon_item", "gameIcon:head_5", face(22010001) + ":RIItemSmallIcon(22010001)",
                face(22010001) + ":mask_suipian" } },
        { 26010001, 12, { "layerRI_0:RenDaoCell" } },
        { 27010001, 13, { "layerItemBg:icon_item", "gameIcon:head_5", "layerRI_0:RIStoneIcon(27010001)" } },
        { 28010005, 14,
            { "gameIcon:head_2~", skill(28010005) + ":RISkillSmallIcon(21010002)", skill(28010005) + ":keying_mask~",
                skill(28010005) + ":keying_hp_icon~" } },
        { 28010006, 14, { skill(28010006) + ":RISkillSmallIcon(21010003)" } },
        { 14010005, 15,
            { "gameIcon:head_2~", skill(14010005) + ":RISkillSmallIcon(21010002)", skill(14010005) + ":keying_mask~",
                skill(14010005) + ":keying_hp_icon~", skill(14010005) + ":mask_suipian~" } },
        { 24010001, 7, {} },
        { 24010001, 16, {} },
    };
    // The id and kind are printed because the failing line is the same for each case.
    for (const Case& c : cases)
        EXPECT_EQ(icon(c.id, c.kind), c.pieces) << c.id << " kind " << c.kind;
}

TEST_F(LayerListRow, PiecesArePlacedFromTheIconsOrigin)
{
    const double s = Constants::uiScale();
    icon(28010005, 14);
    auto& gameIcon = *last->getChildrenByName("gameIcon");
    auto& marks = *last->getChildrenByName(skill(28010005));
    auto bg = gameIcon[0];
    // With no position given, the background is placed at 35, 25. The picture takes the same point
    // moved by the icon offsets, while the icon's size is that of the background alone.
    EXPECT_DOUBLE_EQ(bg->mx(), 35);
    EXPECT_DOUBLE_EQ(bg->my(), 25);
    EXPECT_DOUBLE_EQ(bg->scaleX(), s);
    EXPECT_DOUBLE_EQ(last->iconWidth(), bg->width());
    EXPECT_DOUBLE_EQ(last->iconHeight(), bg->height());
    EXPECT_DOUBLE_EQ(marks[0]->mx(), 35 + Constants::icon_offsetX);
    EXPECT_DOUBLE_EQ(marks[0]->my(), 25 + Constants::icon_offsetY);
    // The layer keeps the order of adding: the picture first, then the mask, then the corner mark.
    // The picture is also what addItemIcon returned.
    EXPECT_EQ(picture, marks[0]);
    auto mask = marks[1];
    // Half of the size difference on each side centres the mask. The corner mark instead lines up
    // with the right and top edges of the background.
    EXPECT_DOUBLE_EQ(mask->x(), bg->x() + (bg->width() - mask->width()) * 0.5);
    EXPECT_DOUBLE_EQ(mask->y(), bg->y() + (bg->height() - mask->height()) * 0.5);
    auto mark = marks[2];
    EXPECT_DOUBLE_EQ(mark->x(), bg->x() + bg->width() - mark->width());
    EXPECT_DOUBLE_EQ(mark->y(), bg->y());

    icon(11010001, 10);
    auto soul = last->getChildrenByName(face(10010001))->back();
    // This mark is drawn at 0.7 of the UI scale, and its vertical offset is a plain 10 rather than
    // icon_offsetY.
    EXPECT_DOUBLE_EQ(soul->scaleX(), s * 0.7);
    EXPECT_DOUBLE_EQ(soul->mx(), 35 + Constants::icon_offsetX);
    EXPECT_DOUBLE_EQ(soul->my(), 25 + 10);
}

// A player sees the item inside its grade square: the frame and picture centred on the background,
// 5 units in where the background leaves that margin (the equipment frame), the background right
// under them where it is the frame's own size (a plain item), so nothing hangs over its edge.
// Pieces wait in their layers, unparented, until a list shows the row.
static runtime::geom::Rectangle boxOf(engine::display::DisplayObject& piece)
{
    // Uses the piece's own coordinates, so two boxes can be compared when their pieces belong to
    // the same row.
    return { piece.x(), piece.y(), piece.width(), piece.height() };
}

TEST_F(LayerListRow, TheFrameAndPictureStandCentredInTheBackground)
{
    struct Case {
        int32_t id;
        int32_t kind;
        const char* frameLayer;
        std::string pictureLayer;
    } cases[] = {
        { -1, 0, "layerItemBg", "layerRI_0" },
        { -2, 4, "layerItemBg", "layerRI_0" },
        { 22010001, 0, "layerItemBg", skill(22010001) },
        { 13010001, 11, "layerItemBg", face(22010001) },
    };
    for (const Case& c : cases) {
        icon(c.id, c.kind);
        auto bg = boxOf(*last->getChildrenByName("gameIcon")->front());
        auto frame = last->getChildrenByName(c.frameLayer)->front();
        auto box = boxOf(*frame);
        EXPECT_TRUE(bg.containsRect(box)) << c.id << ": frame " << box.toString() << " off " << bg.toString();
        // Equal margins left and right, and below top and bottom, mean centred. The tolerance
        // absorbs floating-point rounding from scaled sizes.
        EXPECT_NEAR(box.x - bg.x, bg.right() - box.right(), 1e-9) << c.id;
        EXPECT_NEAR(box.y - bg.y, bg.bottom() - box.bottom(), 1e-9) << c.id;
        // Callers lay the item's caption from the picture: it keeps the icon offset.
        for (auto& piece : *last->getChildrenByName(c.pictureLayer)) {
            // The loop covers the whole layer, so for 13010001 the fragment mark has to stand on
            // the same point as the picture.
            EXPECT_DOUBLE_EQ(piece->mx(), 35 + Constants::icon_offsetX) << c.id;
            EXPECT_DOUBLE_EQ(piece->my(), 25 + Constants::icon_offsetY) << c.id;
        }
    }
    icon(-1, 0);
    auto yuanbao = boxOf(*last->getChildrenByName("layerRI_0")->front());
    // Exact equality: here the picture fills the background with no margin.
    EXPECT_TRUE(boxOf(*last->getChildrenByName("gameIcon")->front()).equals(yuanbao)) << yuanbao.toString();
}

TEST_F(LayerListRow, AnIconWhoseRecordIsMissingAddsNothing)
{
    // Their pictures would never load: nothing may be asked for.
    engine::utils::StrictMode::setHandler(nullptr);
    // One id for each of four kinds that need a record. The layers must stay empty and the
    // returned picture must be null, so a caller can tell that nothing was added.
    for (auto [id, kind] : { std::pair { 22999998, 0 }, { 21999999, 1 }, { 10999999, 2 }, { 11999999, 10 } }) {
        EXPECT_TRUE(icon(id, kind).empty()) << id;
        EXPECT_EQ(picture, nullptr);
    }
    // A fragment of an equipment without a record shows the picture without the mark.
    EXPECT_EQ(icon(13999998, 11),
        (std::vector<std::string> { "layerItemBg:icon_item", "gameIcon:head_5", face(22999998) + ":RIItemSmallIcon(22999998)" }));
}

TEST_F(LayerListRow, TextFieldsFromFormatObjects)
{
    auto row = VQLayerElementRender::create<VQLayerElementRender>();
    // An empty format object leaves each setting at its default, which the checks below spell out.
    auto plain = row->addTextField("你好", 12, 34, Value::newObject());
    EXPECT_EQ(row->getChildrenByName("layerText")->back(), plain);
    EXPECT_EQ(plain->width(), 150);
    EXPECT_EQ(plain->height(), 40);
    EXPECT_EQ(plain->fontName(), "Verdana");
    EXPECT_EQ(plain->fontSize(), lumo::common::VQUtil::getFontDPI(5));
    EXPECT_EQ(plain->color(), 0xFFFFFFu);
    EXPECT_EQ(plain->hAlign(), "left");
    EXPECT_EQ(plain->vAlign(), "top");
    EXPECT_FALSE(plain->bold());
    EXPECT_EQ(plain->x(), 12);
    EXPECT_EQ(plain->y(), 34);

    Value format = Value::newObject();
    // A fractional width is cut, not rounded: 200.7 gives 200.
    format.set("width", Value(200.7));
    format.set("color", Value(0x442E13));
    format.set("hAlign", Value("center"));
    format.set("bold", Value(true));
    auto styled = row->addTextField("x", 0, 0, format);
    EXPECT_EQ(styled->width(), 200);
    EXPECT_EQ(styled->color(), 0x442E13u);
    EXPECT_EQ(styled->hAlign(), "center");
    EXPECT_TRUE(styled->bold());
}

TEST_F(LayerListRow, AnIconLabelCentresItsTextBesideTheIcon)
{
    const double s = Constants::uiScale();
    auto row = VQLayerElementRender::create<VQLayerElementRender>();
    Value format = Value::newObject();
    auto text = row->addIconLabel("icon_gold", "1200", 10, 20, format);
    auto icon = row->getChildrenByName("gameIcon")->back();
    // The label writes the icon's height into the format object it was given. A caller that reuses
    // one format for several labels carries that height along.
    EXPECT_EQ(format["height"].toNumber(), icon->height());
    EXPECT_DOUBLE_EQ(text->x(), 10 + icon->width() + 5 * s);
    // The text is centred by the normal font size, not by the height of the field. Horizontally it
    // starts 5 scaled units after the icon's right edge.
    EXPECT_DOUBLE_EQ(text->y(), 20 + (icon->height() - lumo::ui::fonts::FontSize::NORMAL()) * 0.5);
    EXPECT_FALSE(icon->touchable());
}

TEST_F(LayerListRow, ImagesGoToTheLayerOfTheirAtlas)
{
    auto row = VQLayerElementRender::create<VQLayerElementRender>();
    // Without an atlas of its own the row cannot look the name up and throws, so atlas has to be
    // set first.
    EXPECT_THROW(row->addImageMXY("head_1"), runtime::ArgumentError);
    row->atlas = GameUI::atlas_icon;
    auto own = row->addImageMXY("head_1", 0, 20, 2);
    EXPECT_EQ(row->getChildrenByName("layerAtlas")->back(), own);
    // The 0 given for x is checked on x() itself, while the 20 given for y comes back from my().
    EXPECT_EQ(own->x(), 0);
    EXPECT_DOUBLE_EQ(own->my(), 20);
    EXPECT_EQ(own->scaleX(), 2);
    // The same atlas and name as above, but passed explicitly, go to gameIcon. The layer thus
    // depends on the method called as well as on the atlas.
    auto shared = row->addImageMXYFromAtlas(GameUI::atlas_icon, "head_1", 3);
    EXPECT_EQ(row->getChildrenByName("gameIcon")->back(), shared);
    auto other = row->addImageXYFromAtlas(GameUI::atlas_head, "head_bg", 4, 0);
    EXPECT_EQ(row->getChildrenByName("layerAtlas")->back(), other);
    EXPECT_EQ(other->x(), 4);
    EXPECT_FALSE(other->touchable());
    // The next lookup is meant to fail, so the strict-mode handler is removed and the thrown error
    // can be checked.
    engine::utils::StrictMode::setHandler(nullptr);
    EXPECT_THROW(row->addImageXYFromAtlas(GameUI::atlas_head, "no_such_texture"), runtime::ArgumentError);
}

TEST_F(LayerListRow, ARowTellsATapFromADragOfItsList)
{
    auto list = runtime::make<LayerScrollContainer>();
    list->setWidth(400);
    list->setHeight(300);
    // With horizontal scrolling off, the drags below can move the list only vertically.
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
    engine->stage()->addChild(list);
    std::vector<Ref<TappableRow>> rows;
    for (int i = 0; i < 6; ++i) {
        auto row = VQLayerElementRender::create<TappableRow>(Value(i));
        row->setY(i * row->renderHeight());
        list->addElement(row);
        rows.push_back(row);
    }
    EXPECT_EQ(rows[0]->built, 1);
    frames(2);
    const double h = rows[0]->renderHeight();
    tap(20, h / 2);
    EXPECT_EQ(rows[0]->taps, 1);
    // Thirty pixels up and down, the list not scrolled (the drag stays within its dead zone).
    touch("began", 20, h * 1.5);
    // The finger moves 3 away and returns to the middle of row 1 before it lifts, which still
    // counts as a tap.
    touch("moved", 20, h * 1.5 + 3);
    touch("ended", 20, h * 1.5);
    EXPECT_EQ(rows[1]->taps, 1);
    // A drag that scrolls the list is no tap, wherever it ends.
    touch("began", 20, 250);
    // From 250 up to 130 the finger travels 120, in steps, so the list sees a drag and not one
    // jump.
    touch("moved", 21, 230);
    touch("moved", 21, 180);
    touch("moved", 21, 130);
    touch("ended", 21, 130);
    frames(5);
    // Proves that the list really moved; otherwise the tap counts below would say nothing about
    // scrolling. Rows 0 and 1 keep their single earlier tap.
    EXPECT_GT(list->verticalScrollPosition(), 0);
    for (auto& row : rows)
        EXPECT_EQ(row->taps, row == rows[0] || row == rows[1] ? 1 : 0);
    // The list is local to this test, so the fixture does not dispose it.
    list->dispose();
}
