#pragma once

namespace toolkit::events {

// Events of a list collection; each carries the index it concerns, except "reset".
class CollectionEventType {
public:
    static constexpr const char* RESET = "reset";
    static constexpr const char* ADD_ITEM = "addItem";
    static constexpr const char* REMOVE_ITEM = "removeItem";
    static constexpr const char* REPLACE_ITEM = "replaceItem";
    static constexpr const char* UPDATE_ITEM = "updateItem";
};

}
