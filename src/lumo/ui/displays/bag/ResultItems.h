#pragma once

#include <cstdint>
#include <string>

namespace lumo::ui::displays::bag {

// What a result window shows of one received item: the currencies by their own names, any
// other item by its table record; texts the record lacks read "", never "null".
struct ResultItem {
    std::string name;
    std::string desc;
};
ResultItem resultItem(int32_t itemid);

}
