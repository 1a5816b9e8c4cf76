/*
 * Reads the avatars from the bundle's avatars.json into one long-lived component, and finds them
 * by id through its static instance.
 */
#include "ui/widgets/avatars.h"

#include <utility>

#include "engine/assets/bundle.h"
#include "engine/scene/object.h"
#include "engine/scene/sole_instance.h"
#include "net/json.h"

namespace {

AvatarInfo ReadAvatar(const Json& entry) {
    return {.sprite = entry["sprite"].Text(), .gender = entry["female"].Bool() ? Gender::Female : Gender::Male};
}

}  // namespace

const AvatarInfo* DLA_Avatars::Find(int avatarId) {
    // The size is unsigned, and cmp_greater compares it with the int correctly. With 3 avatars, id
    // 3 gives entry 2 and id 4 gives null.
    if (!instance || avatarId < 1 || std::cmp_greater(avatarId, instance->avatars.size())) return nullptr;
    return &instance->avatars[avatarId - 1];
}

void DLA_Avatars::Setup() {
    BecomeSoleInstance(*this);
}

void InstantiateAvatars(const Bundle& bundle) {
    // A bundle without the file gives an empty table, in which Find returns null for every id.
    const auto avatars = Json::Parse(bundle.Read("avatars.json").value_or("[]")).Map(ReadAvatar);
    Instantiate([&avatars](Object& root) {
        root.name = "Avatars";
        root.Add<DLA_Avatars>().avatars = avatars;
    });
}
