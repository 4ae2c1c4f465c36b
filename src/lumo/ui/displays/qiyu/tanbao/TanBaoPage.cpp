/*
 * Lays out a ring of squares and plays each dice roll as a chain of effects and tweens. sendRoll
 * locks the buttons and sets _rolling; the reply reaches onRoll, which stores the old and the new
 * square. Die effect, halo, piece steps and prize flight follow, each started by the end of the
 * one before. onPrizeArrived closes the chain and unlocks the page, and endRoll does so for a roll
 * that failed or cannot be shown. A link whose display part is absent passes on or ends the roll,
 * since a broken chain would leave the page locked.
 */
#include "lumo/ui/displays/qiyu/tanbao/TanBaoPage.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Transitions.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "lumo/common/Constants.h"
#include "lumo/game/Eventer.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemInfo.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"

namespace lumo::ui::displays::qiyu::tanbao {

using namespace components::layout::vocabulary;
using components::layout::Row;
using engine::display::DisplayObject;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::Die;
using net::data::huodong::DieGain;
using net::data::huodong::DieRes;
using runtime::Ref;
using runtime::Value;
using skills::effects::EffectFactory;

namespace tanbao_page {

// Length of every tween made by moveEffect: one step of the piece, the halo's move and the prize's
// flight.
constexpr double STEP_SECONDS = 0.5;
// Distance between neighbouring squares in design units, before the UI scale is applied.
constexpr double SQUARE_STEP = 120;
constexpr int32_t MAX_FACE = 6;

// Cuts to a whole number first and then shifts, so 101.7 gives 50 and the result is a whole pixel.
// Negative values round down: -5 gives -3.
double halved(double value) { return double(runtime::ecma::toInt32(value) >> 1); }

Ref<DisplayObject> iconLabel(const char* icon, double width, const Ctx& c)
{
    auto label = runtime::make<components::VQIconLabel>(width * c.u, components::VQIconLabel::DEFAULT_FONT_SIZE, 0xFFFFFE);
    label->setIcon(icon);
    return label;
}

}

using namespace tanbao_page;

// Stands an object on the lower edge of square 9: with that edge at 700 and a height of 60 its y
// is 640. buildBoard must have measured the edge before.
double TanBaoPage::onSquare9(const Ctx& c) { return c.owner<TanBaoPage>()._square9Bottom - c.it().height(); }

// The rows are built in stages and read values left by earlier ones: the tiles need the ring's
// sides, the board's contents the finished ring, and the controls the back button.
struct TanBaoPage::Layout {
    static const Row<TanBaoPage> kPage[];
    static const Row<TanBaoPage> kTile[];
    static const Row<TanBaoPage> kBoard[];
    static const Row<TanBaoPage> kRing[];
    static const Row<TanBaoPage> kControls[];
    static double quitY(const Ctx& c)
    {
        auto& p = c.owner<TanBaoPage>();
        return p._quitBtn ? p._quitBtn->y() : 0;
    }
    // The back button lies inside the board, so the board's own y is added to get its place on the
    // page.
    static double quitPageY(const Ctx& c)
    {
        auto& p = c.owner<TanBaoPage>();
        return p._quitBtn && p._cellContainer ? p._cellContainer->y() + p._quitBtn->y() : 0;
    }
    static std::pair<double, double> tileAt(const Ctx& c)
    {
        auto& p = c.owner<TanBaoPage>();
        return squarePosition(p._tileIndex, p._ringW, p._ringH, c.u);
    }
    static double ring(const Ctx& c, bool width)
    {
        auto& p = c.owner<TanBaoPage>();
        return width ? p._ringW : p._ringH;
    }
};

const Row<TanBaoPage> TanBaoPage::Layout::kPage[] = {
    // Covers the stage, centred on the axis that overflows.
    { .name = "bg", .region = "tanbao_bg",
        .scale = ActivityCell::coverStage,
        .x = wholeCentred, .y = wholeCentred },
    // Centred on the main board once the ring and its contents are in it.
    { .name = "board", .kind = Kind::Sprite, .x = wholeCentred,
        .y = wholeCentredOnPage(), .bind = to<&TanBaoPage::_cellContainer> },
};

// One square of the ring, placed by the sides measured so far.
const Row<TanBaoPage> TanBaoPage::Layout::kTile[] = {
    { .name = "tile", .kind = Kind::Custom, .x = [](const Ctx& c) { return tileAt(c).first; }, .y = [](const Ctx& c) { return tileAt(c).second; },
        .make = [](TanBaoPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<TanBaoItemIcon>(p._tileIndex, p.getAtlas(ATLAS));
        } },
};

// Inside the board, once the ring is laid.
const Row<TanBaoPage> TanBaoPage::Layout::kBoard[] = {
    { .name = "die", .region = "shaizi", .x = 120, .y = 130, .bind = to<&TanBaoPage::_redShaiZi> },
    { .name = "strip", .region = "info_bg", .scale = 0.92, .x = [](const Ctx& c) { return halved(ring(c, true) - c.it().width()); },
        .y = alignTop("die", -4), .below = "die" },
    { .name = "free", .kind = Kind::Text, .text = "0", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 30, .height = 45, .x = rightOf("die"),
        .y = alignTop("die"), .bind = to<&TanBaoPage::_freeShaiZiNumLabel> },
    { .name = "gold", .kind = Kind::Custom, .x = rightOf("free"),
        .y = alignTop("die"), .bind = to<&TanBaoPage::_goldLabel>,
        .make = [](TanBaoPage&, const Ctx& c) { return iconLabel("gold", 250, c); } },
    { .name = "silver", .kind = Kind::Custom, .x = rightOf("gold", 5),
        .y = alignTop("die"), .bind = to<&TanBaoPage::_silverLabel>,
        .make = [](TanBaoPage&, const Ctx& c) { return iconLabel("silver", 250, c); } },
    // Their bottoms on the bottom of square 9.
    { .name = "quit", .kind = Kind::Button, .region = "btn_quit_click", .down = "btn_quit_clicked", .x = 120,
        .y = &TanBaoPage::onSquare9, .tap = &TanBaoPage::onQuit,
        .bind = to<&TanBaoPage::_quitBtn> },
    { .name = "ten", .kind = Kind::Button, .region = "btn_xun10_click", .down = "btn_xun10_clicked",
        .x = rightOf("quit", 10),
        .y = &TanBaoPage::onSquare9, .tap = &TanBaoPage::onRollTen,
        .bind = to<&TanBaoPage::_xunShiCiBtn> },
    { .name = "gains", .kind = Kind::Button, .region = "btn_debao_click", .down = "btn_debao_clicked",
        .x = rightOf("ten", 6),
        .y = &TanBaoPage::onSquare9, .tap = &TanBaoPage::onGains,
        .bind = to<&TanBaoPage::_deBaoBtn> },
};

// The piece, the halo at rest and the effects' containers, inside the centred board.
const Row<TanBaoPage> TanBaoPage::Layout::kRing[] = {
    { .name = "piece", .region = "hanshuo_icon", .x = [](const Ctx& c) { return halved(ring(c, true) - c.it().width()); },
        .y = [](const Ctx& c) { return halved(ring(c, false) - c.it().height()); }, .bind = to<&TanBaoPage::_hanshuoIcon> },
    { .name = "halo", .region = "guanghuan", .width = 100, .height = 100, .x = wholeCentred,
        .y = wholeCentred, .bind = to<&TanBaoPage::_guanhuanImg> },
    { .name = "pieceFx", .kind = Kind::Sprite, .x = alignLeft("piece"), .y = alignTop("piece"),
        .bind = to<&TanBaoPage::_hanshuoxiaoContainer> },
    { .name = "haloFx", .kind = Kind::Sprite, .x = alignLeft("halo"), .y = alignTop("halo"),
        .bind = to<&TanBaoPage::_guanhuanContainer> },
};

// On the page; Y is the back button's place inside the board, read as a page coordinate.
const Row<TanBaoPage> TanBaoPage::Layout::kControls[] = {
    { .name = "roll", .kind = Kind::Button, .region = "btn_xun_click", .down = "btn_xun_clicked",
        .x = wholeCentred, .y = [](const Ctx& c) { return quitY(c) - c.it().height() - 50 * c.u; },
        .tap = &TanBaoPage::onRollOnce, .bind = to<&TanBaoPage::_xunBaoBtn> },
    // No lower than the back button's top on the page, so the strip leaves the buttons' words bare.
    { .name = "strip", .region = "info_bg", .scale = 0.5, .x = wholeCentred,
        .y = [](const Ctx& c) { return std::min(quitY(c) - c.it().height() + 34 * c.u, quitPageY(c) - c.it().height()); } },
    { .name = "costDie", .region = "shaizi", .x = alignLeft("roll", -40),
        .y = [](const Ctx& c) { return quitY(c) - c.it().height() + 30 * c.u; } },
    { .name = "costText", .kind = Kind::Text, .text = "1/", .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left",
        .vAlign = "top", .width = 35, .height = 45, .x = rightOf("costDie"),
        .y = alignTop("costDie") },
    { .name = "cost", .kind = Kind::Custom, .x = rightOf("costText"),
        .y = alignTop("costDie"),
        .make = [](TanBaoPage&, const Ctx& c) {
            // The label is made as the general element type and cast back to set the price, which
            // holds because iconLabel makes nothing else.
            auto label = iconLabel("gold", 150, c);
            static_cast<components::VQIconLabel&>(*label).setText(std::to_string(ROLL_COST));
            return label;
        } },
    // Centred, standing on the roll button's top, which would otherwise cover the die's face.
    { .name = "bigDie", .kind = Kind::Button, .region = "shaizi_1", .x = wholeCentred,
        .y = [](const Ctx& c) { return c["roll"].y() - c.it().height(); }, .tap = &TanBaoPage::onRollOnce,
        .bind = to<&TanBaoPage::_shaiziBtn> },
    { .name = "dieFx", .kind = Kind::Sprite, .x = alignLeft("bigDie"), .y = alignTop("bigDie"),
        .bind = to<&TanBaoPage::_shaiziContainer> },
};

// The three handlers take the replies for the board, a roll and the gains.
TanBaoPage::TanBaoPage() : ActivityPage(-1, ATLAS)
{
    isNoTopBoard = true;
    on(ClientDataType::TANBAO_REQUEST, &TanBaoPage::onBoard);
    on(ClientDataType::TANBAO_DIE, &TanBaoPage::onRoll);
    on(ClientDataType::TANBAO_GAIN, &TanBaoPage::onGain);
}

void TanBaoPage::initialize()
{
    ActivityPage::initialize();
    // The listener is registered through the bag, which ties it to the life of the page.
    if (auto& eventer = game::Eventer::getInstance())
        bag().listen(*eventer, game::PHPEvent::REQUEST_FAILED, runtime::listener(this, &TanBaoPage::onRequestFailed));
}

// Null while there is no data center or it has no dice data, so callers have to test it.
TanBaoManager* TanBaoPage::manager() const
{
    auto data = center();
    return data ? data->tanbaoData.get() : nullptr;
}

// The path includes both ends: from 18 to 2 it is 18, 19, 0, 1, 2, and from 5 to 5 just 5. A
// position outside the ring gives an empty path.
std::vector<int32_t> TanBaoPage::pathOf(int32_t oldPos, int32_t pos)
{
    std::vector<int32_t> path;
    if (oldPos < 0 || oldPos >= SQUARES || pos < 0 || pos >= SQUARES)
        return path;
    // Forward only: a landing square behind the piece is reached round the ring.
    for (int32_t square = oldPos;; square = (square + 1) % SQUARES) {
        path.push_back(square);
        if (square == pos)
            break;
    }
    return path;
}

// The difference is taken round the ring: 4 to 9 shows 5, and 18 to 2 shows (2 - 18 + 20) % 20 =
// 4. When the roll ends a lap, the distance to the end of the ring counts instead, so 17 shows 3.
// Neither goes above 6.
int32_t TanBaoPage::dieFace(int32_t oldPos, int32_t pos)
{
    if (endsLap(oldPos, pos))
        return std::min(SQUARES - oldPos, MAX_FACE);
    return std::clamp((pos - oldPos + SQUARES) % SQUARES, 0, MAX_FACE);
}

// Above one million the text is cut to whole ten-thousands: 1234567 becomes "123万", while exactly
// 1000000 keeps all its digits.
std::string TanBaoPage::silverText(double silver)
{
    int32_t v = runtime::ecma::toInt32(silver);
    if (v > 1000000)
        return std::to_string(v / 10000) + "万";
    return std::to_string(v);
}

// The ring runs clockwise in four sides of five squares, with square / 5 as the side and square %
// 5 as the place on it. In design units square 4 is at (480, 0), square 7 at (w - 110, 360),
// square 12 at (240, h + 10) and square 17 at (0, 360). The third and fourth sides count backwards
// with 4 - k.
std::pair<double, double> TanBaoPage::squarePosition(int32_t square, double w, double h, double u)
{
    struct Side {
        double (*x)(int32_t k, double w);
        double (*y)(int32_t k, double h);
    };
    static const Side SIDES[] = {
        { [](int32_t k, double) { return SQUARE_STEP * k; }, [](int32_t, double) { return 0.0; } },
        { [](int32_t, double w) { return w - 110; }, [](int32_t k, double) { return SQUARE_STEP + SQUARE_STEP * k; } },
        { [](int32_t k, double) { return SQUARE_STEP * (4 - k); }, [](int32_t, double h) { return h + 10; } },
        { [](int32_t, double) { return 0.0; }, [](int32_t k, double) { return SQUARE_STEP + SQUARE_STEP * (4 - k); } },
    };
    // The clamp keeps the side between 0 and 3, so the table is never read outside its bounds.
    const Side& side = SIDES[std::clamp(square, 0, SQUARES - 1) / 5];
    int32_t k = square % 5;
    // w and h are pixels already; the steps are design units.
    return { side.x(k, w / u) * u, side.y(k, h / u) * u };
}

void TanBaoPage::initUI()
{
    // The base initUI comes first, and the page is then clipped to the stage because the
    // background is scaled to cover it and may stick out.
    UIWindow::initUI();
    setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, Constants::StageWidth(), Constants::StageHeight));
    // The prize list is read once and kept in the manager, so opening the page again does not
    // build it anew.
    if (auto* data = manager(); data && !data->tanbaoItems)
        data->tanbaoItems = data->getTanBaoItems();
    auto atlas = getAtlas(ATLAS);
    const auto page = components::layout::build(*this, Layout::kPage, { .atlas = atlas });
    if (!_cellContainer)
        return;
    // The order is fixed. The ring gives the sides that the board's rows read, arrange then
    // centres the board now that it has a size, and the piece, halo and effect containers follow
    // afterwards so that they have no part in that centring. The controls come last because they
    // take their y from the back button.
    buildBoard();
    components::layout::build(*this, Layout::kBoard, { .atlas = atlas, .root = _cellContainer.get() });
    components::layout::arrange(*this, Layout::kPage, page);
    components::layout::build(*this, Layout::kRing, { .atlas = atlas, .root = _cellContainer.get() });
    components::layout::build(*this, Layout::kControls, { .atlas = atlas });
    // The resting place is noted while the halo still has its laid out size and position;
    // guangHuanOk sends it back there after each roll. Scale 0 hides it until it grows on its way
    // to a square.
    if (_guanhuanImg) {
        _haloRestX = _guanhuanImg->x();
        _haloRestY = _guanhuanImg->y();
        _guanhuanImg->setScale(0);
    }
    // Moves the roll button above its siblings on the page, including the die and strip built
    // after it.
    if (_xunBaoBtn)
        setChildIndex(_xunBaoBtn.get(), numChildren() - 1);
    refreshMoney();
}

// The loop counter is a member because the tile row reads it for both position and id. The ring
// measures itself as it grows: the width is taken when squares 0 to 4 are in place and used from
// square 5 on, the height after square 9 and used from square 10 on. Building the squares in
// another order would place them by sides not yet known.
void TanBaoPage::buildBoard()
{
    auto atlas = getAtlas(ATLAS);
    for (_tileIndex = 0; _tileIndex < SQUARES; ++_tileIndex) {
        auto tile = std::dynamic_pointer_cast<TanBaoItemIcon>(
            components::layout::build(*this, Layout::kTile, { .atlas = atlas, .root = _cellContainer.get() })["tile"]);
        // A square that could not be made stays null in _icons, and the users of tile allow for
        // that.
        if (!tile)
            continue;
        _icons[size_t(_tileIndex)] = tile;
        if (_tileIndex == 4)
            _ringW = _cellContainer->width();
        if (_tileIndex == 9) {
            _ringH = _cellContainer->height();
            _square9Bottom = tile->y() + tile->height();
        }
    }
}

// Null for a number outside the ring as well as for a square that was not built.
TanBaoItemIcon* TanBaoPage::tile(int32_t square) const
{
    return square >= 0 && square < SQUARES ? _icons[size_t(square)].get() : nullptr;
}

bool TanBaoPage::rolling() const { return _rolling; }

// Switches only the three controls that start rolls. The back button stays enabled and answers
// with a notice during a roll.
void TanBaoPage::setButtons(bool enabled)
{
    for (auto* button : { _shaiziBtn.get(), _xunBaoBtn.get(), _xunShiCiBtn.get() })
        if (button)
            button->setIsEnabled(enabled);
}

void TanBaoPage::refreshMoney()
{
    auto data = center();
    const auto* player = data ? data->player.get() : nullptr;
    if (!player)
        return;
    // A gold amount that is not a number is shown as 0.
    if (_goldLabel)
        _goldLabel->setText(runtime::ecma::numberToString(std::isnan(player->yuanbao) ? 0 : player->yuanbao));
    if (_silverLabel)
        _silverLabel->setText(silverText(player->yinbi));
}

void TanBaoPage::onBoard(const Ref<Die>& record)
{
    // Kept apart from the label, since the next roll needs the count to decide whether it costs
    // gold.
    _freeCnt = record->free;
    initView(record);
}

// Puts the whole page into the state of the record: prizes on the squares, free rolls on the label
// and the piece on its square.
void TanBaoPage::initView(const Ref<Die>& record)
{
    _effectHanShuoXiao.clear();
    if (!_cellContainer)
        return;
    if (_hanshuoIcon)
        _hanshuoIcon->setVisible(true);
    if (_freeShaiZiNumLabel)
        _freeShaiZiNumLabel->setText(std::to_string(record->free));
    resetItemIcon(*record->choices);
    int32_t pos = record->pos;
    // A position outside the ring is traced and replaced by square 0, so _curPos stays usable as
    // an index.
    if (pos < 0 || pos >= SQUARES) {
        runtime::trace("TanBaoPage: board position outside the ring: " + std::to_string(pos));
        pos = 0;
    }
    _curPos = pos;
    // The piece glides to its square with an empty callback, because no roll is waiting for it to
    // arrive.
    if (auto* square = tile(pos); square && _hanshuoIcon)
        moveEffect(_hanshuoIcon.ref(), square->x() + 3 * Constants::uiScale(), square->y(), false, [] {});
}

void TanBaoPage::resetItemIcon(const runtime::ValueArray& choices)
{
    auto* data = manager();
    for (int32_t i = 0; i < SQUARES; ++i) {
        auto* square = tile(i);
        // Entry i of choices is the index of the prize on square i. A missing entry or one that is
        // no number becomes -1, for which itemAt returns null, and the square is emptied.
        if (!square)
            continue;
        // Square 0 always shows prize 19.
        int32_t c = i == 0 ? SQUARES - 1 : (size_t(i) < choices.size() && choices[size_t(i)].isNumber() ? choices[size_t(i)].toInt32() : -1);
        auto info = data ? data->itemAt(c) : nullptr;
        // An empty square, or an index without a prize, shows no prize: an old one would
        // flip and fly as if it were still there.
        if (info)
            square->setItemInfo(info);
        else
            square->empty();
    }
}

void TanBaoPage::onRoll(const Ref<DieRes>& record)
{
    // Such a reply cannot be played, but its free count is kept and the roll is closed so that the
    // buttons work again.
    if (record->pos < 0 || record->pos >= SQUARES || record->oldPos < 0 || record->oldPos >= SQUARES) {
        runtime::trace("TanBaoPage: roll outside the ring: " + std::to_string(record->oldPos) + " -> " + std::to_string(record->pos));
        _freeCnt = record->free;
        endRoll();
        return;
    }
    _rolling = true;
    _msg = record->msg.value_or("");
    _curPos = record->pos;
    _prePos = record->oldPos;
    auto path = pathOf(_prePos, _curPos);
    // moveHanShuoIcon takes the squares off the front one at a time; an empty queue means that the
    // piece has arrived.
    _zhuanWanPos.assign(path.begin(), path.end());
    auto* landing = tile(_curPos);
    // The prize is looked up on the tile before the animation clears it; 0 stands for a square
    // without a record.
    int32_t type = landing && landing->itemInfo() ? landing->itemInfo()->type : 0;
    if (type == TanBaoItemIcon::TYPE_YUANBAO || type == TanBaoItemIcon::TYPE_YINBI || type == TanBaoItemIcon::TYPE_SHAIZI) {
        // Until the prize lands the labels show only what this roll cost.
        if (_freeCnt >= 1) {
            if (_freeShaiZiNumLabel)
                _freeShaiZiNumLabel->setText(std::to_string(std::max(_freeCnt - 1, 0)));
        } else if (_goldLabel) {
            auto data = center();
            double gold = data && data->player && !std::isnan(data->player->yuanbao) ? data->player->yuanbao : 0;
            _goldLabel->setText(runtime::ecma::numberToString(gold - ROLL_COST));
        }
    } else {
        if (_freeShaiZiNumLabel)
            _freeShaiZiNumLabel->setText(std::to_string(record->free));
        refreshMoney();
    }
    // Stored only now because the label code above needs the count from before the roll. With 3
    // free rolls and a prize of 2 more, the label shows 2 during the animation, and the new count
    // of 4 appears when the prize lands.
    _freeCnt = record->free;
    tanBaoHandler();
}

// First link of the chain: the still die is hidden while the die effect plays in its place.
// Without a container there would be no end callback, so the roll is closed at once.
void TanBaoPage::tanBaoHandler()
{
    if (!_shaiziContainer) {
        endRoll();
        return;
    }
    if (_shaiziBtn)
        _shaiziBtn->setVisible(false);
    _effectShaiZi.play(EffectFactory::KEY_SHAIZI, Value::null(), _shaiziContainer.ref(), {}, [this] { effectStopShaiZi(); });
}

void TanBaoPage::effectStopShaiZi()
{
    // The effect is taken away before the button comes back with the face that fits the distance
    // moved. If no skin can be made, the button keeps its old face.
    _effectShaiZi.clear();
    _face = dieFace(_prePos, _curPos);
    if (_shaiziBtn) {
        if (auto skin = components::layout::image(getAtlas(ATLAS), "shaizi_" + std::to_string(_face)))
            _shaiziBtn->setDefaultSkin(skin);
        _shaiziBtn->setVisible(true);
    }
    moveGuanHuanImg();
}

void TanBaoPage::moveGuanHuanImg()
{
    auto* landing = tile(_curPos);
    // Without a halo or a landing square this link is skipped and the piece moves at once.
    if (!_guanhuanImg || !landing) {
        moveHanShuoIcon();
        return;
    }
    // The halo was hidden at the end of the previous roll. It grows from scale 0 while it travels,
    // and the halo effect starts only when it has arrived.
    _guanhuanImg->setVisible(true);
    _effectGuangHuan.clear();
    moveEffect(_guanhuanImg.ref(), landing->x(), landing->y(), true, [this] {
        if (_guanhuanContainer)
            _effectGuangHuan.play(EffectFactory::KEY_GUANGHUAN, Value::null(), _guanhuanContainer.ref(), [this] { guangHuanOk(); });
        else
            moveHanShuoIcon();
    });
}

void TanBaoPage::guangHuanOk()
{
    if (_guanhuanImg) {
        _guanhuanImg->setVisible(false);
        // The effect's container takes over the halo's place first, because the next lines send
        // the halo back to rest and shrink it to nothing for the following roll.
        if (_guanhuanContainer) {
            _guanhuanContainer->setX(_guanhuanImg->x());
            _guanhuanContainer->setY(_guanhuanImg->y());
        }
        _guanhuanImg->setX(_haloRestX);
        _guanhuanImg->setY(_haloRestY);
        _guanhuanImg->setScale(0);
    }
    moveHanShuoIcon();
}

// Makes one step of the path and comes back through onStep until the queue is empty. The first
// square is the one the piece starts from, so the path 18, 19, 0, 1, 2 means five tweens of 0.5 s
// each.
void TanBaoPage::moveHanShuoIcon()
{
    if (!_hanshuoIcon || _zhuanWanPos.empty()) {
        hanshuoxiaoOk();
        return;
    }
    _hanshuoIcon->setVisible(true);
    _effectHanShuoXiao.clear();
    int32_t square = _zhuanWanPos.front();
    _zhuanWanPos.pop_front();
    auto* target = tile(square);
    // If a square is absent, the piece tweens to where it already stands, so the callback still
    // comes and the path goes on.
    moveEffect(_hanshuoIcon.ref(), target ? target->x() : _hanshuoIcon->x(), target ? target->y() : _hanshuoIcon->y(), false,
        [this] { onStep(); });
}

void TanBaoPage::onStep()
{
    if (!_zhuanWanPos.empty()) {
        moveHanShuoIcon();
        return;
    }
    // The arrival effect plays only after the last step; without its container the chain moves on
    // directly.
    if (!_hanshuoxiaoContainer) {
        hanshuoxiaoOk();
        return;
    }
    _effectHanShuoXiao.play(EffectFactory::KEY_SUYIXIAO, Value::null(), _hanshuoxiaoContainer.ref(), [this] { hanshuoxiaoOk(); });
}

// Reached when the arrival effect ends, or directly when there is no piece, path or container. The
// piece gives way to the prize, which flies next.
void TanBaoPage::hanshuoxiaoOk()
{
    if (_hanshuoIcon) {
        _hanshuoIcon->setVisible(false);
        if (_hanshuoxiaoContainer) {
            _hanshuoxiaoContainer->setX(_hanshuoIcon->x());
            _hanshuoxiaoContainer->setY(_hanshuoIcon->y());
        }
    }
    _effectGuangHuan.clear();
    removeOneIcon(_curPos);
}

void TanBaoPage::removeOneIcon(int32_t square)
{
    auto* landing = tile(square);
    auto picture = landing ? landing->getCell() : nullptr;
    // A square without a picture has nothing to fly: the roll ends at once.
    if (!picture || !picture->parent() || !_deBaoBtn) {
        onPrizeArrived();
        return;
    }
    // The button and the picture have different parents, so the button's centre is turned into
    // stage coordinates and from there into those of the picture's parent, in which the tween
    // moves it.
    runtime::geom::Point centre(_deBaoBtn->width() / 2, _deBaoBtn->height() / 2);
    auto global = _deBaoBtn->localToGlobal(centre);
    auto local = picture->parent()->globalToLocal(global);
    moveEffect(picture, local.x, local.y, false, [this] { onPrizeArrived(); });
}

void TanBaoPage::onPrizeArrived()
{
    // The lock is released before anything else, since autoRequestTen at the end may lock the page
    // again for the next roll.
    _rolling = false;
    setButtons(true);
    auto* landing = tile(_curPos);
    // At the end of a lap a fresh query is sent in place of the notice, and the piece is shown
    // again.
    if (endsLap(_prePos, _curPos)) {
        data::support::send([](net::client::VQClient& client) { client.ModDie()->requestQuery(); });
        _effectHanShuoXiao.clear();
        if (_hanshuoIcon)
            _hanshuoIcon->setVisible(true);
    } else {
        // The triple reward, and a roll that begins and ends on square 0, are announced by the
        // name on the tile; the rest use the text from the reply. The type is read before the
        // record is cleared below.
        bool named = landing && ((landing->itemInfo() && landing->itemInfo()->type == TanBaoItemIcon::TYPE_SANBEI) || (_prePos == 0 && _curPos == 0));
        if (auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice("恭喜你获得" + (named ? landing->itemName() : _msg));
        if (_freeShaiZiNumLabel)
            _freeShaiZiNumLabel->setText(std::to_string(_freeCnt));
        refreshMoney();
        if (landing) {
            // Clearing the record stops the square from answering touches, and removeCell drops
            // the picture that has just flown.
            landing->assignItemInfo(nullptr);
            landing->removeCell();
        }
    }
    if (_auto)
        autoRequestTen();
}

// Way out for a roll that will not be played to its end. It empties the path, stops an automatic
// run and makes the die and the piece visible again.
void TanBaoPage::endRoll()
{
    _rolling = false;
    _zhuanWanPos.clear();
    stopRun();
    if (_shaiziBtn)
        _shaiziBtn->setVisible(true);
    if (_hanshuoIcon)
        _hanshuoIcon->setVisible(true);
}

// Moves an object in the coordinates of its parent and calls done on arrival; the chain hangs on
// that call. With halo set, it also scales the object to half the UI scale. The bag holds the
// tween, which ties it to the life of the page.
void TanBaoPage::moveEffect(const Ref<DisplayObject>& target, double x, double y, bool halo, std::function<void()> done)
{
    auto tween = runtime::make<engine::animation::Tween>(target, STEP_SECONDS, engine::animation::Transitions::EASE_IN_OUT);
    tween->moveTo(x, y);
    if (halo)
        tween->scaleTo(0.5 * Constants::uiScale());
    tween->setOnComplete(runtime::bind(this, std::move(done)));
    bag().tween(tween);
}

void TanBaoPage::onRollOnce()
{
    if (_rolling)
        return;
    // A free roll needs no gold; otherwise the player must be able to pay before anything is sent.
    // The free count is not lowered here, as the reply brings the new one.
    if (_freeCnt <= 0) {
        auto data = center();
        if (!data || !data->checkYuanBaoEnough(ROLL_COST))
            return;
    }
    sendRoll();
}

// Locks the page before sending, so a second tap cannot start another roll while the reply is
// pending. The lock is undone in onPrizeArrived, or in endRoll when the roll fails.
void TanBaoPage::sendRoll()
{
    setButtons(false);
    _rolling = true;
    data::support::send([](net::client::VQClient& client) { client.ModDie()->requestDie(1); });
}

void TanBaoPage::autoRequestTen()
{
    // Counts down before the test, so a run starting at 3 sends at 2, 1 and 0 and stops at -1. It
    // also stops early once there is neither a free roll nor enough gold.
    --_autoNum;
    _auto = true;
    bool payable = _freeCnt > 0;
    if (!payable) {
        auto data = center();
        payable = data && data->checkYuanBaoEnough(ROLL_COST);
    }
    if (!payable || _autoNum < 0) {
        stopRun();
        return;
    }
    sendRoll();
}

// Resets the counter for the next run and gives the buttons back, whether the run is complete or
// was broken off.
void TanBaoPage::stopRun()
{
    _auto = false;
    _autoNum = RUN_LENGTH;
    setButtons(true);
}

// Failures of other requests are ignored, as is a failed roll when none is under way.
void TanBaoPage::onRequestFailed(game::PHPEvent& event)
{
    const Value& data = event.data;
    // A roll that never got its answer ends the roll and the run, or the page stays locked.
    if (data["mod"].toInt32() == net::client::ModuleCodes::MOD_DIE && data["act"].toInt32() == net::client::handlers::DieProcessor::ACT_DIE
        && _rolling)
        endRoll();
}

void TanBaoPage::onQuit()
{
    // The page can be left only between rolls; while one is running the player gets a notice
    // instead.
    if (!_rolling && (!_xunBaoBtn || _xunBaoBtn->isEnabled())) {
        if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
            hub->ui()->swapPage("04");
        return;
    }
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice("探宝中...");
}

// Only asks for the counts; the window is opened by onGain when the reply arrives.
void TanBaoPage::onGains()
{
    data::support::send([](net::client::VQClient& client) { client.ModDie()->requestQueryGain(); });
}

void TanBaoPage::onGain(const Ref<DieGain>& record)
{
    // The counts must be stored before the window is made, because it reads them from the manager
    // while it is being built.
    if (auto* data = manager())
        data->gains = *record->gains;
    auto window = runtime::make<TanBaoGainwidow>();
    common::Loading::showLoading(10);
    common::VQPopUpManager::addPopUp(window, true);
}

void TanBaoPage::dispose()
{
    // Ends the automatic run and clears the effects, whose callbacks point at this page, before
    // the tiles are let go and the base class disposes of the rest.
    _auto = false;
    _effectShaiZi.clear();
    _effectGuangHuan.clear();
    _effectHanShuoXiao.clear();
    for (auto& icon : _icons)
        icon = nullptr;
    UIWindow::dispose();
}

}
