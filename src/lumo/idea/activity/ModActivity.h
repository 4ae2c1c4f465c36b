#pragma once

#include "lumo/idea/activity/IActivityListener.h"
#include "runtime/Object.h"

namespace lumo::idea::activity {

// The monthly sign-in's listener: hands every reply to the data manager.
class ModActivity : public runtime::Object, public IActivityListener {
public:
    std::string className() const override { return "lumo.idea.activity::ModActivity"; }

    void onOpen(const runtime::Ref<monthsign::MonthSignData>& data) override;
    void onGainGoods(const runtime::Ref<net::data::player::LibaoData>& data) override;
};

}
