#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class XueZhanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::XueZhanDataManager";
    std::string className() const override { return NAME; }
    void onOpenResult(const runtime::Value& record);
    void onShowGate(const runtime::Value& record);
    void onBattleFail(const runtime::Value& record);
    void onShowYestodayBuff(const runtime::Value& record);
    void onShowNodeBuff(const runtime::Value& record);
    void onPaiHang(const runtime::Value& record);
    void onShowNodePrize(const runtime::Value& record);
    void onShowPaihangPrize(const runtime::Value& record);
};

}
