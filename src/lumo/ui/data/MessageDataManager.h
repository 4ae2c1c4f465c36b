/*
 * Both channels keep each line twice, as a typed record and wrapped in a runtime object, and trim
 * the two lists together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::data {

// The recent lines of the world and guild chat channels, at most 12 each, oldest first.
class MessageDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::MessageDataManager";
    // With 12 lines stored, the next one first drops the oldest.
    static constexpr size_t MAX_LINES = 12;

    std::string className() const override { return NAME; }

    void onMessageChat(const runtime::Value& record);
    void onMessageFamilyChat(const runtime::Value& record);
    void onUpdateMessageItem(const runtime::Value& record);

    int32_t chatIndex = 0;
    std::vector<runtime::Ref<net::data::message::MessageChat>> chatList;
    runtime::Value chatListAndTime = runtime::Value::newArray();
    std::vector<runtime::Ref<net::data::message::MessageChat>> familyChatList;
    runtime::Value familyChatListAndTime = runtime::Value::newArray();

private:
    // The array inside `lines` is changed in place despite the const, so `records` and `lines`
    // must belong to the same channel.
    void append(const runtime::Value& record, std::vector<runtime::Ref<net::data::message::MessageChat>>& records,
        const runtime::Value& lines, bool guild);
};

}
