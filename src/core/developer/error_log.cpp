/*
 * Collects error messages from the log and shows the latest ones in a label.
 */
#include "core/developer/error_log.h"

#include "engine/text/label.h"

void MyLog::Enabled() {
    listener_.emplace([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error) Keep(message);
    });
}

void MyLog::Keep(const std::string& message) {
    // Messages come in one at a time, so dropping one is enough: the twelfth error pushes out the
    // first.
    if (myLogQueue.size() == kLinesKept) myLogQueue.pop_front();
    myLogQueue.push_back("\n [Error] : " + message);
    label->text.clear();
    for (const std::string& line : myLogQueue) label->text += line;
}
