#include "ui/characters/character_layout.h"

#include <array>

#include <fmt/format.h>

#include "engine/render/image.h"
#include "ui/characters/puppet.h"
#include "ui/kit/clips.h"

namespace {

// In the order of `Character`.
constexpr std::array kNames{"captain",  "engineer", "private", "general",   "adjutant",
                            "salesman", "mechanic", "old_man", "gun_dealer"};

// Every layer's pivot is the neck. The waist sinks a little below the place, so that no gap opens under it.
constexpr float kNeckHeight = 208;
constexpr float kBreathSeconds = 3.2f;

Object& AddLayer(Object& parent, const char* name, const char* layer) {
    Object& object = parent.AddChild(layer);
    object.Add<Image>(Sprite(fmt::format("characters/{}_{}", name, layer)));
    return object;
}

void AddFace(Puppet& puppet, Object& head, const char* name) {
    puppet.eyelids = AddLayer(head, name, "blink").Hidden();
    // The closed mouth is part of the head, and shows whenever the moving one does not cover it.
    puppet.lipsStop = head.AddChild("closed");
    puppet.lips = AddLayer(head, name, "half").Hidden();
    puppet.wideMouth = AddLayer(*puppet.lips, name, "open").Hidden();
}

}  // namespace

Puppet& BuildCharacter(Object& parent, Character who, kit::Place place, Facing facing) {
    const char* name = kNames.at(static_cast<std::size_t>(who));
    const float scale = place.height > 0 ? place.height / kCharacterSize.y : 1;
    Object& root = kit::Box(parent, name, place).Sized(kCharacterSize * scale);

    Object& waist = root.AddChild("waist").Anchored(Anchor::Bottom);
    waist.scale = {facing == Facing::Right ? scale : -scale, scale};
    Object& chest = waist.AddChild("chest");
    Object& neck = chest.AddChild("neck").At(0, kNeckHeight);
    AddLayer(neck, name, "body");
    Object& arm = AddLayer(neck, name, "arm");
    Object& head = AddLayer(neck, name, "head");

    kit::Animate(chest, kit::Pulse(chest, 0.015f, kBreathSeconds));
    kit::Animate(arm, kit::Sway(arm, 2, kBreathSeconds));
    kit::Animate(head, kit::Sway(head, 2.5f, kBreathSeconds * 1.5f));

    auto& puppet = root.Add<Puppet>();
    AddFace(puppet, head, name);
    return puppet;
}
