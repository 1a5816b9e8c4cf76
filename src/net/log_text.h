#pragma once

#include <string>
#include <string_view>

namespace net {

// A text as a log shows it, whatever it came from: valid UTF-8 on one line, in the order it was written. Broken bytes
// become U+FFFD; controls, line and paragraph separators and invisible format characters (the direction marks among
// them) become \uXXXX.
std::string LogText(std::string_view text);

// A control, a line or paragraph separator or an invisible format character: what shows nothing, or changes how the
// text around it shows.
bool IsUnseen(char32_t character);

}  // namespace net
