#pragma once

#include <array>

#include "engine/scene/object.h"

class Button;
class Image;
class Label;
struct C_LeaderBoard;

// One player on the board. A tap offers their profile.
class LeaderboardRow final : public Component {
public:
    static constexpr float kHeight = 65;

    Ref<Label> txtRank, txtName, txtClanName, txtTrophy;
    std::array<Ref<Object>, 3> medals;  // in place of the first three ranks
    Ref<Image> imgFlag;
    Ref<Button> btn;

    void Initial(const C_LeaderBoard& data, int rank);
    void Show(const C_LeaderBoard& data);
    void SetRank(int rank);
};
