#include "lumo/common/enum/ItemType.h"

#include "runtime/Ecma.h"

namespace lumo::common::enum_ {

namespace {

int32_t millions(int32_t id) { return runtime::ecma::toInt32(static_cast<double>(id) / 1000000.0); }

}

bool ItemType::isItemASkill(int32_t id) { return millions(id) == 21; }

bool ItemType::isItemAEquip(int32_t id) { return millions(id) == 22; }

bool ItemType::isDongTaiLiBao(int32_t id) { return id > 23029999 && id < 23040000; }

}
