#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// The attributes a shell gives: one for `spiritType` 0, two otherwise, in the order of `attType`.
size_t attributeCount(const RenDaoItem& item);
// The icon key of attribute `i`; empty when the shell has no such key.
std::string attributeIcon(const RenDaoItem& item, size_t i);
// The value of attribute `i` at a level: its base, plus its growth for every level above 1.
int32_t attributeAt(const RenDaoItem& item, size_t i, int32_t level);

}

namespace lumo::ui::displays::rendao {

// The icon of an attribute key: the four basic keys in their "_white" forms (a key already so
// named stays), any other key as it is.
std::string whiteIcon(const std::string& key);
// A one-attribute shell's basic key takes its "_white" form in the record itself, so the views
// opened from it later see the same key.
void whitenKey(RenDaoItem& item);
// The text of attribute `i` at a level, "+" before it or bare.
std::string bonusText(const RenDaoItem& item, size_t i, int32_t level, bool plus);

}
