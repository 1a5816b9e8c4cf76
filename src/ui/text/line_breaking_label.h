#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/label.h"

// A label that puts the line breaks into a right-to-left text itself, so that code can read the broken form.
class RtlText2 : public Label {
public:
    using Label::Label;

    void SetText(std::string value);
    const std::string& BaseText() const { return baseText_; }
    std::string FixedText() { return Fix(baseText_); }

    // A right-to-left text comes back in lines that fit the rectangle, each ended by `LineEnding`.
    std::string Fix(std::string_view value);
    std::string LinningText(std::string_view value, float width) const;
    std::string LinningALineOfText(std::string_view line, float width) const;
    int CalculateTextLen(std::string_view value) const;

    // The trimmed pieces between the separators, empty ones included but for one at the very end.
    static std::vector<std::string> Split(std::string_view value, std::string_view separators);
    // Turns round the bold tags of a text that was written out backwards.
    static std::string FixRichText(std::string_view value);

    void Setup() override;
    void LateFrameStep() override;

    char LineEnding = '\n';
    bool isRtl = true;

private:
    void Refresh();

    std::string baseText_ = text;
    float brokenAtWidth_ = 0;
    float brokenAtSize_ = 0;
};
