/*
 * Lays out a card with two totals and a grid of title badges, and opens an information window for
 * a touched badge. The constructor only stores its arguments; initUI builds the fixed parts,
 * writes the totals and then has createCell make the badges. updateView replaces the stored values
 * and repeats the last two steps once the card is built. The list of live badges is shared:
 * createCell fills it, onTouch searches it and removeCell empties it.
 */
#include "lumo/ui/displays/chenghao/ChengHaoCellRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/chenghao/ChengHaoCell.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::chenghao {

using components::VQIconLabel;
using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace {

constexpr uint32_t kTotalsColour = 0x442E13;
// The column and row sums in kBadge use this, but badgeGap has the same five columns written into
// its 580 and its divisor, so they must change together.
constexpr int32_t kColumns = 5;

std::string goldText(const std::string& shenjia) { return "总身价：        " + shenjia; }
std::string shiqiText(const std::string& zongQiShi) { return "气势：      " + zongQiShi; }

// Width and icon padding are given in unscaled units and multiplied by the interface scale here;
// the font size comes ready from FontSize.
runtime::Ref<engine::display::DisplayObject> totalsLabel(double width, const char* icon, double paddingX)
{
    const double u = Constants::uiScale();
    auto label = runtime::make<VQIconLabel>(width * u, fonts::FontSize::getFontSizeFromPC(5), kTotalsColour, "Verdana");
    label->setIcon(icon, runtime::Value("ICON"));
    label->setIconPaddingX(paddingX * u);
    return label;
}

}

namespace {

// Shares out what is left of the width after a margin of 20 on both sides and five badges of 116.
// With a width of 720 and scale 1 the gap is (720 - 40 - 580) / 5 = 20. Half a gap precedes the
// first column, so badge 7 (column 2, row 1) stands at x 20 + 136 * 2 + 10 = 302 and y 230.
double badgeGap(const Ctx& c) { return (c.W - 40 * c.u - 580 * c.u) / 5; }

}

// A badge of the title at `index`, rows of kColumns across the card.
const ChengHaoCellRender::Row ChengHaoCellRender::kBadge[] = {
    { .name = "badge", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return 20 * c.u + (116 * c.u + badgeGap(c)) * (c.index % kColumns) + badgeGap(c) * 0.5; },
        .y = [](const Ctx& c) { return 110 * c.u + 120 * c.u * (c.index / kColumns); }, .touch = &ChengHaoCellRender::touchEventHandle,
        .make = [](ChengHaoCellRender& card, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The index is the one createCell passes in, so it must lie within the titles; _data
            // is dereferenced without a test.
            return runtime::make<ChengHaoCell>((*card._data)[size_t(c.index)], card._atlas);
        } },
};

const ChengHaoCellRender::Row ChengHaoCellRender::kLayout[] = {
    { .name = "bg", .region = "bg", .scale = components::layout::px(1), .width = fill,
        .height = fillPage(150), .bind = to<&ChengHaoCellRender::_bg> },
    { .name = "bg1", .region = "bg1", .width = fill, .y = 20,
        .bind = to<&ChengHaoCellRender::_bg1> },
    { .name = "title", .region = "title", .x = wholeCentred,
        .y = 5, .bind = to<&ChengHaoCellRender::_title> },
    { .name = "gold", .kind = Kind::Custom, .x = share(0.5, 1, -300),
        .y = below("title", -8),
        .bind = to<&ChengHaoCellRender::_goldLabel>,
        .make = [](ChengHaoCellRender&, const Ctx&) { return totalsLabel(320, "gold", 130); } },
    { .name = "shiqi", .kind = Kind::Custom, .x = share(0.5, 1, 10),
        .y = alignTop("gold"), .bind = to<&ChengHaoCellRender::_shiqiLabel>,
        .make = [](ChengHaoCellRender&, const Ctx&) { return totalsLabel(250, "qishi", 100); } },
};

ChengHaoCellRender::ChengHaoCellRender(std::optional<Titles> data, runtime::Ref<engine::textures::TextureAtlas> atlas,
    std::string shenjia, std::string zongQiShi)
    : VQLayerPageListRender(false)
    , _data(std::move(data))
    , _atlas(std::move(atlas))
    , _shenjia(std::move(shenjia))
    , _zongQiShi(std::move(zongQiShi))
{
}

void ChengHaoCellRender::initUI()
{
    VQLayerPageListRender::initUI();
    // A set _bg means the card was built before and only hidden, so it is shown again rather than
    // built twice.
    if (_bg) {
        setVisible(true);
        return;
    }
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    writeTotals();
    createCell();
}

void ChengHaoCellRender::writeTotals()
{
    if (_goldLabel)
        _goldLabel->setText(goldText(_shenjia));
    if (_shiqiLabel)
        _shiqiLabel->setText(shiqiText(_zongQiShi));
}

// Ignores both arguments; new titles and totals come in through updateView.
void ChengHaoCellRender::setData(const std::string&, const runtime::Value&)
{
    flatten();
}

// The badges run over the whole list: every one of the titles has its place on the card.
void ChengHaoCellRender::createCell()
{
    // The old badges must go first, or a refresh would stack new ones over them.
    removeCell();
    _tmpImgArr.clear();
    if (!_data)
        return;
    for (size_t i = 0; i < _data->size(); ++i) {
        // The table is built once per title, with the title's position as the index that places
        // the badge.
        if (auto badge = std::dynamic_pointer_cast<ChengHaoCell>(components::layout::build(*this, kBadge, { .index = int(i) })["badge"]))
            _tmpImgArr.push_back(badge);
    }
    // Flattened last, when the badges are already on the card.
    flatten();
}

// The totals come in the opposite order to the constructor's, and as both are strings the compiler
// will not catch a swap.
void ChengHaoCellRender::updateView(const Titles& data, const std::string& zongQiShi, const std::string& shenjia)
{
    if (!_data)
        return;
    _data = data;
    _zongQiShi = zongQiShi;
    _shenjia = shenjia;
    writeTotals();
    // Before initUI has run, the new titles are only stored; initUI makes their badges later.
    if (_bg)
        createCell();
}

void ChengHaoCellRender::onTouch(engine::events::TouchEvent& event)
{
    // Records this card's position as the selected role before looking for a badge, so it happens
    // even when none matches.
    if (const auto& data = center(); data && data->roleData)
        data->roleData->selectRolePos = _index;
    for (const auto& badge : _tmpImgArr) {
        if (badge.get() != event.currentTarget())
            continue;
        // The window gets the badge's own record, not a copy, so the time it counts down is
        // written into the card's title too.
        auto window = runtime::make<ChengHaoInfoWindow>(badge->data());
        _chenghaoView = window;
        common::VQPopUpManager::addPopUp(window, true);
        return;
    }
}

void ChengHaoCellRender::removeDisExceptData()
{
    if (!_isCreate)
        return;
    // This class's handles keep their parts, which lets initUI take its short way back.
    setVisible(false);
    VQLayerPageListRender::removeDisExceptData();
}

double ChengHaoCellRender::width()
{
    return Constants::StageWidth();
}

double ChengHaoCellRender::height()
{
    return Constants::MainBoardHeight() - 193 * Constants::uiScale();
}

void ChengHaoCellRender::removeCell()
{
    for (auto& badge : _tmpImgArr) {
        if (badge)
            badge->removeFromParent(true);
    }
    _tmpImgArr.clear();
}

void ChengHaoCellRender::removeAll()
{
    components::layout::drop(_chenghaoView);
    components::layout::drop(_bg);
    components::layout::drop(_bg1);
    components::layout::drop(_title);
    components::layout::drop(_goldLabel);
    components::layout::drop(_shiqiLabel);
    removeCell();
}

void ChengHaoCellRender::dispose()
{
    // The card's own parts and the window it opened go before the base class is disposed.
    removeAll();
    VQLayerPageListRender::dispose();
}

}
