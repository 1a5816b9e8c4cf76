/*
 * Adapts labels, positions and pictures to the interface language, mostly once in Setup. Only
 * TextManager goes on working each frame, to notice a new messageId.
 */
#include "ui/text/translators.h"

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "ui/text/text.h"

void TextManager::Setup() {
    if (text && EnglishFont && CurrentLanguage() != Languages::English) {
        text->font = EnglishFont;
        text->size = static_cast<float>(EnglishFontSize);
    }
    // Done once only, since mirroring a second time would bring the old alignment back.
    CorrectAlignment();
    ShowMessage();
}

void TextManager::FrameStep() {
    ShowMessage();
}

void TextManager::CorrectAlignment() {
    if (text && reverseAllignment && CurrentLanguage() == Languages::English) text->align = Mirrored(text->align);
}

void TextManager::ShowMessage() {
    // A negative id means no message and leaves the labels alone. An unchanged id also ends here,
    // so text that other code writes into a label stays until the id changes.
    if (messageId < 0 || messageId == lastMessageId_) return;
    for (Label* label : {text.get(), textMesh.get(), meshTextLabel.get()}) {
        if (!label) continue;
        label->text = Text(messageId);
        if (isName) label->tags = false;
    }
    lastMessageId_ = messageId;
}

void autoTextChanger::Enabled() {
    if (!txt) txt = object().Get<Label>();
    if (txt) txt->text = Text(TextId);
}

void TextAligner::Setup() {
    if (!IsRightToLeft()) FixAlign();
}

void TextAligner::FixAlign() {
    if (auto* label = object().Get<Label>()) label->align = Mirrored(label->align);
}

void UIAligner::Setup() {
    if (!IsRightToLeft()) FixAlign();
}

void UIAligner::FixAlign() {
    const float width = object().sizeDelta.x;
    const float anchor = width * object().anchorMin.x;
    float& x = object().anchoredPosition.x;
    // With width 200, x = 30 and an anchor at 0 this gives 200 - 30 = 170. With the anchor at 0.5
    // it gives 200 - 130 - 100 = -30.
    x = width - (anchor + x) - anchor;
}

void ImageTranslator::Setup() {
    for (Image* target : {image.get(), spriteRenderer.get()}) {
        if (target) target->sprite = CurrentLanguage() == Languages::Persian ? spritePersian : spriteOther;
    }
}
