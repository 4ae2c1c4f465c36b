/*
 * Binds the activity commands to listener methods and builds the outgoing requests.
 */
#include "lumo/idea/activity/ActivityProcessor.h"

#include "lumo/idea/activity/monthsign/MonthSignData.h"
#include "lumo/net/data/player/LibaoData.h"

namespace lumo::idea::activity {

void ActivityProcessor::onInit()
{
    reply<monthsign::MonthSignData>(ACT_QUERY, &IActivityListener::onOpen);
    // A sign-in is answered with the same record type as a query and runs the same handler, so
    // both refresh the calendar alike.
    reply<monthsign::MonthSignData>(ACT_SIGN, &IActivityListener::onOpen);
    reply<net::data::player::LibaoData>(ACT_GAIN, &IActivityListener::onGainGoods);
}

// An empty object rather than none: the command script takes objects only.
void ActivityProcessor::requestOpen() { sendFields(ACT_QUERY); }

void ActivityProcessor::requestSign(const std::string& type, const runtime::Value& data)
{
    runtime::Value request = runtime::Value::newObject();
    // Set before the extra keys, so that data can override it: type "a" with {sign:"b", day:3}
    // sends {sign:"b", day:3}. With null data, only {sign:"a"} is sent.
    request.set("sign", type);
    if (data.isObject()) {
        for (const auto& [key, value] : data.asObject().entries())
            request.set(key, value);
    }
    sendRequest(ACT_SIGN, request);
}

}
