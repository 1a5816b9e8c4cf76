/*
 * Builds the row of chest slots: for each a button, one face per state, a chest picture, a video
 * sign and the animator that switches between them. `AddSlot` creates the animator first, then the
 * faces, and then the clips, which refer to both. The item receives the labels, the button and the
 * animator, and from then on the picture follows triggers and parameters. Their names, such as
 * "Unlock", "ChestId" and "IsNew", are plain strings, so whatever drives the animator has to spell
 * them the same way.
 */
#include "shop/chests/chest_slots_layout.h"

#include "engine/particles/particle_system.h"
#include "msg/chests.h"
#include "msg/common.h"
#include "shop/chests/chest_slot_item.h"
#include "shop/chests/chest_slots.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

namespace {

constexpr Vec2 kFirstSlot{377, 78};
// With slots 186 wide this leaves gaps of 16; the slots stand at x 377, 579, 781 and 983.
constexpr float kSlotSpacing = 202;
constexpr float kWidth = 186;
constexpr float kHeight = 136;
constexpr kit::Place kTopLine{0, 64, 150, 32};
constexpr kit::Place kBottomLine{0, -42, 170, 30};

// A slot has one face for each state. The chest stands in front of whichever is shown.
struct Faces {
    Object& empty;
    Object& locked;
    Object& ready;
    Object& unlocking;
    Object& complete;
    Object& chest;

    // Sets all five faces each time, so the result does not depend on which was shown before. The
    // chest is hidden only with the empty face. Faces are told apart by address, so `shown` must
    // be one of this object's own members.
    Clip Only(const Object& shown) const {
        Clip clip(0.05f);
        for (Object* face : {&empty, &locked, &ready, &unlocking, &complete}) clip.Active(*face, {{0, face == &shown}});
        return clip.Active(chest, {{0, &shown != &empty}});
    }
};

// The face starts hidden and waits for its state's clip; only the empty face is visible from the
// start.
Object& AddFace(Object& parent, const char* name, Tone tone) {
    Object& face = kit::Tile(parent, tone, {0, 0, kWidth, kHeight}).object().Hidden();
    face.name = name;
    return face;
}

// The locked, ready and unlocking faces all use this, so the clock keeps its place when one
// replaces another.
Label& AddTimer(Object& face) {
    const auto timer = kit::Counter(face, "icons/clock", kTopLine);
    timer.text.size = 19;
    return timer.text;
}

Object& AddEmptyFace(Object& parent) {
    Object& face = kit::Box(parent, "Empty");
    kit::Panel(face, "kit/well", {0, 0, kWidth, kHeight}).color = palette::White.WithAlpha(0.7f);
    // Black at 35 percent turns the war pack's picture into a faint shadow of a chest.
    kit::Picture(face, ChestPicture(ChestType::WarPack), {0, 12, 78, 70}).color = palette::Black.WithAlpha(0.35f);
    kit::Title(face, kBottomLine, msg::EmptyChestSlot, 17).color = palette::Steel;
    return face;
}

Object& AddCompleteFace(Object& parent) {
    Object& face = AddFace(parent, "Complete", Tone::Gold);
    kit::Rays(face, {0, 14, 210, 210}, palette::White);
    face.AddChild("sparks").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                 .rate = 6,
                                                                 .loop = true,
                                                                 .lifetime = {0.8f, 1.4f},
                                                                 .speed = {40, 80},
                                                                 .size = {12, 24},
                                                                 .shape = EmitterShape::Box,
                                                                 .extent = {kWidth, 60},
                                                                 .spread = 30,
                                                                 .space = ParticleSpace::Local});
    Object& caption = kit::Title(face, kBottomLine, msg::OpenNow, 24).object();
    kit::Animate(caption, kit::Pulse(caption, 0.1f, 0.8f));
    return face;
}

// Also hands the item its three timers and the gem price. The empty and complete faces have no
// label that changes. The chest comes last so that it stands after all faces among the children.
Faces AddFaces(ChestSlotItem& slot, Object& parent) {
    Object& empty = AddEmptyFace(parent);

    Object& locked = AddFace(parent, "Locked", Tone::Neutral);
    slot.txtLockTimer = AddTimer(locked);
    kit::Amount(locked, "icons/lock", {0, -42, 120, 26}, msg::Locked);

    Object& ready = AddFace(parent, "Ready", Tone::Primary);
    slot.txtReadyToUnlockTimer = AddTimer(ready);
    kit::Title(ready, kBottomLine, msg::TapToUnlock, 21);

    Object& unlocking = AddFace(parent, "Unlocking", Tone::Confirm);
    kit::Glow(unlocking, {0, 10, 140, 120});
    slot.txtUnlockingTimer = AddTimer(unlocking);
    slot.txtUnlockingPrice = kit::Amount(unlocking, "icons/gem", kBottomLine).text;

    Object& complete = AddCompleteFace(parent);
    return {empty, locked, ready, unlocking, complete, parent.AddChild("chest").At(0, -26).Hidden()};
}

void AddStates(ChestSlotItem& slot, const Faces& faces) {
    Object& chest = faces.chest;
    // Up 20 in 0.18 s, then down with a bounce until 0.4 s. It ends at no offset, so an idle clip
    // can take over from rest.
    const Clip hop = Clip(0.4f).Offset(chest, {{0, {}}, {0.18f, {0, 20}, Ease::OutQuad}, {0.4f, {}, Ease::OutBounce}});
    // An idle clip may be cut off in mid swing. This puts the chest back upright and in place
    // before the next state moves it.
    const Clip still = Clip().Offset(chest, {{0, {}}}).Rotation(chest, {{0, 0}});
    const auto enter = [&](const Object& face) { return faces.Only(face).With(still); };

    // The first state makes no sound, while "Open" shows the same empty face with one. Each
    // trigger plays its entering clip, and `Then` leads from there to an idle clip; "Lock" and
    // "Open" have none, so a locked chest rests after its shake. The idle clip of a complete chest
    // repeats every 5 s: a hop at 1 s, then a shake with its sound at 3.5 s.
    slot.animator->State("Empty", faces.Only(faces.empty))
        .Triggered("Open", enter(faces.empty).Event(0, slot, &ChestSlotItem::PlaySFX_OpenChest))
        .Triggered("Lock", enter(faces.locked).With(kit::Shake(chest, 4)))
        .Triggered("ReadyToUnlock", enter(faces.ready))
        .Triggered("Unlock", enter(faces.unlocking).With(hop).Event(0, slot, &ChestSlotItem::PlaySFX_UnlockChest))
        .Triggered("Complete", enter(faces.complete).With(hop).Event(0, slot, &ChestSlotItem::PlaySFX_CompleteChest))
        .State("ReadyIdle", kit::Bob(chest, {0, 4}))
        .State("UnlockingIdle", kit::Sway(chest, 3, 1))
        .State("CompleteIdle", Clip(5)
                                   .With(hop, 1)
                                   .With(kit::Shake(chest), 3.5f)
                                   .Event(3.5f, slot, &ChestSlotItem::PlaySFX_CompleteIdle)
                                   .Loop())
        .Then("ReadyToUnlock", "ReadyIdle")
        .Then("Unlock", "UnlockingIdle")
        .Then("Complete", "CompleteIdle");
}

// The picture follows "ChestId", and a new chest falls into its slot.
void AddChest(ChestSlotItem& slot, Object& holder) {
    // Raised by 41 within a holder that lies 26 below the middle, so the picture's centre is 15
    // above it. The holder sits near the chest's foot, and the chest sways about that point.
    Image& picture = kit::Picture(holder, {}, {0, 41, 104, 92});
    // A layer of its own lets the kind of chest change apart from the slot's state.
    AnimatorLayer& kinds = slot.animator->AddLayer().State("NoChest");
    // Starts at 1, as `NoChest` stands for an empty slot. Kind 3 gets the state "Chest3", entered
    // when "ChestId" equals 3. The loop ends at `MissionPack`, so a kind numbered after it would
    // have no picture here.
    for (int kind = 1; kind <= static_cast<int>(ChestType::MissionPack); ++kind) {
        const std::string name = "Chest" + std::to_string(kind);
        kinds.State(name, Clip().Picture(picture, {{0, ChestPicture(static_cast<ChestType>(kind))}}))
            .Transition("NoChest", name, {when::Equals("ChestId", static_cast<float>(kind))});
    }
    // Hidden by a scale of 0 until 0.3 s, the chest grows to 1.6 by 0.5 s, then drops from 150
    // above and shrinks to full size by 1.1 s. It moves the picture, not the holder, so it can run
    // together with the hops and idle clips of the states.
    slot.animator->Toggle(
        "IsNew", {},
        Clip(1.1f)
            .Scale(picture.object(), {{0.3f, 0}, {0.5f, 1.6f, Ease::OutQuad}, {1.1f, 1, Ease::OutBounce}})
            .Offset(picture.object(), {{0.5f, {0, 150}}, {1.1f, {}, Ease::OutBounce}})
            .Event(0.7f, slot, &ChestSlotItem::PlaySFX_NewChest));
}

void AddVideoSign(ChestSlotItem& slot, Object& parent) {
    // Hangs on the slot's face rather than on the chest, so it does not hop or sway along. It
    // starts hidden, like the toggle's off clip.
    Object& sign = kit::Picture(parent, "icons/video", {66, 4, 44, 44}).object().Hidden();
    sign.name = "VideoSign";
    kit::Animate(sign, kit::Pulse(sign, 0.15f, 0.8f));
    slot.animator->Toggle("VideoAvailable", Clip().Active(sign, {{0, false}}), Clip().Active(sign, {{0, true}}));
}

ChestSlotItem& AddSlot(Object& parent, int index) {
    const float x = kFirstSlot.x + kSlotSpacing * static_cast<float>(index);
    // Button names count from 1: index 0 becomes "btnChestSlot1".
    Button& button = kit::BareButton(parent, "btnChestSlot" + std::to_string(index + 1),
                                     {x, kFirstSlot.y, kWidth, kHeight, Anchor::BottomLeft});
    Object& face = kit::FaceOf(button);
    auto& slot = button.object().Add<ChestSlotItem>();
    slot.button = button;
    slot.animator = face.AddChild("states").Add<Animator>();
    // Triggers mark a change of state. An animator that started over after its page was hidden
    // would show the empty face for a slot that still holds a chest.
    slot.animator->keepStateWhenInactive = true;

    const Faces faces = AddFaces(slot, face);
    AddStates(slot, faces);
    AddChest(slot, faces.chest);
    AddVideoSign(slot, face);
    return slot;
}

}  // namespace

ChestSlot& AddChestSlots(Object& page) {
    Object& root = kit::Page(page, "ChestSlots");
    auto& slots = root.Add<ChestSlot>();
    // Entry 0 is the leftmost slot, the one that the tutorial's chests use.
    for (int i = 0; i < ChestSlot::kCount; ++i) slots.slots[i] = AddSlot(root, i);
    return slots;
}
