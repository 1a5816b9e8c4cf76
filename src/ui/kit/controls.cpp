/*
 * Builds the controls that a player taps or types in. Pressable makes their common frame: a root
 * that takes the taps, a child called "face" that carries the looks, and a ButtonLook that
 * animates the face. The builders then decorate the face, and FaceOf and CaptionOf find those
 * parts again by searching the tree. Composite controls, such as the dropdown, are put together
 * from the simpler ones.
 */
#include "ui/kit/controls.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "ui/kit/kit.h"
#include "ui/widgets/tab_button.h"
#include "ui/widgets/toggle_button.h"

namespace kit {
namespace {

// Makes a button's face answer the finger.
class ButtonLook final : public Component {
public:
    ButtonLook(::Button& button, Object& face) : button_(button), face_(face) {}

    // Off for bare buttons and check boxes; SurfaceButton turns it on.
    bool greysOut = false;

private:
    static constexpr Vec2 kSquashed{0.95f, 0.9f};
    static constexpr float kSquashSeconds = 0.07f;

    void LateFrameStep() override {
        // Runs on unscaled time, so a button still answers while the game's clock is slowed or
        // stopped. A full squash takes 0.07 seconds.
        const float squash = MoveTowards(squash_, button_->IsPressed() ? 1 : 0, Time::UnscaledDelta() / kSquashSeconds);
        // The exchange stores the new value and returns the old one, so the scale is written only
        // when it changes.
        if (std::exchange(squash_, squash) != squash) face_->scale = Lerp(Vec2{1, 1}, kSquashed, squash);
        // Because lit_ starts as true, a button that is not interactable from the beginning turns
        // grey at its first step. Later the renderers are visited only when the state flips, so a
        // picture added to a grey button keeps its colours until then.
        if (!greysOut || std::exchange(lit_, button_->interactable) == button_->interactable) return;
        for (Renderer* renderer : face_->GetAllInChildren<Renderer>()) renderer->grey = !lit_;
    }

    Ref<::Button> button_;
    Ref<Object> face_;
    float squash_ = 0;
    bool lit_ = true;
};

// Kind must be a button or derive from one, as ButtonLook and FaceOf need. The tap area lies on
// the root and only the face is scaled, so the target does not shrink under the finger.
template <class Kind>
Kind& Pressable(Object& parent, std::string name, Place place) {
    Object& root = Box(parent, std::move(name), place);
    root.Add<TapArea>();
    auto& button = root.Add<Kind>();
    root.Add<ButtonLook>(button, Page(root, "face"));
    return button;
}

::Button& SurfaceButton(Object& parent, std::string name, const Sprite& surface, Place place) {
    ::Button& button = BareButton(parent, std::move(name), place);
    button.object().Require<ButtonLook>().greysOut = true;
    // The surface is drawn for a height of 72. A button of 62 gets 0.86, one of 48 would get 0.67
    // and is held at 0.7.
    FaceOf(button).Add<Image>(surface).detailScale = std::clamp(place.height / 72, 0.7f, 1.1f);
    return button;
}

// What is on a button sits a little high, clear of its dark lower edge.
constexpr float kLift = 3;

// A height of 72 gives about 26.6; one of 40 would give 14.8 and is raised to 18.
float CaptionSize(Place place) {
    return std::clamp(place.height * 0.37f, 18.f, 42.f);
}

}  // namespace

::Button& BareButton(Object& parent, std::string name, Place place) {
    return Pressable<::Button>(parent, std::move(name), place);
}

// Relies on the child's name, so it works only for buttons made by Pressable.
Object& FaceOf(const ::Button& button) {
    return *Ref(button.object().Find("face"));
}

// Takes a label found under the face, so a bare button has no caption until one is added there.
Label& CaptionOf(const ::Button& button) {
    return *Ref(FaceOf(button).GetInChildren<Label>());
}

// It sets the "button" surface whatever was there before, so a round button would lose its shape.
void SetTone(const ::Button& button, Tone tone) {
    FaceOf(button).Require<Image>().sprite = Surface("button", tone);
}

::Button& Button(Object& parent, std::string name, Tone tone, const Wording& caption, Place place) {
    ::Button& button = SurfaceButton(parent, std::move(name), Surface("button", tone), place);
    Title(FaceOf(button), {0, kLift, place.width - 24, place.height - 10}, caption, CaptionSize(place));
    return button;
}

::Button& SignedButton(Object& parent, std::string name, Tone tone, const Sprite& icon, const Wording& caption,
                       Place place) {
    const float side = place.height * 0.64f;
    ::Button& button = Button(parent, std::move(name), tone, caption, place);
    // The caption gives up the picture's width and shifts by half of it. That leaves 16 free at
    // the far edge and 4 between caption and picture.
    CaptionOf(button).object().At(Mirrored(-side / 2), kLift).Sized(place.width - side - 32, place.height - 10);
    Picture(FaceOf(button), icon, Mirrored({-side / 2 - 12, kLift, side, side, Anchor::Right}));
    return button;
}

::Button& IconButton(Object& parent, std::string name, Tone tone, const Sprite& icon, Place place) {
    ::Button& button = SurfaceButton(parent, std::move(name), Surface("button", tone), place);
    Picture(FaceOf(button), icon, {0, kLift, place.width * 0.64f, place.height * 0.64f});
    return button;
}

::Button& RoundButton(Object& parent, std::string name, Tone tone, const Sprite& icon, Place place) {
    ::Button& button = SurfaceButton(parent, std::move(name), Surface("round", tone), place);
    Picture(FaceOf(button), icon, {0, 0, place.width * 0.62f, place.height * 0.62f});
    return button;
}

::Button& CloseButton(Object& parent, Place place) {
    return RoundButton(parent, "btnClose", Tone::Danger, "kit/close", place);
}

PriceButtonParts PriceButton(Object& parent, std::string name, Tone tone, const Sprite& icon, Place place) {
    ::Button& button = SurfaceButton(parent, std::move(name), Surface("button", tone), place);
    // Amount letters its number at 0.68 of the row's height, and 1.5 times that is about 1, so the
    // number comes out near the size of a normal caption.
    const auto amount = Amount(FaceOf(button), icon, {0, kLift, place.width - 24, CaptionSize(place) * 1.5f});
    return {button, amount.text, amount.icon};
}

// Both looks lie on the face for TabButton to choose from. The one for "off" stops 6 short of the
// top, so a chosen tab stands taller.
TabButton& Tab(Object& parent, std::string name, const Wording& caption, Place place) {
    ::Button& button = BareButton(parent, std::move(name), place);
    Object& face = FaceOf(button);
    auto& tab = button.object().Add<TabButton>();
    tab.button = button;
    tab.objDisable = face.AddChild("off").Stretched(0, 0, 0, 6).Add<Image>(Surface("tab", Tone::Neutral)).object();
    tab.objEnabled = Page(face, "on").Add<Image>(Surface("tab", Tone::Gold)).object();
    Title(face, {0, -3, place.width - 24, place.height - 12}, caption, CaptionSize(place));
    return tab;
}

// Only the position and anchor of the place count; the size is fixed because the knob's travel is
// made for it.
ToggleButton& Switch(Object& parent, std::string name, Place place) {
    constexpr float kTravel = 24;
    constexpr float kSeconds = 0.12f;
    ::Button& button = BareButton(parent, std::move(name), {place.x, place.y, 96, 48, place.anchor});
    Image& light = Bar(FaceOf(button), Tone::Confirm, {0, 0, 92, 40}).fill;
    Object& knob = Picture(FaceOf(button), Surface("round", Tone::Gold), {0, 0, 50, 50}).object();
    // Knob and light share one clip, so the light reaches its end just as the knob does.
    const auto slide = [&](float x, float lit) {
        return Clip(kSeconds).Position(knob, {{kSeconds, {x, 0}, Ease::OutQuad}}).Alpha(light, {{kSeconds, lit}});
    };

    auto& toggle = button.object().Add<ToggleButton>();
    toggle.anim = button.object().Add<Animator>();
    toggle.anim->Layer().Toggle("Value", slide(-kTravel, 0), slide(kTravel, 1));
    return toggle;
}

Toggle& CheckBox(Object& parent, std::string name, Place place) {
    auto& toggle = Pressable<Toggle>(parent, std::move(name), place);
    FaceOf(toggle).Add<Image>(Sprite("kit/field"));
    Image& mark = Picture(FaceOf(toggle), "kit/check", {2, 2, place.width, place.height});
    mark.color = palette::Lime;
    toggle.mark = mark.object();
    return toggle;
}

// The box comes first, since DressField measures the object to lay out its text.
InputField& Field(Object& parent, std::string name, Place place, const Wording& hint) {
    auto& field = Box(parent, std::move(name), place).Add<InputField>();
    DressField(field, hint);
    return field;
}

void DressField(InputField& field, const Wording& hint) {
    Object& root = field.object();
    const Vec2 size = root.Size();
    root.Add<Image>(Sprite("kit/field")).takesTaps = true;
    const auto lettering = [&](const Wording& text) -> Label& {
        const Place inside{0, 0, size.x - 32, size.y - 12};
        // A height of exactly 80 still gives a single line.
        return size.y > 80 ? Paragraph(root, inside, text) : Note(root, inside, text, 24);
    };

    field.placeholder = lettering(hint);
    field.placeholder->color = palette::Steel;
    field.label = lettering({});
    // The caret is a child of the typed label, so its place is relative to that text and not to
    // the field.
    field.caret = Box(field.label->object(), "caret", {0, 0, 3, 28}).Hidden().Add<Image>(palette::Blue).object();
}

::Dropdown& Dropdown(Object& parent, std::string name, Place place, const std::vector<std::string>& options) {
    constexpr float kRowHeight = 48;
    constexpr int kRowsShown = 6;
    ::Button& button = Button(parent, std::move(name), Tone::Neutral, {}, place);
    Picture(FaceOf(button), "kit/down", {-26, kLift, 26, 26, Anchor::Right});
    auto& dropdown = button.object().Add<::Dropdown>();
    dropdown.options = options;
    dropdown.caption = CaptionOf(button);
    button.onClick.Add(&dropdown, &::Dropdown::ToggleList);

    // The 24 covers the scroll padding of 8 at both ends and the 8 by which the scroll area is
    // lower than the panel. Four options give 216; from six on it stays at 312 and the rest
    // scrolls.
    const float height = std::min(Count(options), kRowsShown) * kRowHeight + 24;
    // The list hangs on the button's root and not on its face, so it neither squashes with the
    // button nor gets in the way of CaptionOf.
    dropdown.list = Panel(button.object(), "kit/paper", {0, -height / 2, place.width, height, Anchor::Bottom}).object();
    dropdown.list->Sorted(layer::Dialog).Hidden();
    Object& rows = *ScrollColumn(*dropdown.list, {0, 0, place.width, height - 8}, 0).content;
    // Rows are made once from the given options, so changing the dropdown's options later adds
    // none.
    for (int i = 0; i < Count(options); ++i) {
        ::Button& row = BareButton(rows, "option " + options[i], {0, 0, place.width - 24, kRowHeight});
        Note(FaceOf(row), {0, 0, place.width - 24, kRowHeight}, options[i]);
        row.onClick.Add(&dropdown, [&dropdown, i] { dropdown.Choose(i); });
    }
    return dropdown;
}

}  // namespace kit
