/*
 * Exercises a horizontal paged cell list on a test stage: which cells hold built content as the
 * page changes, how cells are numbered and ordered, when the page callback fires and which touches
 * count as taps. The fixture creates the list off stage, and each test calls show() when it wants
 * it added, so the time before that can be tested too. Cell counts its own builds and taps, and
 * built() reads back which cells are built at that moment. Page callbacks are checked after frames
 * have run, because scrolling and reporting are separate steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/common/CommonReset.h"
#include "lumo/common/Debug.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "runtime/Bind.h"
#include "support/StageTest.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::ui::components::VQLayerPageList;
using lumo::ui::components::VQLayerPageListRender;
using runtime::Ref;

namespace {

class Cell : public VQLayerPageListRender {
public:
    // Page-sized, as the paged lists' cells are.
    Cell() : VQLayerPageListRender(true) { setSize(580, 300); }
    // Counting here rather than in the constructor lets a test tell a rebuild from a cell that
    // simply stayed built. The quad takes the owner's size, which is 580 by 300 in the fixture's
    // list.
    void initUI() override
    {
        VQLayerPageListRender::initUI();
        ++builds;
        content = runtime::make<engine::display::Quad>(ownerWidth(), ownerHeight());
        addChild(content);
    }
    // The quad goes first and the base call comes last, because stripping ends with isCreate()
    // false and the guard would then skip the quad. Clearing the reference lets a test recognise a
    // stripped cell by its null content.
    void removeDisExceptData() override
    {
        if (isCreate() && content) {
            content->removeFromParent(true);
            content = nullptr;
        }
        VQLayerPageListRender::removeDisExceptData();
    }
    void onTouch(engine::events::TouchEvent&) override { ++taps; }

    Ref<engine::display::Quad> content;
    int builds = 0;
    int taps = 0;
};

}

class LayerListPaged : public testing_support::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // A fatal failure inside the base SetUp does not stop this function, so it has to return
        // by itself. The list then stays null, which is why TearDown tests it before disposing it.
        if (HasFatalFailure())
            return;
        list = runtime::make<VQLayerPageList>("horizontal");
        list->setOnScrollComplete([this](int32_t page) { pages.push_back(page); });
        list->setWidth(580);
        list->setHeight(300);
    }
    void TearDown() override
    {
        // Detached before anything is disposed: the tracing test installs a lambda that refers to
        // its own local vector, and that vector is gone by now.
        lumo::common::Debug::setSink(nullptr);
        // A test may end with the loading indicator still showing, so it is taken down here and
        // cannot cover the stage of the next test.
        lumo::ui::common::Loading::disposeLoading();
        if (list)
            list->dispose();
        StageTest::TearDown();
        lumo::common::resetCommonServices();
    }
    void show() { host.engine->stage()->addChild(list); }
    std::vector<Ref<Cell>> addCells(int n)
    {
        std::vector<Ref<Cell>> out;
        for (int i = 0; i < n; ++i) {
            auto cell = runtime::make<Cell>();
            list->addCell(cell);
            out.push_back(cell);
        }
        return out;
    }
    // The numbers are positions in the vector passed in, not the cells' own index() values.
    static std::vector<int> built(const std::vector<Ref<Cell>>& cells)
    {
        std::vector<int> out;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->isCreate())
                out.push_back(static_cast<int>(i));
        }
        return out;
    }
    // Reads the stored indexes in the order of cells(), so gaps and duplicates in the numbering
    // stay visible.
    std::vector<int32_t> indexes()
    {
        std::vector<int32_t> out;
        for (auto& cell : list->cells())
            out.push_back(cell->index());
        return out;
    }

    Ref<VQLayerPageList> list;
    std::vector<int32_t> pages;
};

TEST_F(LayerListPaged, OnlyTheShownPageAndItsNeighboursAreBuilt)
{
    show();
    auto cells = addCells(6);
    EXPECT_EQ(built(cells), std::vector<int> {}); // arriving on the stage builds nothing
    // Page 0 has no left neighbour, so 0 and 1 are built. Page 5 is the last of six, which leaves
    // 4 and 5, and the cells left behind are stripped.
    list->setQiYuCellInitState(0);
    EXPECT_EQ(built(cells), (std::vector<int> { 0, 1 }));
    list->setQiYuCellInitState(5);
    EXPECT_EQ(built(cells), (std::vector<int> { 4, 5 }));
    EXPECT_EQ(cells[0]->content, nullptr);
    // A negative page counts as page 0.
    list->setQiYuCellInitState(-3);
    EXPECT_EQ(built(cells), (std::vector<int> { 0, 1 }));
    // Built once while built; again after being stripped.
    cells[0]->createUIWidthData();
    // Cell 0 was built for page 0, stripped for page 5 and built again for page -3, which makes
    // two; the explicit call found it built and added none. Cell 3 was never within one page of 0
    // or 5.
    EXPECT_EQ(cells[0]->builds, 2);
    EXPECT_EQ(cells[3]->builds, 0);
    EXPECT_EQ(cells[4]->builds, 1);
}

TEST_F(LayerListPaged, BuildingAndStrippingAreTraced)
{
    std::vector<std::string> lines;
    lumo::common::Debug::setSink([&](std::string_view line, int) { lines.emplace_back(line); });
    show();
    auto cells = addCells(3);
    list->setQiYuCellInitState(2);
    list->setQiYuCellInitState(0);
    // The prefixes read "create" and "remove", followed by the cell's index. Page 2 of three
    // builds 1 and 2. Page 0 needs 0 and 1: cell 1 is kept without a line, 0 is built, and 2 is
    // stripped.
    EXPECT_EQ(lines, (std::vector<std::string> { "创建1", "创建2", "创建0", "移除2" }));
}

TEST_F(LayerListPaged, APageChangeRebuildsAndCallsBackOnce)
{
    show();
    auto cells = addCells(6);
    loop().runFrames(2);
    list->scrollToPageIndex(2);
    // Two pages of 580 make 1160. The position is already there before a frame has run, while the
    // callback is checked after the frames.
    EXPECT_EQ(list->scroll()->horizontalScrollPosition(), 1160);
    loop().runFrames(2);
    EXPECT_EQ(pages, std::vector<int32_t> { 2 });
    EXPECT_EQ(built(cells), (std::vector<int> { 1, 2, 3 }));
    list->scrollToPageIndex(3);
    loop().runFrames(2);
    // Further scroll events on an unchanged page must not report it again.
    list->scroll()->dispatchEventWith(engine::events::Event::SCROLL);
    list->scroll()->dispatchEventWith(engine::events::Event::SCROLL);
    EXPECT_EQ(pages, (std::vector<int32_t> { 2, 3 }));
    EXPECT_EQ(built(cells), (std::vector<int> { 2, 3, 4 }));
}

TEST_F(LayerListPaged, APageBelowTheFirstShowsTheFirst)
{
    show();
    auto cells = addCells(3);
    loop().runFrames(2);
    list->scrollToPageIndex(1);
    loop().runFrames(2);
    for (const int32_t page : { -1, -5 }) {
        list->scrollToPageIndex(page);
        loop().runFrames(2);
        EXPECT_EQ(list->scroll()->horizontalScrollPosition(), 0) << page;
        EXPECT_EQ(list->horizontalPageIndex(), 0) << page;
    }
    // Page -1 moves from 1 to 0 and is reported as 0, not as -1. Page -5 then finds the list
    // already on page 0, so nothing is added.
    EXPECT_EQ(pages, (std::vector<int32_t> { 1, 0 }));
}

TEST_F(LayerListPaged, AddingCellsSetsIndexOwnerAndPageClip)
{
    show();
    auto cells = addCells(4);
    auto& cell = *cells[2];
    EXPECT_EQ(cell.index(), 2);
    EXPECT_EQ(cell.owner(), list->scroll());
    EXPECT_EQ(cell.ownerWidth(), 580);
    EXPECT_EQ(cell.ownerHeight(), 300);
    ASSERT_TRUE(cell.clipRect());
    EXPECT_TRUE(cell.clipRect()->equals(runtime::geom::Rectangle(0, 0, 580, 300)));
    EXPECT_EQ(list->scroll()->getChildIndex(&cell), 2);

    // A cell already in the list and a null cell are both ignored, so the count stays at four.
    list->addCell(cells[1]);
    list->addCell(nullptr);
    EXPECT_EQ(list->cells().size(), 4u);

    auto late = runtime::make<Cell>();
    // A position past the end is cut to the end: with four cells, 10 becomes index 4.
    list->addCellAt(late, 10);
    EXPECT_EQ(late->index(), 4);
    EXPECT_EQ(list->cells().back(), late);
    auto second = runtime::make<Cell>();
    list->addCellAt(second, 1);
    // Inserting at 1 does not renumber the cells behind it, so two cells now carry index 1. The
    // child order in the scroller is what tells them apart.
    EXPECT_EQ(indexes(), (std::vector<int32_t> { 0, 1, 1, 2, 3, 4 }));
    EXPECT_EQ(list->scroll()->getChildIndex(second.get()), 1);
}

TEST_F(LayerListPaged, RemovingAndReorderingCells)
{
    show();
    auto cells = addCells(4);
    auto stranger = runtime::make<Cell>();
    list->removeCell(stranger.get());
    EXPECT_EQ(list->cells().size(), 4u);
    list->removeCell(cells[1].get());
    // Removal leaves a gap in the numbering, and the removed cell is detached but not disposed, so
    // it can still be used.
    EXPECT_EQ(indexes(), (std::vector<int32_t> { 0, 2, 3 }));
    EXPECT_EQ(cells[1]->parent(), nullptr);
    EXPECT_FALSE(cells[1]->isDisposed());

    // -1 means the last place, which is child 2 now that three cells remain.
    list->setCellIndex(cells[0].get(), -1);
    EXPECT_EQ(list->scroll()->getChildIndex(cells[0].get()), 2);
    list->setCellIndex(cells[0].get(), 0);
    EXPECT_EQ(list->scroll()->getChildIndex(cells[0].get()), 0);
    list->setCellIndex(stranger.get(), 0);
    list->setCellIndex(nullptr, 0);
    EXPECT_EQ(indexes(), (std::vector<int32_t> { 0, 2, 3 }));
}

TEST_F(LayerListPaged, CellsAddedBeforeTheListIsBuiltJoinItLater)
{
    auto cells = addCells(2);
    // None of these calls may fail while the list is still off stage, and cells can be built there
    // already.
    list->scrollToPageIndex(1);
    list->childrenFlatten();
    list->setCellIndex(cells[0].get(), 1);
    list->setQiYuCellInitState(0);
    EXPECT_EQ(built(cells), (std::vector<int> { 0, 1 }));
    show();
    ASSERT_TRUE(list->scroll());
    EXPECT_EQ(cells[1]->owner(), list->scroll());
    // The earlier setCellIndex had no lasting effect: the cells join the scroller in the order
    // they were added.
    EXPECT_EQ(list->scroll()->getChildIndex(cells[1].get()), 1);
}

TEST_F(LayerListPaged, DisposeDisposesCellsAndForgetsTheCallback)
{
    show();
    auto cells = addCells(3);
    // Held separately because the list drops its own reference on dispose, and the scroller's
    // parent is still to be checked.
    auto scroll = list->scroll();
    list->dispose();
    for (auto& cell : cells)
        EXPECT_TRUE(cell->isDisposed());
    EXPECT_TRUE(list->cells().empty());
    EXPECT_EQ(list->scroll(), nullptr);
    EXPECT_EQ(scroll->parent(), nullptr);
    // Disposing twice must be harmless; TearDown disposes the list once more after this.
    list->dispose();
}

TEST_F(LayerListPaged, PageCellTapsAreReleasedWithinEightPixels)
{
    show();
    auto cells = addCells(2);
    list->setQiYuCellInitState(0);
    loop().runFrames(2);
    // Released 7 pixels from where it began, the touch is a tap; the next one ends 9 away and is
    // not.
    touch("began", 100, 100);
    touch("moved", 107, 100);
    touch("ended", 107, 100);
    EXPECT_EQ(cells[0]->taps, 1);
    touch("began", 100, 100);
    touch("ended", 109, 100);
    EXPECT_EQ(cells[0]->taps, 1);
    // Beneath the loading indicator no tap arrives.
    lumo::ui::common::Loading::showLoading();
    touch("began", 100, 100);
    touch("ended", 100, 100);
    EXPECT_EQ(cells[0]->taps, 1);
}
// The paged list's horizontal bar is always on; collapsed to no height it must not take the
// touches meant for the cells.
TEST(LayerListHitTest, AChildScaledToNothingCatchesNoTouch)
{
    auto stage = runtime::make<engine::display::Stage>(400, 400);
    auto bar = runtime::make<engine::display::Sprite>();
    auto track = runtime::make<engine::display::Quad>(10, 10);
    bar->addChild(track);
    bar->setY(300);
    // Width and height are set on a 10 by 10 quad, so a height of 0 flattens it while it stays 580
    // wide.
    track->setWidth(580);
    track->setHeight(0);
    stage->addChild(bar);
    EXPECT_EQ(stage->hitTest(runtime::geom::Point(5, 5)), stage.get());
    // The point lies exactly on the flattened track, and the stage behind must get it. With the
    // height back at 10 the track spans 300 to 310 and catches 305.
    EXPECT_EQ(stage->hitTest(runtime::geom::Point(5, 300)), stage.get());
    track->setHeight(10);
    EXPECT_EQ(stage->hitTest(runtime::geom::Point(5, 305)), track.get());
}
