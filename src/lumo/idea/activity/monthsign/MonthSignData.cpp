/*
 * Names the sign-in record's fields for the record macro, over ProtoObj.
 */
#include "lumo/idea/activity/monthsign/MonthSignData.h"


namespace lumo::idea::activity::monthsign {

using net::data::ProtoObj;

LUMO_RECORD_TABLE(MonthSignData, ProtoObj, month, info, num, reward, pday, pdaynum, today, days)

}
