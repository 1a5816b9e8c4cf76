/*
 * Fills a reward card with its picture and texts, starts its animations, and counts its total
 * upward. `Describe` is enough for a card that just shows an amount; `ShowOnlyCard` also reads
 * what the player owns and sets the two ends of the count. From then on the animation moves
 * `fill`, `FrameStep` turns it into a number, and the upgrade bar draws that number in its late
 * step. Parts that a template leaves out stay null, so the shared paths test for them.
 */
#include "shop/reveals/reward_card.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "msg/chests.h"
#include "msg/common.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kLeastShowSeconds = 0.3f;
// Has to outlast the card's closing fade of 0.15 seconds, or the card would vanish in the middle
// of it.
constexpr float kLeaveSeconds = 1;
// From this share on the exact end value is shown: counting from 100 to 200, a fill of 0.98 gives
// 198 and 0.99 already gives 200.
constexpr float kFilled = 0.99f;

struct Description {
    Sprite picture;
    std::string name;
    std::string kind = {};
};

// Any kind without a case of its own is looked up as ammo, so its id must be a bullet that the
// cache knows. Only ammo gets a `kind` text here.
Description DescriptionOf(ShopStuffType kind, int id) {
    switch (kind) {
        case ShopStuffType::Metal: return {"goods/metal_1", Text(msg::Metal)};
        case ShopStuffType::Gem: return {"goods/gems_2", Text(msg::Gems)};
        case ShopStuffType::Avatar: return {AvatarPicture(id), Text(msg::NewAvatarCard)};
        case ShopStuffType::Tank:
            return {TankPicture(id), SharedInfo::cache.FindTank(id) ? MessaageManager::GetTankName(id) : ""};
        default:
            return {AmmoPicture(id), MessaageManager::GetBulletName(id),
                    MessaageManager::GetBulletTypeName(SharedInfo::cache.GetBullet(id)->type)};
    }
}

}  // namespace

void SpriteUpgradeBar::LateFrameStep() {
    // At least 1, since the fill divides by it.
    Max = std::max(Max, 1);
    const auto target = static_cast<float>(Max);
    Value = std::max(Value, 0.f);
    if (maxLimit) Value = std::min(Value, target);

    txt->text = std::to_string(ToInt(Value)) + "/" + std::to_string(Max);
    // Without `maxLimit` the text may run past the goal while the fill stops at full: 12 of 10
    // reads "12/10" on a full green bar, and "10/10" with the limit.
    objBlue->fillAmount = std::min(Value / target, 1.f);
    objBlue->object().SetActive(Value < target);
    objGreen->object().SetActive(Value >= target);
}

void ChestItemController::Describe(ShopStuffType kind, int id, int amount, bool isNew) {
    const Description description = DescriptionOf(kind, id);
    icon->sprite = description.picture;
    if (textMesh) textMesh->text = std::to_string(amount);
    if (txtAmmoName) txtAmmoName->text = description.name;
    if (txtAmmoType) txtAmmoType->text = description.kind;
    newMarker->SetActive(isNew);
    // An ammo that is only unlocked comes with no cards, and a "0" would spoil the news.
    if (isNew && amount == 0) textMesh->text = Text(msg::New);
}

void ChestItemController::Show() {
    animator->SetBool("Show1", true);
}

// `Hide1` leads to the closing fade from any state, so this also works while the card is still
// flying or turning.
void ChestItemController::Hide() {
    animator->SetBool("Hide1", true);
    DestroyAfter(kLeaveSeconds);
}

// Call it before the reward is added to `SharedInfo`, or the count would include it twice: with 40
// metal and a reward of 25 it should run from 40 to 65. The last call puts the starting number on
// the card at once, without waiting for a frame.
void ChestItemController::ShowOnlyCard(ShopStuffType kind, int id, int amount) {
    animator->SetBool("Show2", true);
    Describe(kind, id, amount, kind == ShopStuffType::Ammo && !SharedInfo::playerInfo.FindAmmo(id));
    if (kind == ShopStuffType::Metal) oldBarValue = SharedInfo::resources.Metal();
    if (kind == ShopStuffType::Gem) oldBarValue = SharedInfo::resources.Gem.Get();
    if (kind == ShopStuffType::Ammo) ShowAmmoProgress(id);
    if (kind == ShopStuffType::Tank) ShowTankProgress(id);
    newBarValue = oldBarValue + amount;
    ShowRunningTotal();
}

// Ammo the player lacks counts as level 1 with no cards. If there is no further requirement, the
// bar keeps the `Max` it had.
void ChestItemController::ShowAmmoProgress(int ammoId) {
    const C_PlayerAmmo* owned = SharedInfo::playerInfo.FindAmmo(ammoId);
    const int level = owned ? owned->Level : 1;
    oldBarValue = owned ? owned->ResourceCount : 0;
    if (const auto* next = SharedInfo::cache.GetBullet(ammoId)->GetUpdateRequires(level))
        bar->Max = next->ResourceRequire;
    txtLevel->text = Text(msg::TankLevelNumber, level);
}

void ChestItemController::ShowTankProgress(int tankId) {
    const C_PlayerTank* owned = SharedInfo::playerInfo.FindTank(tankId);
    const int level = owned ? owned->Level : 1;
    oldBarValue = owned ? owned->UpdateResource : 0;
    // A tank's requirement is stored with the level it leads to, hence the `+ 1`; for ammo the
    // current level is the key.
    if (const auto* next = SharedInfo::cache.FindTank(tankId, level + 1)) bar->Max = next->ResourceRequire;
    txtLevel->text = Text(msg::TankLevelNumber, level);
    // Must come after `Describe`, which blanks this label for tanks.
    txtAmmoType->text = Text(msg::TankCard);
}

void ChestItemController::HideOnlyCard() {
    animator->SetBool("Tap", true);
    DestroyAfter(kLeaveSeconds);
}

bool ChestItemController::CanHide() const {
    return dt >= kLeastShowSeconds;
}

void ChestItemController::_DisplayerBurst_SFX() {
    PlayUiSound("CardDisplayImpact");
}

void ChestItemController::_EpicDisplayerBurst_SFX() {
    OverlapUiSound("CardDisplayImpactEpic&Tank");
}

void ChestItemController::_EpicDisplayerStart_SFX() {
    OverlapUiSound("CardDisplayerStartEpic&Tank");
}

void ChestItemController::FrameStep() {
    dt += Time::Delta();
    ShowRunningTotal();
}

// Does nothing on cards from a chest, which have neither a bar nor a counter.
void ChestItemController::ShowRunningTotal() {
    const double total = fill < kFilled ? Lerp<double>(oldBarValue, newBarValue, fill) : newBarValue;
    if (bar) bar->Value = static_cast<float>(total);
    if (txtvalue) txtvalue->text = std::to_string(ToInt(total));
}
