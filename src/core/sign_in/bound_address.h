#pragma once

#include <string>
#include <string_view>

// The e-mail address that the device believes its player is bound to. It is kept trimmed and in lower case.
namespace BoundAddress {

std::string Normalised(std::string_view address);

// "" when there is none.
std::string Get();
void Set(std::string_view address);
// Also signs out of the games account.
void Drop();

}  // namespace BoundAddress
