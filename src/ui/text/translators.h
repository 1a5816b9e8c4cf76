#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/text/message_id.h"

class Font;
class Image;
class Label;

// Screens are designed right to left, in Persian. These components adapt an object to the interface language, which
// stays the same for the life of a scene.

// Keeps its labels showing the message `messageId`.
class TextManager : public Component {
public:
    void Setup() override;
    void FrameStep() override;

    MessageId messageId;
    Ref<Label> text;
    Ref<Label> textMesh;
    Ref<Label> meshTextLabel;
    // Mirrors the alignment of `text` for English.
    bool reverseAllignment = false;
    // A name is shown as it is written, without tags.
    bool isName = false;
    // Despite its name, this is the font of `text` in every language but English.
    Font* EnglishFont = nullptr;
    int EnglishFontSize = 0;

private:
    void CorrectAlignment();
    void ShowMessage();

    MessageId lastMessageId_;
};

// Puts a message into a label, its own unless given another, each time the object becomes active.
class autoTextChanger : public Component {
public:
    explicit autoTextChanger(MessageId id = {}) : TextId(id) {}

    void Enabled() override;

    Ref<Label> txt;
    MessageId TextId;
};

// Swaps the left and right alignment of its object's label for English.
class TextAligner : public Component {
public:
    void Setup() override;

private:
    void FixAlign();
};

// Moves its object to the other side for English. On a centred anchor, x becomes -x.
class UIAligner : public Component {
public:
    void Setup() override;

private:
    void FixAlign();
};

// Shows one picture in Persian and another in every other language.
class ImageTranslator : public Component {
public:
    void Setup() override;

    Ref<Image> image;
    Ref<Image> spriteRenderer;
    Sprite spritePersian;
    Sprite spriteOther;
};
