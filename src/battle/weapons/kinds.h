#pragma once

class Object;
class Shellik;

// The behaviours that more than one file names. Any other is defined, and named, in the file of its weapon alone.
namespace kind {

Shellik& Plain(Object& root);      // a shell that does nothing but what its row says
Shellik& Shielding(Object& root);  // hands out shields where it blasts

}  // namespace kind
