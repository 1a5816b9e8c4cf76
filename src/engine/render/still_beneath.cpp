#include "engine/render/still_beneath.h"

#include <algorithm>
#include <vector>

namespace {

// Never destroyed, as a component may still be leaving it while the process ends.
std::vector<StillBeneath*>& Switched() {
    static auto* stills = new std::vector<StillBeneath*>;
    return *stills;
}

}  // namespace

StillBeneath* StillBeneath::Shown() {
    return Switched().empty() ? nullptr : Switched().back();
}

bool StillBeneath::Stands(const Content& beneath) {
    if (seen_ == beneath) return true;
    seen_ = beneath;
    return false;
}

void StillBeneath::Keep(TexturePtr picture) {
    picture_ = std::move(picture);
    held_ = seen_;
}

void StillBeneath::Enabled() {
    Switched().push_back(this);
}

// The picture goes too: whatever lies beneath is live from now on, and is taken afresh when it is next held.
void StillBeneath::Disabled() {
    std::erase(Switched(), this);
    picture_.reset();
    held_ = seen_ = {};
}
