#include "lumo/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"

#include <cmath>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/FudiGainInfo.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiItemsInfo.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/FudisInfo.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FuDiData.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

using game::dataCenter::ClientDataType;
using net::data::huodong::FudiGainInfo;
using net::data::huodong::FudiGainResult;
using net::data::huodong::FudiQueryResult;
using net::data::huodong::FudisInfo;
using runtime::Ref;
using runtime::Value;

namespace {

FudiManager* manager()
{
    const auto& center = data::support::center();
    return center ? center->fudiManager.get() : nullptr;
}

}

void LangHunFuDiCell::setData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::LANGHUANFUDI_QUERY.name) {
        if (auto info = data.as<FudiQueryResult>())
            storeQuery(info);
    } else if (key == ClientDataType::LANGHUANFUDI_RESULT.name) {
        if (auto gain = data.as<FudiGainResult>()) {
            _fudiGain = gain;
            if (_data) {
                updateFudiData(_data->fudiID, gain);
                updateFudiQueryResult(gain);
            }
        }
    }
}

void LangHunFuDiCell::storeQuery(const Ref<FudiQueryResult>& info)
{
    _fudiInfo = info;
    if (auto* digs = manager()) {
        digs->curHuoDOngID = info->huodongId ? Value(*info->huodongId) : Value::null();
        // A reply without sites keeps the ones known.
        if (!info->fudis.empty()) {
            runtime::ValueArray sites;
            for (const auto& site : info->fudis)
                sites.push_back(site ? Value(site) : Value::null());
            digs->fudis = Value::newArray(std::move(sites));
        }
    }
    getFudiDat(_curBtnType, _fudiInfo);
}

Ref<FudisInfo> LangHunFuDiCell::siteOf(int32_t type)
{
    auto* digs = manager();
    if (!digs || !digs->fudis.isArray() || type < 1 || size_t(type) > digs->fudis.length())
        return nullptr;
    return digs->fudis[size_t(type - 1)].as<FudisInfo>();
}

int32_t LangHunFuDiCell::daysLeft(double seconds)
{
    return runtime::ecma::toInt32(std::ceil(seconds / SECONDS_A_DAY));
}

int32_t LangHunFuDiCell::riches(int32_t type)
{
    const auto& center = data::support::center();
    const auto* player = center ? center->player.get() : nullptr;
    if (!player)
        return 0;
    return runtime::ecma::toInt32(type == ZHENPIN ? player->yinbi : player->yuanbao);
}

bool LangHunFuDiCell::isUseCiShu(int32_t type, const net::data::RecordList<FudiGainInfo>& gains)
{
    for (const auto& gain : gains)
        if (gain && gain->fudiId == type)
            return true;
    return false;
}

void LangHunFuDiCell::getFudiDat(int32_t type, const Ref<FudiQueryResult>& info)
{
    auto* digs = manager();
    if (!info || !digs || !digs->fudis.isArray())
        return;
    auto site = siteOf(type);
    if (!site) {
        _data = nullptr;
        return;
    }
    auto record = runtime::make<FuDiData>();
    record->fudiID = type;
    record->cishu = site->limit;
    for (const auto& gain : info->gains) {
        if (gain && gain->fudiId == type) {
            record->fudiID = gain->fudiId;
            record->cishu = site->limit - gain->gained;
            break;
        }
    }
    record->items.assign(site->items.begin(), site->items.end());
    record->leftTime = daysLeft(info->left);
    record->huaFei = type == ZHENPIN ? site->reqYinbi : site->reqYuanbao;
    record->curRiches = riches(type);
    _data = record;
}

void LangHunFuDiCell::updateFudiData(int32_t fudiId, const Ref<FudiGainResult>& gain)
{
    auto site = gain ? siteOf(fudiId) : nullptr;
    if (!site || !_data)
        return;
    _data->leftTime = daysLeft(std::isnan(gain->left) ? 0 : gain->left);
    _data->cishu = site->limit - gain->gained;
    _data->curRiches = riches(fudiId);
}

void LangHunFuDiCell::updateFudiQueryResult(const Ref<FudiGainResult>& gain)
{
    if (!_fudiInfo || !gain || !_data)
        return;
    bool found = false;
    for (const auto& entry : _fudiInfo->gains) {
        if (entry && entry->fudiId == _data->fudiID) {
            entry->gained = gain->gained;
            found = true;
        }
    }
    if (!found) {
        auto entry = runtime::make<FudiGainInfo>();
        entry->fudiId = _data->fudiID;
        entry->gained = gain->gained;
        _fudiInfo->gains.push_back(entry);
    }
    _fudiInfo->left = runtime::ecma::toInt32(gain->left);
}

}
