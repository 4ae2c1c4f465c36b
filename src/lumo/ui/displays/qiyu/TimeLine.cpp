/*
 * Turns seconds into the texts of an activity's time line.
 */
#include "lumo/ui/displays/qiyu/TimeLine.h"

namespace lumo::ui::displays::qiyu {

std::string timeSwitch(int32_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    std::string text;
    int32_t days = seconds / 86400, rest = seconds % 86400;
    if (days > 0)
        text += std::to_string(days) + "天";
    int32_t hours = rest / 3600, withinHour = rest % 3600;
    if (hours > 0)
        text += std::to_string(hours) + "小时";
    int32_t minutes = withinHour / 60;
    if (minutes > 0)
        text += std::to_string(minutes) + "分钟";
    // Tests the seconds within the hour: 3661 reads "1小时1分钟" and drops its second, while 86405
    // reads "1天5秒".
    if (withinHour < 60)
        text += std::to_string(withinHour) + "秒";
    return text;
}

std::string timeLineText(const TimeLine& line, int32_t remain)
{
    if (remain >= 60)
        return line.running + timeSwitch(remain);
    if (remain > 0)
        return line.lastMinute;
    if (remain == 0)
        return line.over;
    // The claim period of an ended activity; INT32_MIN has no positive counterpart.
    int32_t left = remain == INT32_MIN ? INT32_MAX : -remain;
    // A `remain` of -90 puts "1分钟" between the two claim texts.
    return line.claimBefore + timeSwitch(left) + line.claimAfter;
}

}
