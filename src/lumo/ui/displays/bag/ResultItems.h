#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumo::ui::displays::bag {

// What a result window shows of one received item: the currencies by their own names, any
// other item by its table record; texts the record lacks read "", never "null".
struct ResultItem {
    std::string name;
    std::string desc;
};
ResultItem resultItem(int32_t itemid);

// The layers of a received item's row, bottom up: the game icon, the item backing, the ten
// icon layers, the text; one list for every result row.
const std::vector<std::string>& resultRowLayers();

// Text sizes of the result rows in points: a layered row's text field turns points into pixels
// itself, so these give FontSize's H2 and NORMAL (handing it those pixels would double them).
constexpr int32_t ROW_H2_POINTS = 8;
constexpr int32_t ROW_NORMAL_POINTS = 6;

}
