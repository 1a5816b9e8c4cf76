#include "engine/render/still_beneath.h"

#include "engine/scene/switched_on.h"

StillBeneath* StillBeneath::Shown() {
    const auto& stills = SwitchedOn<StillBeneath>::All();
    return stills.empty() ? nullptr : stills.back();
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
    SwitchedOn<StillBeneath>::Join(*this);
}

// The picture goes too: whatever lies beneath is live from now on, and is taken afresh when it is next held.
void StillBeneath::Disabled() {
    SwitchedOn<StillBeneath>::Leave(*this);
    picture_.reset();
    held_ = seen_ = {};
}
