/*
 * Throws the error for using an empty Ref, with the type's name made readable where the demangler
 * can do so.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

void ThrowEmptyRef(const std::type_info& refType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : refType.name()));
}
