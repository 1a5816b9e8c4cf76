#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Bundle;

enum class Gender { Male, Female };

// A face that a player can wear. Its gender picks the voice of the battle chat.
struct AvatarInfo {
    Sprite sprite;
    Gender gender = Gender::Male;
};

// The long-lived table of avatars, made at sign-in from the downloaded bundle. To show one, use `AvatarPicture`.
class DLA_Avatars final : public Component {
public:
    static inline Ref<DLA_Avatars> instance;

    std::vector<AvatarInfo> avatars;  // entry 0 is avatar 1

    // Null for an id outside the table, and while there is no table.
    static const AvatarInfo* Find(int avatarId);

    void Setup() override;
};

// Makes the table from the loaded bundle "avatars". A second table removes itself.
void InstantiateAvatars(const Bundle& bundle);
