#pragma once

#include "engine/scene/object.h"

class Shellik;

// The behaviours that more than one file names. Any other is defined, and named, in the file of its weapon alone.
namespace kind {

Shellik& Plain(Object& root);      // a shell that does nothing but what its row says
Shellik& Shielding(Object& root);  // hands out shields where it blasts

// A behaviour that needs no pieces of its own, only its class: `{60, {kind::Of<bltGhost>, ...}}`.
template <class Behaviour>
Shellik& Of(Object& root) {
    return root.Add<Behaviour>();
}

}  // namespace kind
