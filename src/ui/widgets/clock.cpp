/*
 * Works out the time left until a moment and rewrites a label with it whenever more than a second
 * of frame time has gathered.
 */
#include "ui/widgets/clock.h"

#include "core/util/time_text.h"
#include "engine/core/time.h"
#include "engine/text/label.h"

Duration TimeLeftUntil(DateTime end) {
    return std::chrono::ceil<std::chrono::seconds>(end - Time::Wall());
}

void Clock::FrameStep() {
    t += Time::Delta();
    if (t <= 1) return;
    t = 0;
    Redraw();
}

void Clock::Redraw() {
    // The value of clockMode is the index, so the order must follow ShowClockMode.
    constexpr std::string (*kWordings[])(Duration) = {TovLibrary::TimeSpanToText, TovLibrary::TimeSpanToTextAbbreviate,
                                                      TovLibrary::TimeSpanToText_Number};
    txtTimer->text = kWordings[static_cast<int>(clockMode)](TimeLeftUntil(endTime));
}
