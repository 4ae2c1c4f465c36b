#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

// What the list builders of the data managers share: the multi-key row sort, the list filter
// settings and the making of rows and collections. A builder states its order as a key table:
//
//     constexpr SortKey BAG_ORDER[] = { { "apt" }, { "name", By::Text },
//         { "level", By::Number, Dir::Down }, { "teamMember", By::Number, Dir::Down } };
//     sortRows(rows, BAG_ORDER);
namespace lumo::ui::data::support {

enum class By : uint8_t { Number, Text };
enum class Dir : uint8_t { Up, Down };

// One key of a row sort. A key that `flips` runs the other way when the sort is asked to flip
// (the order toggle of a list and the filter dialog's order choice).
struct SortKey {
    std::string_view field;
    By by = By::Number;
    Dir dir = Dir::Up;
    bool flips = false;
};

// Sorts rows (dynamic objects) by the keys: the first key decides, each further one breaks the
// ties of those before it, and rows equal in every key keep their order. Number keys compare
// numeric values; values that are no number (letter grades, missing fields) come after every
// number and compare among themselves as text, so grades "A" to "D" sort in letter order.
// Text keys compare without regard to letter case.
void sortRows(runtime::ValueArray& rows, std::span<const SortKey> keys, bool flip = false);

// The same sort fed row by row as a builder makes its rows: each row's keys are read while the
// row is fresh in memory, not in a second pass over rows long since evicted. The keys outlive
// the sort (builders pass their static key tables).
class RowSort {
public:
    explicit RowSort(std::span<const SortKey> keys, size_t expected = 0);
    ~RowSort();
    RowSort(const RowSort&) = delete;
    RowSort& operator=(const RowSort&) = delete;

    void add(runtime::Value row);
    size_t size() const;
    // The rows added, in the order sortRows gives them; the sort is empty afterwards.
    runtime::ValueArray take(bool flip = false);

private:
    struct State;
    std::unique_ptr<State> mState;
};

// The names of the crew at line-up positions (empty for none), each looked up once for a list
// build whose rows name their wearer.
class MemberNames {
public:
    const std::string& operator()(int32_t position);

private:
    std::vector<std::pair<int32_t, std::string>> mNames;
};

// The list filter setting of a list kind (`listRankConfig` of the data centre: 0 crew choice,
// 1 to 3 equipment by kind + 1, 4 skills); null when there is no hub or no such entry.
const game::dataCenter::UIListRankData* listRank(size_t index);
// Whether the setting shows a grade: its `apts` character at grade - 1 is not "0". A grade
// outside the text, or no setting, is shown.
bool gradeShown(const game::dataCenter::UIListRankData* setting, double grade);
// The shared flip of the filtered lists: the caller's order toggle, turned once more when the
// filter is on and its setting reverses the order.
bool sharedFlip(bool order, bool useFilter, const game::dataCenter::UIListRankData* setting);

// A fresh row from keys and values, in that order; the keys are distinct.
runtime::Value makeRow(std::initializer_list<std::pair<std::string_view, runtime::Value>> fields);
// Appends a prize entry {itemid, quantity} to a list of prizes (gold is item -1, silver -2);
// each caller decides the order of its kinds.
void addPrize(runtime::Value& items, int32_t itemId, int32_t quantity);
// The dynamic object of a row: a typed row's fields by name, in their declared order; any other
// value as it is. For a page that keeps a chosen row and edits it by name.
runtime::Value rowObject(const runtime::Value& row);
// A new collection whose data is the rows.
runtime::Ref<toolkit::data::ListCollection> collectionOf(runtime::ValueArray rows);

// A cell class as row data (the cell that shows a row); the page makes the cell with it.
runtime::Value cellClass(const components::PageClass& cls);
// The class a row names; null for anything else.
const components::PageClass* cellClassOf(const runtime::Value& value);

// A named field of a dynamic object or a record; undefined when it has none.
runtime::Value fieldOf(const runtime::Value& value, std::string_view name);
// A number of a table record; 0 when the record lacks it, so a row's value is never NaN.
double tableNumber(const runtime::Value& record, std::string_view key);
// A value as text; empty for null and undefined.
std::string textOf(const runtime::Value& value);
// Whether a list of levels holds the level; false for anything that is no list.
bool levelIn(const runtime::Value& levels, int32_t level);
// The "Skill" table record of a skill.
runtime::Value skillRecord(int32_t skillId);

}
