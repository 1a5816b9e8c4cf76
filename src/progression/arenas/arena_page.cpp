/*
 * Fills an arena's page and switches it between its looks. Launch lists the ammo from the cache
 * and, when the arenas table has a row for the page, writes its trophies and reward. The dialog
 * picks the look: reached, dark, or the timed unlock that ends in a callback. The storm is a
 * component apart, counting down to its next strike and putting out each bolt after its time.
 */
#include "progression/arenas/arena_page.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_widgets.h"
#include "shop/chests/dialog_arena_chests.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/theme.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kTutorialAmmo[] = {5, 54, 10, 2, 7, 27, 9, 3, 65, 66, 67, 33, 12};
constexpr int kLongestSingleRow = 5;
constexpr Vec2 kAmmoGap{5, 5};
constexpr Color kUnlit{0.5f, 0.5f, 0.5f, 1};
constexpr float kIslandUnlockSeconds = 2;
constexpr float kMapUnlockSeconds = 0.1f;
constexpr int kThunderSounds = 4;
constexpr float kStrikeSeconds = 1;

// Two rows take the odd one on top: 7 ammo give 4 columns, so rows of 4 and 3.
int AmmoColumns(int count) {
    return count <= kLongestSingleRow ? count : (count + 1) / 2;
}

// The camp goes by its fixed list, whatever arena an ammo requires. Arena 1 leaves those out, so
// that they are not shown twice; later arenas do not check the list.
bool Lists(const ArenaController& page, const GameBullet& ammo) {
    if (ammo.type == AmmoType::Hidden) return false;
    const bool fromTutorial = Holds(kTutorialAmmo, ammo.bltID.Get());
    if (page.isTutorialArena) return fromTutorial;
    return ammo.LevelRequire == page.ArenaId && !(page.ArenaId == 1 && fromTutorial);
}

}  // namespace

// Sets at once the look that the unlock clip ends in, with the animator off so that it plays no
// part.
void MapIconController::HideLock() {
    animator->SetEnabled(false);
    Icon->grey = false;
    LockObject->SetActive(false);
    frame->color = palette::White;
}

void MapIconController::Unlock() {
    Icon->grey = false;
    animator->Play("ArenaMapUnlock");
}

void ArenaController::Launch() {
    ListAmmo();
    btnChestsInfo->onClick.Add(this, &ArenaController::btnChestsInfo_Click);

    const C_Arena* arena = SharedInfo::cache.FindArena(ArenaId);
    if (!arena) return;
    // The trophies shown are the upper bound of the arena before; without such a row the label
    // reads "+0".
    const C_Arena* before = SharedInfo::cache.FindArena(ArenaId - 1);
    txtMetalReward->text = std::to_string(arena->DestroyReward);
    txtTrophy->text = "+" + std::to_string(before ? before->Max : 0);
}

// Each row is centred by its own length. With 7 ammo in cells of 101, index 5 is the second of
// three in the lower row: x is 0 and y is -151.5. The count must be at least 1, or the division by
// columns fails.
Vec2 ArenaController::AmmoPosition(int index, int count, Vec2 cell) {
    const int columns = AmmoColumns(count);
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    return {cell.x * (index % columns - (inRow - 1) / 2.f), -cell.y * (row + 0.5f)};
}

void ArenaController::ListAmmo() {
    std::vector<const GameBullet*> listed;
    for (const GameBullet& ammo : SharedInfo::cache.AllBulletsInfo) {
        if (Lists(*this, ammo)) listed.push_back(&ammo);
    }
    const int count = Count(listed);
    Vec2 cell;
    for (int i = 0; i < count; ++i) {
        auto& button = Instantiate<ArenaAmmoButton>(arenaAmmoButtonPrefab, *ammoPanel);
        cell = button.object().Size() + kAmmoGap;
        button.object().At(AmmoPosition(i, count, cell));
        button.Show(listed[i]->bltID.Get(), SharedInfo::profileData.Arena < listed[i]->LevelRequire);
    }
    // The rows hang from the top edge, so the height is whole rows: 7 ammo in 4 columns make 2.
    ammoPanel->sizeDelta.y = cell.y * CeilToInt(Ratio(count, AmmoColumns(count)));
}

void ArenaController::btnChestsInfo_Click() {
    ShowDialog<DialogArenaChestInfo>("DialogArenaChestInfo").Initialize(ArenaId);
}

void ArenaController::ShowArena() {
    arenaPictureAnimator->Play("ArenaThumbLight");
    ArenaPicture->object().Find("Lock")->SetActive(false);
    for (const auto& map : maps) map->HideLock();
}

// The animator is switched off because its light and unlock clips set the picture's grey too.
void ArenaController::Dark() {
    arenaPictureAnimator->SetEnabled(false);
    ArenaPicture->color = kUnlit;
    ArenaPicture->grey = true;
}

// Waits out the island's clip, then opens the maps 0.1 s apart, so three maps take 2.3 s in all.
// The callback comes last, even without maps; the dialog needs it to let the player turn pages
// again.
Sequence ArenaController::UnlockNewArena(Callback<> callback) {
    arenaPictureAnimator->Play("ArenaThumbUnlcok");
    co_await Seconds(kIslandUnlockSeconds);
    for (const auto& map : maps) {
        map->Unlock();
        co_await Seconds(kMapUnlockSeconds);
    }
    callback();
}

void Arena5Controller::Launch() {
    remainingTime = Random::Range(minDelay, maxDelay);
}

void Arena5Controller::FrameStep() {
    remainingTime -= Time::Delta();
    if (remainingTime <= 0) {
        OverlapUiSound("thunder" + std::to_string(Random::Range(1, kThunderSounds + 1)));
        Strike& strike = Random::Pick(strikes);
        strike.thunder->SetActive(true);
        strike.life = kStrikeSeconds;
        remainingTime = Random::Range(minDelay, maxDelay);
    }
    // Runs after a new strike is set, so a bolt picked again while lit simply starts its second
    // anew.
    for (Strike& strike : strikes) {
        if (strike.life <= 0) continue;
        strike.life -= Time::Delta();
        if (strike.life <= 0) strike.thunder->SetActive(false);
    }
}
