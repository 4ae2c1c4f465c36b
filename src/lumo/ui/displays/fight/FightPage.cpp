#include "lumo/ui/displays/fight/FightPage.h"

#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Bind.h"
#include "runtime/Log.h"

namespace lumo::ui::displays::fight {

using components::layout::Kind;
using components::layout::Row;
using components::layout::to;
using net::data::fight::FightReport;
using runtime::Ref;

namespace {

// The rows of the current round under the effect layer, which every skill draws in.
const Row<FightPage> kPage[] = {
    { .name = "rolePanel", .kind = Kind::Sprite, .bind = to<&FightPage::_rolePanel> },
    { .name = "effectBattleContainer", .kind = Kind::Sprite, .bind = to<&FightPage::_effectBattleContainer> },
};

// A row is 110 design units high with 2 between rows; the face sits at each end of its row.
constexpr double kRowHeight = 110;
constexpr double kRowGap = 2;
constexpr double kFaceInset = 40;
constexpr double kFaceSize = 100;

}

FightPage::FightPage() : UIWindow(-1) { _poolid = bag().pool(); }

FightPage::~FightPage() = default;

void FightPage::setData(const std::string& key, const runtime::Value& data)
{
    if (!key.empty())
        return UIWindow::setData(key, data);
    report = data;
    _data = data.as<FightReport>();
    if (!_data && data.isObject()) {
        _data = runtime::make<FightReport>();
        _data->fromObject(data);
    }
    if (_built)
        play();
}

void FightPage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kPage);
    _built = true;
    if (_data)
        play();
}

void FightPage::play()
{
    disposeView();
    if (!_data || _data->rounds.empty()) {
        runtime::trace("[FightPage] a report without rounds ends at once");
        bag().timeout(runtime::bind(this, &FightPage::showResultPage), RESULT_DELAY_MS);
        return;
    }
    for (const auto& round : _data->rounds) {
        for (int side = 0; side < 2; ++side) {
            auto& column = (side == 0 ? _leftTeamCells : _rightTeamCells).emplace_back();
            const auto& team = round ? (side == 0 ? round->team1 : round->team2) : nullptr;
            if (!team)
                continue;
            for (const auto& member : team->members)
                column.push_back(common::image::ResTextureImageBase::create<common::image::RIFaceIcon>(member ? member->face : 0, _poolid));
        }
    }
    _battle = runtime::make<skills::Battle>(skills::Battle::Rounds(_data->rounds.begin(), _data->rounds.end()),
        _effectBattleContainer.ref(), skills::battle::CellGrid { _leftTeamCells, _rightTeamCells });
    _battle->setRoundOverFunc(runtime::bind(this, &FightPage::battRoundOverHandler));
    _battle->loadRes(runtime::bind(this, &FightPage::battleLoadOk));
    showRound(0);
}

void FightPage::showRound(int32_t round)
{
    if (!_rolePanel)
        return;
    _rolePanel->removeChildren(0, -1, false);
    _roundShown = round;
    if (round < 0 || static_cast<size_t>(round) >= _leftTeamCells.size())
        return;
    const double u = common::Constants::uiScale();
    const double W = common::Constants::StageWidth();
    const double H = common::Constants::StageHeight;
    const auto& left = _leftTeamCells[static_cast<size_t>(round)];
    const auto& right = _rightTeamCells[static_cast<size_t>(round)];
    const size_t k = std::max(left.size(), right.size());
    const double top = static_cast<int32_t>(H - ((k - 1.0) * kRowGap * u + k * kRowHeight * u)) >> 1;
    for (size_t i = 0; i < k; ++i) {
        const double y = top + i * (kRowGap + kRowHeight) * u;
        if (i < left.size()) {
            left[i]->setX(kFaceInset * u);
            left[i]->setY(y);
            _rolePanel->addChild(left[i]);
        }
        if (i < right.size()) {
            right[i]->setX(W - (kFaceInset + kFaceSize) * u);
            right[i]->setY(y);
            _rolePanel->addChild(right[i]);
        }
    }
}

void FightPage::battleLoadOk()
{
    if (_battle)
        _battle->start(0);
}

void FightPage::battRoundOverHandler(int32_t round)
{
    if (!_battle)
        return;
    if (round >= _battle->roundNum() - 1) {
        auto battle = std::move(_battle);
        _battle = nullptr;
        battle->clear();
        bag().timeout(runtime::bind(this, &FightPage::showResultPage), RESULT_DELAY_MS);
        return;
    }
    showRound(round + 1);
    _battle->start(round + 1);
}

void FightPage::showResultPage()
{
    if (const auto& handle = game::handlers::GameHandle::getInstance(); handle && handle->ui())
        handle->ui()->createFightResultView(report);
}

void FightPage::disposeView()
{
    if (_battle) {
        auto battle = std::move(_battle);
        _battle = nullptr;
        battle->stop();
        battle->clear();
    }
    if (_rolePanel)
        _rolePanel->removeChildren(0, -1, false);
    for (auto* side : { &_leftTeamCells, &_rightTeamCells }) {
        for (auto& column : *side)
            for (auto& cell : column)
                if (cell)
                    cell->dispose();
        side->clear();
    }
    _roundShown = -1;
}

void FightPage::dispose()
{
    disposeView();
    UIWindow::dispose();
}

}
