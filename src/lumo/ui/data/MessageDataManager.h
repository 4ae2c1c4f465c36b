#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class MessageDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::MessageDataManager";
    std::string className() const override { return NAME; }
    void onMessageChat(const runtime::Value& record);
    void onMessageFamilyChat(const runtime::Value& record);
    void onUpdateMessageItem(const runtime::Value& record);
};

}
