/*
 * Defines the field table of MysteryData; `nextFreeTime` is its only double and starts as NaN,
 * while the integers start at 0.
 */
#include "lumo/net/data/mystery/MysteryData.h"

namespace lumo::net::data::mystery {

LUMO_RECORD_TABLE(MysteryData, ProtoObj, freeNum, yuanBaoNum, nextFreeTime, constYuanbao, goods)

}
