/*
 * A seed shell opens a portal at its point of contact, and the portal waits on a shared list until
 * its turn runs out, then blasts and closes. Initial() puts it on the list, NextTurnForAll()
 * counts the listed portals down, and AnyInRange() lets other code ask whether a position lies
 * inside an open one. A portal leaves the list before it blasts, so while it closes it no longer
 * counts as open.
 */
#include "battle/weapons/summoning/void_portal.h"

#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"

namespace {

constexpr float kClosingSeconds = 3;
constexpr int kCrater = 45;

// Does no harm itself: it opens a portal where it lands.
class VoidProtal final : public Shellik {
public:
    Template portalObject;

private:
    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        Instantiate<VoidPortalObject>(portalObject, hit.point).Initial(Origin(), PartDamage(0, 1));
        Finish();
    }
};

// Specks that fall from the rim into the middle.
void AddPull(Object& whirl) {
    AddParticles(whirl, {.sprite = "fx/star",
                         .rate = 22,
                         .loop = true,
                         .lifetime = 0.9f,
                         .speed = -VoidPortalObject::Range,
                         .size = {8, 15},
                         .shape = EmitterShape::Ring,
                         .extent = {VoidPortalObject::Range, 0},
                         .startColors = {hue::White, hue::Pink, hue::Cyan},
                         .sizeOverLife = {1, 1, 0.3f},
                         .alphaOverLife = {0, 1, 1, 1},
                         .space = ParticleSpace::Local});
}

void BuildPortal(Object& root) {
    constexpr float kWidth = 2 * VoidPortalObject::Range;
    root.name = "portal";
    root.Sorted(layer::TankLoole, -1);
    root.Add<AudioSource>("charge");
    // The whirl starts at scale 0 and stays unseen until Initial() sets the "Start" trigger.
    Object& whirl = root.AddChild("whirl").Scaled(0);
    whirl.AddChild("glow").Sized(kWidth * 1.4f, kWidth * 1.4f).Add<Image>("fx/glow").color = hue::Violet;
    // The width is twice Range, so the edge of this picture matches the distance tested by
    // IsInRange().
    whirl.AddChild("reach").Sized(kWidth, kWidth).Add<Image>("shells/fx/reach").color = hue::Violet.WithAlpha(0.7f);
    Object& arms = whirl.AddChild("arms");
    arms.Add<Image>("shells/portal");
    AddPull(arms);

    auto& portal = root.Add<VoidPortalObject>();
    portal.impactPref = ImpactArea(hue::Violet);
    portal.blast = BlastEffect(Blast::Magic, VoidPortalObject::Range, hue::Violet);
    portal.takhrib = kCrater;
    portal.animator = root.Add<Animator>();
    portal.animator->State("Closed")
        .Triggered("Start", Clip(0.6f).Scale(whirl, {{0, 0}, {0.6f, 1, Ease::OutBack}}))
        .Triggered("Destroy", Clip(0.5f).Scale(whirl, {{0, 1}, {0.5f, 0, Ease::InBack}}));
    // The spin has its own layer, so it goes on while the portal opens and closes.
    portal.animator->AddLayer().State("Whirl", Clip(3).Rotation(arms, {{0, 360}, {3, 0}}).Loop());
}

}  // namespace

bool VoidPortalObject::AnyInRange(Vec2 position) {
    // Entries are used without a null test, which relies on Destroyed() taking each portal off the
    // list.
    return std::ranges::any_of(lists, [&](const auto& portal) { return portal->IsInRange(position); });
}

void VoidPortalObject::NextTurnForAll() {
    // The loop runs over a copy because NextTurn() erases from `lists`, which would invalidate
    // iterators into it.
    for (const auto& portal : std::vector(lists)) portal->NextTurn();
}

void VoidPortalObject::Initial(const ShotOrigin& origin, int damage) {
    animator->SetTrigger("Start");
    origin_ = origin;
    _damage = damage;
    // One turn remains, so the first NextTurn() brings it to 0 and sets off the blast.
    turnRemains = 1;
    lists.emplace_back(this);
}

void VoidPortalObject::NextTurn() {
    if (--turnRemains > 0) return;
    Unlist();
    Explode();
}

bool VoidPortalObject::IsInRange(Vec2 position) const {
    // The count is 0 before Initial() and after the blast, so the portal has no range then. A
    // position exactly 100 away is outside.
    return turnRemains >= 1 && Distance(object().Position(), position) < Range;
}

void VoidPortalObject::Explode() {
    const Vec2 centre = object().Position();
    animator->SetTrigger("Destroy");
    Shellik::Tremble();
    auto& area = Instantiate<CircleEfficient>(impactPref, centre);
    area.Initial(origin_, Range, static_cast<float>(_damage));
    area.CheckCollision(origin_.penetrate);
    Instantiate(blast, centre);
    Shellik::explosions.push_back({centre, takhrib});
    // The closing clip takes half a second, so it has ended well before the object goes.
    DestroyAfter(kClosingSeconds);
}

void VoidPortalObject::Unlist() {
    // Dead references are dropped as well, and a second call, as from Destroyed() after the blast,
    // finds nothing of this portal to erase.
    std::erase_if(lists, [this](const auto& portal) { return !portal || portal.get() == this; });
}

namespace {

Shellik& Portal(Object& root) {
    auto& shell = root.Add<VoidProtal>();
    shell.portalObject = BuildPortal;
    return shell;
}

using namespace hue;

// clang-format off
const WeaponEntry voidPortal{{
    .id = 67,
    .traits = {.spendsList = true},
    .templates = {
        {67, {Portal, {"void_seed", Trail::Sparkle, Violet, 70}, {Blast::None, 0, 0},
              {.radius = 9, .spin = -600}, {Muzzle::Magic, "shotMagic"}}},
    },
}};
// clang-format on

}  // namespace
