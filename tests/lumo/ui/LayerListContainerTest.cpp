/*
 * Exercises a scroll list that spreads each element's display pieces over layers shared by all
 * elements. The fixture puts a 200 x 100 list on a test stage, and its helpers push rows, scroll
 * and read back the element indexes stored in a layer. Rows must have their position set before
 * they are added, because adding turns piece positions into content coordinates. The tests then
 * check order, numbering, visibility, touchability and parents after adding, moving, removing,
 * scrolling and disposing. The last test uses a bare element without list or stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/CommonReset.h"
#include "lumo/ui/common/layerScrollController/Layer.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/WidgetAtlas.h"
#include "engine/display/ScreenRatios.h"
#include "support/Thrown.h"
#include "runtime/Errors.h"
#include "support/StageTest.h"
#include "toolkit/core/PropertyProxy.h"

using lumo::ui::common::layerScrollController::Layer;
using lumo::ui::common::layerScrollController::LayerElementBase;
using lumo::ui::common::layerScrollController::LayerScrollContainer;
using runtime::Ref;

namespace {

// A row of 200 x 50 with one quad in each of its layers.
class LayerRow : public LayerElementBase {
public:
    // The names are stored before the body runs, so getLayerNames() already gives this row's own
    // names if the base class asks for them during addChildToLayer().
    explicit LayerRow(std::vector<std::string> names) : _names(std::move(names))
    {
        for (auto& name : _names) {
            auto piece = runtime::make<engine::display::Quad>(200, 50);
            pieces.push_back(piece);
            addChildToLayer(piece, name);
        }
        // Matches the quad height, so rows pushed at multiples of 50 touch without overlapping.
        _renderHeight = 50;
    }
    const std::vector<std::string>& getLayerNames() override { return _names; }
    void dispose() override
    {
        // Counted so that tests can tell a row that was merely taken out (0) from one that was
        // disposed (1).
        ++disposed;
        LayerElementBase::dispose();
    }

    // Runs parallel to the names: pieces[i] was handed to the layer named by _names[i].
    std::vector<Ref<engine::display::DisplayObject>> pieces;
    int disposed = 0;

private:
    std::vector<std::string> _names;
};

}

class LayerListContainer : public testing_support::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // A fatal assertion in the base SetUp() only leaves that function, so it has to be checked
        // here before host.engine is used.
        if (HasFatalFailure())
            return;
        list = runtime::make<LayerScrollContainer>();
        // The window is two rows high. At scroll position 0 it covers 0 to 100, so a row at 150
        // lies wholly below it.
        list->setWidth(200);
        list->setHeight(100);
        host.engine->stage()->addChild(list);
    }
    void TearDown() override
    {
        // TearDown() also runs after a SetUp() that failed early, when list is still null. The
        // list is disposed before the base class tears down the stage it sits on.
        if (list)
            list->dispose();
        StageTest::TearDown();
        lumo::common::resetCommonServices();
    }

    // Adds a row at the end of the list and also keeps it in rows. That vector stays in push order
    // and is not changed by removals, so after one its indexes can differ from the list's.
    Ref<LayerRow> push(double y, std::vector<std::string> names = { "bg", "text" })
    {
        auto row = runtime::make<LayerRow>(std::move(names));
        // Must come before addElement(): the row's y is added to its pieces' y when they enter the
        // layers.
        row->setY(y);
        list->addElement(row);
        rows.push_back(row);
        return row;
    }
    // Reads the indexes in the layer's own order, so a single comparison checks both the order of
    // the pieces and their numbering.
    std::vector<int32_t> indexesIn(const std::string& layer)
    {
        std::vector<int32_t> out;
        for (auto& obj : list->getLayer(layer)->objects())
            out.push_back(obj.elementIndex);
        return out;
    }
    // Sets both axes, then runs two frames so that callers look at the list after the scroll has
    // been processed.
    void scrollTo(double vertical, double horizontal = 0)
    {
        list->setVerticalScrollPosition(vertical);
        list->setHorizontalScrollPosition(horizontal);
        loop().runFrames(2);
    }
    void offAxis(const char* policy) { list->scrollerProperties()->setProperty(policy, runtime::Value("off")); }

    Ref<LayerScrollContainer> list;
    std::vector<Ref<LayerRow>> rows;
};

TEST_F(LayerListContainer, TheFirstElementDecidesTheLayersForGood)
{
    push(0, { "bg", "text" });
    auto second = push(50, { "bg", "extra", "text" });
    EXPECT_EQ(list->layerNames(), (std::vector<std::string> { "bg", "text" }));
    EXPECT_EQ(list->numElements(), 2);
    EXPECT_EQ(indexesIn("bg"), (std::vector<int32_t> { 0, 0 + 1 }));
    // The second row has three pieces but the list only two layers, so the middle piece is left
    // without a parent and no layer is created for it.
    EXPECT_EQ(second->pieces[1]->parent(), nullptr); // "extra" has no layer
    // Pieces sit at content coordinates, inside the layers, and the element itself nowhere.
    EXPECT_EQ(second->pieces[0]->y(), 50);
    EXPECT_EQ(second->pieces[0]->parent(), list->getLayer("bg").get());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->layerScrollContainer(), list);
    EXPECT_EQ(list->getLayer("bg")->parent(), list->getLayer("text")->parent());
}

// An element's static pictures are pieces like any other: made relative to the element, shown
// only once handed to a layer and the element is pushed.
TEST_F(LayerListContainer, AnElementsStaticPicturesJoinTheListOnlyThroughALayer)
{
    using engine::display::ScreenRatios;
    // The ratios are static and outlive this test, so the old values are kept here and written
    // back by its last two lines.
    const double ratios[] = { ScreenRatios::RationScreenWidth, ScreenRatios::RationScreenHeight };
    ScreenRatios::RationScreenWidth = 0.5;
    ScreenRatios::RationScreenHeight = 0.25;
    auto atlas = widget_test::colourAtlas({ { "a", 8, 8 } });
    auto row = runtime::make<LayerRow>(std::vector<std::string> { "bg", "text" });
    auto inDesignUnits = row->addStaticImageMXY(atlas, "a", 10, 20, 2, 3);
    auto inPixels = row->addStaticImageXY(atlas, "a", 5, 6, 0.5, 1);
    for (const auto& image : { inDesignUnits, inPixels }) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->parent(), nullptr);
        EXPECT_FALSE(image->touchable());
    }
    // The MXY variant multiplies the position by the screen ratios: 10 * 0.5 = 5 and 20 * 0.25 =
    // 5. The scales 2 and 3 are taken as given, and the XY variant leaves its position alone too.
    EXPECT_DOUBLE_EQ(inDesignUnits->x(), 5);
    EXPECT_DOUBLE_EQ(inDesignUnits->y(), 5);
    EXPECT_DOUBLE_EQ(inDesignUnits->scaleX(), 2);
    EXPECT_DOUBLE_EQ(inDesignUnits->scaleY(), 3);
    EXPECT_DOUBLE_EQ(inPixels->x(), 5);
    EXPECT_DOUBLE_EQ(inPixels->y(), 6);
    EXPECT_DOUBLE_EQ(inPixels->scaleX(), 0.5);

    EXPECT_EQ(testing_support::messageOf<runtime::ArgumentError>([&] { row->addStaticImageXY(atlas, "missing"); }), "Texture cannot be null");
    EXPECT_EQ(testing_support::messageOf<runtime::ArgumentError>([&] { row->addStaticImageMXY(atlas, "missing"); }), "Texture cannot be null");
    EXPECT_THROW(row->addStaticImageMXY(nullptr, "a"), runtime::ArgumentError);
    EXPECT_THROW(row->addStaticImageXY(nullptr, "a"), runtime::ArgumentError);
    // Still only the quad from the row's constructor: creating a picture does not register it with
    // a layer.
    EXPECT_EQ(row->getChildrenByName("bg")->size(), 1u);

    // This only records the picture in the row. It gets a parent when the list takes the row in.
    row->addChildToLayer(inPixels, "bg");
    EXPECT_EQ(inPixels->parent(), nullptr);
    row->setY(100);
    list->addElement(row);
    rows.push_back(row);
    EXPECT_EQ(inPixels->parent(), list->getLayer("bg").get());
    // Row y 100 plus the picture's own y 6.
    EXPECT_DOUBLE_EQ(inPixels->y(), 106);
    EXPECT_EQ(inDesignUnits->parent(), nullptr);
    ScreenRatios::RationScreenWidth = ratios[0];
    ScreenRatios::RationScreenHeight = ratios[1];
}

TEST_F(LayerListContainer, PiecesOutsideTheWindowHideUntilScrolledInto)
{
    // Leaves vertical scrolling alone, so that the vertical position decides what is hidden.
    offAxis("horizontalScrollPolicy");
    for (int i = 0; i < 4; ++i)
        push(i * 50);
    auto visible = [&] {
        std::vector<bool> out;
        for (auto& row : rows)
            out.push_back(row->pieces[0]->scrollVisible());
        return out;
    };
    // Row 2 starts exactly at the window's bottom edge: not beyond it, so shown.
    EXPECT_EQ(visible(), (std::vector<bool> { true, true, true, false }));
    // The window now covers 100 to 200. Row 0 ends at 50 and is hidden, while row 1 ends exactly
    // at 100 and counts as shown, just like a row touching the bottom edge.
    scrollTo(100);
    ASSERT_EQ(list->verticalScrollPosition(), 100);
    EXPECT_EQ(visible(), (std::vector<bool> { false, true, true, true }));
    // The window covers 30 to 130: row 0 still reaches in with its last 20 units, and row 3 at 150
    // is beyond the bottom.
    scrollTo(30);
    EXPECT_EQ(visible(), (std::vector<bool> { true, true, true, false }));
}

// A list scrolled down and given rows again (the oldest taken out, the others placed a row
// higher) shows what is in its window then, not what the window held at the start.
TEST_F(LayerListContainer, PiecesPlacedAfterAScrollAreJudgedWhereTheListStands)
{
    offAxis("horizontalScrollPolicy");
    for (int i = 0; i < 6; ++i)
        push(i * 50);
    // Six rows make 300 units of content, and the window covers 150 to 250. Rows 2 and 5 only
    // touch its edges, at 150 and 250, and are shown.
    scrollTo(150);
    ASSERT_EQ(list->verticalScrollPosition(), 150);
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& row : rows)
            out.push_back(row->pieces[0]->scrollVisible());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool> { false, false, true, true, true, true }));
    // Every row out and back one place higher: row 1 (hidden at 50) comes to 0 and stays
    // hidden, rows 2 to 5 come to 50 .. 200; a new row at 250 is in view.
    for (int32_t i = list->numElements(); i-- > 0;)
        list->removeElementAt(i, false);
    // From here on rows[0] is the former row 1, so each index matches the new place in the list.
    rows.erase(rows.begin());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Entering the list adds the row's y to the piece's y, so the piece goes back to 0 first;
        // otherwise an offset from the earlier stay could be counted twice.
        for (auto& piece : rows[i]->pieces)
            piece->setY(0);
        rows[i]->setY(double(i) * 50);
        list->addElement(rows[i]);
    }
    push(250);
    EXPECT_EQ(shown(), (std::vector<bool> { false, false, true, true, true, true }));
    rows[1]->setY(100);
    for (auto& piece : rows[1]->pieces)
        piece->setY(0);
    // Moved from 50 to 100, the row now ends at 150 and touches the window's top edge. Taking it
    // out and adding it again has it judged at the new place.
    list->removeElementAt(1, false);
    list->addElementAt(rows[1], 1);
    EXPECT_TRUE(rows[1]->pieces[0]->scrollVisible());
}

TEST_F(LayerListContainer, WithBothAxesOnTheHorizontalTestDecides)
{
    for (int i = 0; i < 4; ++i)
        push(i * 50);
    // Before any scroll the row at 150 is hidden, even with both axes on. After scrolling to 20
    // the window ends at 120, so vertically it would still be outside.
    EXPECT_FALSE(rows[3]->pieces[0]->scrollVisible());
    scrollTo(20);
    // Every row overlaps the window horizontally, so every row shows.
    for (auto& row : rows)
        EXPECT_TRUE(row->pieces[0]->scrollVisible());
}

TEST_F(LayerListContainer, AFlattenedLayerShowsEveryPieceAndSkipsTheHiding)
{
    offAxis("horizontalScrollPolicy");
    for (int i = 0; i < 4; ++i)
        push(i * 50);
    list->flattenLayer("bg");
    EXPECT_TRUE(list->getLayer("bg")->scrollFlatten());
    EXPECT_FALSE(list->getLayer("text")->scrollFlatten());
    // The row at 150 was hidden when pushed; flattening shows it at once, without a frame or a
    // scroll.
    EXPECT_TRUE(rows[3]->pieces[0]->scrollVisible());
    scrollTo(100);
    EXPECT_TRUE(rows[0]->pieces[0]->scrollVisible());
    // The same row in the layer that is not flattened: it ends at 50, above the window that starts
    // at 100.
    EXPECT_FALSE(rows[0]->pieces[1]->scrollVisible());
    // The listed layers are left out, so this call flattens "text".
    list->flattenAllLayersExcept({ "bg" });
    EXPECT_TRUE(list->getLayer("text")->scrollFlatten());
    list->getLayer("text")->setScrollFlatten(false);
    EXPECT_FALSE(list->getLayer("text")->isFlattened());
}

TEST_F(LayerListContainer, RemovingAnElementRenumbersTheLaterOnes)
{
    for (int i = 0; i < 3; ++i)
        push(i * 50);
    // Indexes outside 0 to 2 are ignored without an error.
    list->removeElementAt(-1);
    list->removeElementAt(3);
    EXPECT_EQ(list->numElements(), 3);

    list->removeElementAt(0);
    EXPECT_EQ(list->numElements(), 2);
    EXPECT_EQ(indexesIn("bg"), (std::vector<int32_t> { 0, 1 }));
    EXPECT_EQ(indexesIn("text"), (std::vector<int32_t> { 0, 1 }));
    EXPECT_EQ(list->getElementAt(2), nullptr);
    // The list has closed the gap, but rows still holds the removed row at 0, so list index 0 is
    // now rows[1].
    EXPECT_EQ(list->getElementAt(0), rows[1]);
    EXPECT_EQ(list->getElementIndex(rows[0].get()), -1);
    // Taken out, not disposed, and the element is not told.
    EXPECT_EQ(rows[0]->pieces[0]->parent(), nullptr);
    EXPECT_EQ(rows[0]->disposed, 0);

    list->removeElement(rows[2].get(), true);
    EXPECT_EQ(indexesIn("bg"), (std::vector<int32_t> { 0 }));
    EXPECT_EQ(list->getLayer("bg")->numChildren(), 1);
    list->removeAllElements();
    EXPECT_EQ(list->numElements(), 0);
    // Removing every element empties the layers but keeps them, so getLayer() still finds "bg".
    EXPECT_EQ(list->getLayer("bg")->numChildren(), 0);
}

TEST_F(LayerListContainer, RemovalTakesTheElementsOwnPiecesEvenAfterARowMovedOne)
{
    for (int i = 0; i < 3; ++i)
        push(i * 50);
    // A row that took one of its pieces out itself: positions in the layer no longer match.
    rows[0]->pieces[0]->removeFromParent(true);
    list->removeElementAt(0, true);
    auto bg = list->getLayer("bg");
    // Row 0 had nothing left in "bg". Removal by position would have taken the piece of row 1
    // instead.
    ASSERT_EQ(bg->numChildren(), 2);
    EXPECT_EQ(bg->getChildAt(0), rows[1]->pieces[0]);
    EXPECT_EQ(bg->getChildAt(1), rows[2]->pieces[0]);
}

TEST_F(LayerListContainer, InsertingKeepsLayersInElementOrder)
{
    push(0);
    push(100);
    auto middle = runtime::make<LayerRow>(std::vector<std::string> { "bg", "text" });
    middle->setY(50);
    list->addElementAt(middle, 1);
    auto bg = list->getLayer("bg");
    EXPECT_EQ(indexesIn("bg"), (std::vector<int32_t> { 0, 1, 2 }));
    EXPECT_EQ(bg->getChildAt(1), middle->pieces[0]);
    EXPECT_EQ(bg->getChildAt(2), rows[1]->pieces[0]);
    // Moving an element inside keeps its pieces where they are in the content.
    list->addElementAt(middle, 99);
    // Index 99 is past the end, so the row lands in the last place.
    EXPECT_EQ(list->getElementIndex(middle.get()), 2);
    EXPECT_EQ(bg->getChildAt(2), middle->pieces[0]);
    // Would be 100 if the row's y were added again on the move.
    EXPECT_EQ(middle->pieces[0]->y(), 50);
    // A null element or one already inside is not pushed twice.
    list->addElement(nullptr);
    list->addElement(middle);
    EXPECT_EQ(list->numElements(), 3);
}

TEST_F(LayerListContainer, ThePlainChildOperationsAreRefused)
{
    auto quad = runtime::make<engine::display::Quad>(10, 10);
    // Runs a call that should throw and returns the error's message. The fallback text matches
    // none of the expected messages, so a call that goes through fails the comparison.
    auto refused = [](auto call) -> std::string {
        try {
            call();
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.errorID(), 0);
            return error.message();
        }
        return "(no error)";
    };
    EXPECT_EQ(refused([&] { list->addChild(quad); }), "LayerScrollContainer不能调用addChild(),请使用addElement()");
    EXPECT_EQ(refused([&] { list->addChildAt(quad, 0); }), "LayerScrollContainer不能调用addChildAt(),请使用addElementAt()");
    // Layers exist only once a first element has named them, and the next check needs "bg".
    push(0);
    EXPECT_EQ(refused([&] { list->removeChild(list->getLayer("bg").get()); }),
        "LayerScrollContainer不能调用removeChild(),请使用removeElement()");
    EXPECT_EQ(refused([&] { list->removeChildAt(0); }), "LayerScrollContainer不能调用removeChildAt(),请使用removeElementAt()");
    EXPECT_EQ(refused([&] { list->removeChildren(); }), "LayerScrollContainer不能调用removeChildren()");
    EXPECT_EQ(list->layerNames().size(), 2u);
}

TEST_F(LayerListContainer, LayerTouchability)
{
    push(0, { "bg", "btn", "text" });
    // An unknown layer name gives false rather than an error.
    EXPECT_FALSE(list->getLayerTouchable("none"));
    EXPECT_TRUE(list->getLayerTouchable("btn"));
    list->unTouchableAllLayerExcept({ "btn" });
    EXPECT_FALSE(list->getLayerTouchable("bg"));
    EXPECT_TRUE(list->getLayerTouchable("btn"));
    list->unTouchableLayers({ "btn" });
    EXPECT_FALSE(list->getLayerTouchable("btn"));
    // "text" was switched off by the Except call above; switching it on again gives the next call
    // something to change.
    list->setLayerTouchable("text", true);
    list->unTouchableAllLayer();
    EXPECT_FALSE(list->getLayerTouchable("text"));
}

TEST_F(LayerListContainer, AHiddenTextGivesBackItsTextureAndDrawsAgainOnReturn)
{
    offAxis("horizontalScrollPolicy");
    // Four rows give 200 units of content, enough to scroll the 100 high window down to 100.
    for (int i = 0; i < 4; ++i)
        push(i * 50, { "bg" });
    auto text = runtime::make<engine::text::TextField>(150, 40, "第二行", "Verdana", 12);
    auto row = runtime::make<LayerRow>(std::vector<std::string> { "bg" });
    row->addChildToLayer(text, "bg");
    row->setY(50);
    list->addElement(row);
    // Finds the texture of the first Image among the text's children, or null when there is none.
    auto rendered = [&]() -> Ref<engine::textures::Texture> {
        for (int32_t i = 0; i < text->numChildren(); ++i) {
            if (auto image = std::dynamic_pointer_cast<engine::display::Image>(text->getChildAt(i)))
                return image->texture();
        }
        return nullptr;
    };
    loop().runFrames(1);
    auto first = rendered();
    ASSERT_TRUE(first);
    scrollTo(100);
    // The text spans 50 to 90 and so lies fully above the window's top at 100. A 50 high quad in
    // the same row would end at 100 and still be shown.
    EXPECT_FALSE(text->scrollVisible());
    scrollTo(0);
    ASSERT_TRUE(text->scrollVisible());
    loop().runFrames(1);
    auto again = rendered();
    ASSERT_TRUE(again);
    // Holding first keeps the old texture object alive, so the new one cannot get the same address
    // and compare equal by chance.
    EXPECT_NE(again, first); // drawn anew, the old texture given back
}

TEST_F(LayerListContainer, DisposeReleasesLayersPiecesAndElements)
{
    push(0);
    push(50);
    // Fetched beforehand, so that the layer can still be examined after the list has let go of it.
    auto bg = list->getLayer("bg");
    list->dispose();
    // Unlike the removals tested above, disposing the list also disposes the elements still
    // inside, once each.
    EXPECT_EQ(rows[0]->disposed, 1);
    EXPECT_EQ(rows[1]->disposed, 1);
    EXPECT_EQ(rows[0]->layerScrollContainer(), nullptr);
    EXPECT_EQ(rows[0]->pieces[0]->parent(), nullptr);
    EXPECT_EQ(bg->parent(), nullptr);
    EXPECT_EQ(list->numElements(), 0);
    list->dispose(); // twice is harmless
}

TEST(LayerListElement, BaseLayersPiecesAndPictureLayerNames)
{
    auto element = runtime::make<LayerElementBase>();
    EXPECT_EQ(element->getLayerNames(), (std::vector<std::string> { "red", "green", "black", "blue" }));
    for (auto& name : element->getLayerNames())
        EXPECT_TRUE(element->getChildrenByName(name)->empty());
    auto quad = runtime::make<engine::display::Quad>(10, 10);
    element->addChildToLayer(quad, "purple");
    // A name the element does not have is skipped silently and its lookup gives null, whereas a
    // known but unused layer gives an empty list.
    EXPECT_EQ(element->getChildrenByName("purple"), nullptr);
    element->addChildToLayer(quad, "green");
    EXPECT_EQ(element->getChildrenByName("green")->size(), 1u);
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_EQ(LayerElementBase::getFaceLayerIconNameById(123), "layerRI_3");
    EXPECT_EQ(LayerElementBase::getSkillIconLayerIconNameById(7), "layerRI_1");
    EXPECT_EQ(LayerElementBase::getEquipIconLayerIconNameById(7), "layerRI_1");
    // The index goes into the name unchanged, while the three functions above derive the number
    // from an id, such as 3 from 123.
    EXPECT_EQ(LayerElementBase::getLayerIconNameByIndex(9), "layerRI_9");
}
