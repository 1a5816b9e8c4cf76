/*
 * Edits a line or more of text for the one field that has focus, which all fields share through
 * `focused`. `FrameStep` applies the typed keys and then decides whether focus ends;
 * `LateFrameStep` copies the outcome to the label, placeholder and caret. The caret is a byte
 * offset that must stay on a character boundary within `text_`.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "engine/text/unicode.h"

namespace {

constexpr float kBlinkPeriod = 1;

Ref<InputField> focused;

bool IsPrintable(char32_t character) {
    return character >= U' ' && character != U'\x7f';
}

}  // namespace

bool InputField::AnyFocused() {
    return static_cast<bool>(focused);
}

bool InputField::IsFocused() const {
    return focused == this;
}

void InputField::SetText(std::string_view text) {
    const std::string fitting = TruncateUtf16(text, characterLimit);
    caretAt_ = fitting.size();
    if (std::exchange(text_, fitting) != fitting) onChanged();
}

void InputField::Focus() {
    if (IsFocused() || !interactable) return;
    // The old field ends its edit, and tells its listeners, before this one takes over.
    if (focused) focused->Unfocus();
    focused = this;
    caretAt_ = text_.size();
    lastEdit_ = Time::UnscaledNow();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    focused = nullptr;
    onEndEdit();
}

void InputField::Click(const PointerEvent& event) {
    if (!IsFocused()) return Focus();
    const Vec2 point = label->object().WorldMatrix().Inverse().Point(event.position);
    // The first tap only gives focus, with the caret at the end; later taps move it. The bound
    // keeps the caret within `text_`, whatever the label shows.
    caretAt_ = std::min(label->OffsetAt(point), text_.size());
}

void InputField::FrameStep() {
    if (!IsFocused()) return;
    // Comes before the checks that end focus, so keys typed in the same frame still count.
    Edit();
    const bool tappedElsewhere = Input::PointerWentDown() && Pointer::HandlerAt(Input::PointerPosition()) != &object();
    if (tappedElsewhere || Input::WentDown(Key::Escape) || !interactable) Unfocus();
}

void InputField::Edit() {
    const std::string before = text_;
    for (const char32_t character : DecodeUtf8(Input::TypedText())) {
        if (IsPrintable(character) && (!accepts || accepts(character))) Insert(character);
    }
    if (Input::WentDown(Key::Backspace)) Erase();
    if (Input::WentDown(Key::Left) || Input::WentDown(Key::Right)) MoveCaret(Input::WentDown(Key::Right));

    const bool enter = Input::WentDown(Key::Enter);
    // Enter adds a line only if `accepts` is set and takes a line feed; otherwise it submits.
    const bool breaksLine = enter && accepts && accepts(U'\n');
    if (breaksLine) Insert(U'\n');
    if (text_ != before) {
        lastEdit_ = Time::UnscaledNow();
        onChanged();
    }
    if (enter && !breaksLine) {
        // Focus ends first, so `onEndEdit` comes before `onSubmit`, and a submit handler may focus
        // the field again.
        Unfocus();
        onSubmit();
    }
}

void InputField::Insert(char32_t character) {
    const std::string bytes = EncodeUtf8(character);
    if (Utf16Length(text_) + Utf16Length(bytes) > characterLimit) return;
    text_.insert(caretAt_, bytes);
    caretAt_ += bytes.size();
}

void InputField::Erase() {
    // Moves the caret back one character and keeps its old place as the end of the cut. At the
    // start both are 0 and nothing goes.
    const std::size_t end = std::exchange(caretAt_, PreviousCharacter(text_, caretAt_));
    text_.erase(caretAt_, end - caretAt_);
}

void InputField::MoveCaret(bool rightwards) {
    // One right-to-left letter anywhere turns the arrow keys around for the whole text.
    const bool forwards = rightwards != ContainsRightToLeft(text_);
    caretAt_ = forwards ? NextCharacter(text_, caretAt_) : PreviousCharacter(text_, caretAt_);
    lastEdit_ = Time::UnscaledNow();
}

void InputField::LateFrameStep() {
    label->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty() && !IsFocused());
    if (!caret) return;
    // Shown for the first half of each period since the last edit, so the caret is visible right
    // after a key.
    caret->SetActive(IsFocused() && std::fmod(Time::UnscaledNow() - lastEdit_, kBlinkPeriod) < kBlinkPeriod / 2);
    if (caret->IsActive()) caret->SetLocalPosition(label->CaretPosition(caretAt_));
}

// Drops focus without `onEndEdit`, unlike `Unfocus`.
void InputField::Disabled() {
    if (IsFocused()) focused = nullptr;
}
