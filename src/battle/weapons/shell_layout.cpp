/*
 * Turns a row of the weapon table into a working shell. ShellTemplate wraps the row in a builder;
 * when that runs, BuildShell adds the body, trail, look and sounds, lets the row's kind add its
 * behaviour, and then fills in the shared fields. This order matters, because kinds look up those
 * children and the rigid body while they build.
 */
#include "battle/field/terrain/crater_mark.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"

namespace {

constexpr float kGlowAlpha = 0.8f;
constexpr float kFlightLoopVolume = 0.5f;

void AddBody(Object& root, const ShellSpec::Body& spec) {
    root.layer = spec.layer;
    auto& body = root.Add<RigidBody>();
    body.gravityScale = spec.gravity;
    body.angularDrag = spec.angularDrag;
    body.freezeRotation = spec.seeForward;
    auto& collider = root.Add<CircleCollider>(spec.radius);
    collider.isTrigger = spec.trigger;
    collider.bounciness = spec.bounciness;
    collider.friction = spec.friction;
}

// Gives the glow, if there is one.
Image* AddLook(Object& look, const ShellSpec::Look& spec) {
    Image* light = nullptr;
    if (spec.glow > 0) {
        light = &look.AddChild("light").Sized(spec.glow, spec.glow).Add<Image>("fx/glow");
        light->color = spec.tint.WithAlpha(kGlowAlpha);
    }
    // A kind that draws itself passes no sprite, and then there is no "sprite" child to find.
    if (spec.sprite) look.AddChild("sprite").Add<Image>(std::string("shells/") + spec.sprite);
    return light;
}

// The loop is on the look, so that it ends when the shell vanishes.
void AddSounds(Object& root, Object& look, const ShellSpec::Firing& spec) {
    // On the root, so hiding the look does not cut the firing sound short.
    if (spec.sound) root.Add<AudioSource>(spec.sound);
    if (!spec.flightLoop) return;
    auto& flight = look.Add<AudioSource>(spec.flightLoop);
    flight.loop = true;
    flight.volume = kFlightLoopVolume;
}

void SetImpact(Shellik& shell, const ShellSpec::Impact& spec, Color tint) {
    shell.radius = spec.radius;
    shell.takhrib = spec.crater;
    shell.bounceCount = spec.bounces;
    shell.ExplodeEveryBounce = spec.everyBounce;
    if (spec.crater > 0) shell.trainTrackObject = BuildCraterMark;
    // The kind has run by now, so an effect that it chose itself is kept; these are only defaults.
    // The fields above are overwritten whatever the kind set.
    if (!shell.impactPref) shell.impactPref = ImpactArea(tint);
    if (!shell.explosionParticlePrefab) {
        shell.explosionParticlePrefab = BlastEffect(spec.blast, static_cast<float>(spec.radius), tint);
    }
}

void BuildShell(Object& root, const ShellSpec& spec) {
    root.name = "shell";
    root.Sorted(layer::Shells);
    AddBody(root, spec.body);
    Object& trail = root.AddChild("trail").Sorted(layer::Shells, -1);
    BuildTrail(trail, spec.look.trail, spec.look.tint, spec.body.radius);
    Object& look = root.AddChild("look");
    Image* light = AddLook(look, spec.look);
    AddSounds(root, look, spec.firing);

    // Anything that a kind's builder sets in the fields assigned below is replaced, so lasting
    // changes belong in the row.
    Shellik& shell = spec.kind(root);
    shell.look = look;
    shell.trail = trail;
    shell.Light = light;
    // Gathered after the kind has run, so the search also covers what a kind hung below the trail.
    for (ParticleSystem* system : trail.GetAllInChildren<ParticleSystem>()) shell.Particles.emplace_back(system);
    shell.muzzleId = static_cast<int>(spec.firing.muzzle);
    shell.SeeForward = spec.body.seeForward;
    shell.launchAngularVelocity = spec.body.spin;
    SetImpact(shell, spec.impact, spec.look.tint);
}

}  // namespace

Shellik& kind::Plain(Object& root) {
    return root.Add<Shellik>();
}

Template ShellTemplate(int index) {
    // The lookup happens now, so an unknown index throws here and not when a shell is built. The
    // template holds a reference to the row, which must therefore outlive it.
    return [&spec = WeaponTable().at(index)](Object& root) { BuildShell(root, spec); };
}

std::map<int, Template> ShellTemplates() {
    std::map<int, Template> templates;
    // Rows for parts, such as PartOf(29), get a template too, not only the weapons.
    for (const auto& row : WeaponTable()) templates[row.first] = ShellTemplate(row.first);
    return templates;
}
