#pragma once

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Label;
struct C_PlayerAmmo;

// An ammo's card in the workshop. A tap opens its upgrade dialog.
class BuyBulletButton final : public Component {
public:
    // Null for an ammo that the player does not own.
    void Initial(const C_PlayerAmmo* owned);
    void ChangeAmmoLevel(int level);
    void Disable();
    // These lift like parts out of the card, so that those of all cards can be drawn together.
    void BatchingStep1();
    void BatchingStep2();
    void BatchingStep3();

    int BulletId = 0;
    int LevelRequire = 0;  // an arena
    int Count = 0;
    bool CommingSoon = false;
    int ammoLevel = 1;
    bool disabled = false;

    Ref<Button> btnBuy;
    Ref<Image> Icon, BulletBorder;
    Ref<Label> txtCount, txtLevelReq, bulletName, txtAmmoLevel;
    Ref<Object> imgLevelUp1, imgLevelUp2, imgLevelupBorder;  // no further level, a further level, their plate

private:
    void Launch() override;
    void Redraw();
    void btnBuy_Click();
    void Lift(std::initializer_list<Object*> parts);
};
