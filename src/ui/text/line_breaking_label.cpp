/*
 * Breaks right-to-left text into lines by measuring it word by word, and leaves other text to the
 * label's own wrapping. `SetText` keeps the unbroken text, and `Refresh` derives the shown one
 * from it, again whenever the width or the font size changes.
 */
#include "ui/text/line_breaking_label.h"

#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/text/unicode.h"

void RtlText2::Setup() {
    Refresh();
}

void RtlText2::LateFrameStep() {
    // Exact comparison is enough, as both values are plain copies from the last refresh.
    if (brokenAtWidth_ != object().Size().x || brokenAtSize_ != size) Refresh();
}

void RtlText2::SetText(std::string value) {
    baseText_ = std::move(value);
    Refresh();
}

void RtlText2::Refresh() {
    brokenAtWidth_ = object().Size().x;
    brokenAtSize_ = size;
    // Must come before the test below, since `Fix` sets `isRtl` on the way.
    text = FixedText();
    // The last line's ending would be shown as one more, empty line.
    if (isRtl) text.pop_back();
}

std::string RtlText2::Fix(std::string_view value) {
    isRtl = ContainsRightToLeft(value);
    if (!isRtl) return FixRichText(value);
    // The breaks are put in by hand, so the label must not add its own.
    wrap = false;
    return LinningText(value, object().Size().x);
}

std::string RtlText2::LinningText(std::string_view value, float width) const {
    const std::string ending(1, LineEnding);
    std::string broken;
    // Two-character line ends are reduced to one first, or each would yield an extra empty line.
    for (const std::string& line : ::Split(ReplaceAll(ReplaceAll(value, "\n\r", ending), "\r\n", ending), LineEnding)) {
        broken += LinningALineOfText(line, width) + ending;
    }
    return broken;
}

// Commas and full stops stay inside their words, so that "1.5" is neither changed nor broken.
std::string RtlText2::LinningALineOfText(std::string_view line, float width) const {
    std::string finished;
    std::string current;
    for (const std::string& word : Split(line, std::string{' ', LineEnding})) {
        // Reaching the width already counts as too long: at a width of 200, a measured 199 still
        // joins the line and 200 starts a new one.
        if (static_cast<float>(CalculateTextLen(current + " " + word)) >= width) {
            finished += current + LineEnding;
            current.clear();
        }
        current += current.empty() ? word : " " + word;
    }
    return finished + current;
}

int RtlText2::CalculateTextLen(std::string_view value) const {
    // A throwaway label with the same font, size and tags does the measuring, so the shown text is
    // not touched.
    Label ruler(std::string(value), size);
    ruler.tags = tags;
    ruler.font = font;
    return RoundToInt(ruler.PreferredWidth());
}

std::vector<std::string> RtlText2::Split(std::string_view value, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < value.size();) {
        // Without a further separator the rest of the text is the last piece.
        const size_t end = std::min(value.find_first_of(separators, start), value.size());
        pieces.push_back(TrimWhiteSpace(value.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::string RtlText2::FixRichText(std::string_view value) {
    return ReplaceAll(ReplaceAll(value, ">b<", "<b>"), ">/b<", "</b>");
}
