#pragma once

#include <cstdint>
#include <string>

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/components/VQLayerPageListRender.h"

namespace lumo::net::data::huodong {
class FudiGainInfo;
class FudiGainResult;
class FudiQueryResult;
class FudisInfo;
}

namespace lumo::ui::displays::qiyu::langhuanfudi {

class FuDiData;

// The activity hub's cell of the archaeology digs: three sites of rising grade, each with its
// digs a day, its cost and its prizes.
class LangHunFuDiCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::LangHunFuDiCell";
    static constexpr int32_t ZHENPIN = 1;
    static constexpr int32_t JIPIN = 2;
    static constexpr int32_t JUEPIN = 3;
    static constexpr int32_t SECONDS_A_DAY = 86400;

    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using VQLayerPageListRender::setData;

    // The record of site `type` from a query reply; none when the sites are not known or
    // fewer than the grade, so no dig can name another site's id.
    void getFudiDat(int32_t type, const runtime::Ref<net::data::huodong::FudiQueryResult>& info);
    static bool isUseCiShu(int32_t type, const net::data::RecordList<net::data::huodong::FudiGainInfo>& gains);
    static bool indexResultFuDi(int32_t fudiId, const net::data::RecordList<net::data::huodong::FudiGainInfo>& gains)
    {
        return isUseCiShu(fudiId, gains);
    }
    void updateFudiData(int32_t fudiId, const runtime::Ref<net::data::huodong::FudiGainResult>& gain);
    void updateFudiQueryResult(const runtime::Ref<net::data::huodong::FudiGainResult>& gain);
    // Whole days left, rounded up.
    static int32_t daysLeft(double seconds);
    // The site of a grade in the stored configuration, or null.
    static runtime::Ref<net::data::huodong::FudisInfo> siteOf(int32_t type);

    const runtime::Ref<FuDiData>& data() const { return _data; }
    const runtime::Ref<net::data::huodong::FudiQueryResult>& fudiInfo() const { return _fudiInfo; }
    int32_t curBtnType() const { return _curBtnType; }

private:
    void storeQuery(const runtime::Ref<net::data::huodong::FudiQueryResult>& info);
    static int32_t riches(int32_t type);

    runtime::Ref<net::data::huodong::FudiQueryResult> _fudiInfo;
    runtime::Ref<net::data::huodong::FudiGainResult> _fudiGain;
    runtime::Ref<FuDiData> _data;
    int32_t _curBtnType = ZHENPIN;
};

}
