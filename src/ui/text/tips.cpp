/*
 * Draws a message number from FirstTip to LastTip, both included, and returns its text.
 */
#include "ui/text/tips.h"

#include "engine/core/random.h"
#include "msg/common.h"
#include "ui/text/text.h"

std::string RandomTip() {
    return Text(MessageId(Random::Range(int(msg::FirstTip), int(msg::LastTip) + 1)));
}
