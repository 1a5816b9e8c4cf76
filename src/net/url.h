#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace net {

using Query = std::map<std::string, std::string, std::less<>>;

// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
// A "%" that starts no valid escape stays as it is.
std::string PercentDecode(std::string_view text);

// The decoded pairs after the "?" of an address. Of a repeated name the first counts.
Query ParseQuery(std::string_view address);

// An absolute address, taken apart.
struct Url {
    std::string scheme;  // lower-cased
    std::string host;
    std::string port;    // the scheme's own when the address names none
    std::string target;  // path and query, still encoded

    static std::optional<Url> Parse(const std::string& address);
};

bool IsHttpAddress(const std::string& address);

}  // namespace net
