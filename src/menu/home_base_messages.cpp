/*
 * Asks the server to empty a numbered building, and passes the building's number and the metal
 * total from its answer to a callback.
 */
#include "menu/home_base_messages.h"

#include "core/protocol/wire.h"

void HomeBaseMessages::RequestMetalCollect(int collectorNumber) {
    Emit("RequestMetalCollect", {{"CNumber", collectorNumber}});
}

void HomeBaseMessages::RegisterHomeBaseEvents() {
    On("requestMetalCollectComplete", requestMetalCollectComplete,
       [](const Json& json) { return std::tuple(json["CNumber"].Int(), Truncated(json["metal"])); });
}
