#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Links and the clipboard reach the real desktop only while the game shows a window there. Links and shared items are
// always recorded.
bool HasDesktopWindow();

struct StorePages {
    std::string app;
    std::string review;
};

// Opens web addresses and store pages in the player's browser.
class Links {
public:
    explicit Links(StorePages storePages) : storePages_(std::move(storePages)) {}

    // False, with nothing opened, for an empty address or a scheme other than http, https and the stores' own.
    bool Open(const std::string& address);
    bool OpenAppPage() { return Open(storePages_.app); }
    bool OpenReviewPage() { return Open(storePages_.review); }

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    StorePages storePages_;
    std::vector<std::string> opened_;
};

struct SharedItem {
    std::string subject;
    std::string text;
    std::filesystem::path file = {};
};

// A desktop's share sheet is its clipboard.
class Share {
public:
    // Copies the item's text.
    void Send(SharedItem item);
    void CopyToClipboard(const std::string& text);

    const std::vector<SharedItem>& Sent() const { return sent_; }

private:
    std::vector<SharedItem> sent_;
};

// The vibrator and the accelerometer. A desktop has neither: it lies still, and only adds up what was asked of it.
class Motion {
public:
    struct Reading {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    void Vibrate(int milliseconds) { vibratedMilliseconds_ += milliseconds; }
    long VibratedMilliseconds() const { return vibratedMilliseconds_; }
    Reading Acceleration() const { return {}; }

private:
    long vibratedMilliseconds_ = 0;
};

}  // namespace platform
