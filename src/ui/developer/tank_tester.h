#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Button;
class InputField;
class Label;
class TankController;
class Toggle;

// A developer's panel in the battle. It puts any tank on the field, and drives, aims, fires and destroys it.
class TankTester final : public Component {
public:
    struct Model {
        std::string name;
        Template layout;
    };

    static inline Ref<TankTester> instance;

    // The battle calls it once its field stands.
    void Init();

    std::vector<Model> allTanks;
    Ref<Label> txtTankName, txtTankIndex;
    Ref<Button> btnPrevTank, btnNextTank, btnFire, btnDestroy;
    Ref<Toggle> tglLeft, tglRight, tglRotLeft, tglRotRight;
    Ref<InputField> inpAmmoIndex;
    Ref<TankController> tank;

    void Setup() override { instance = this; }
    void FrameStep() override;

private:
    void Pair(Toggle& one, Toggle& other);
    void ChangeTank(int step);
    void Fire();

    int _tankIndex = 0;
};
