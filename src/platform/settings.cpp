#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr const char* kFileName = "settings.db";

bool KeepsItsLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') ||
           std::string_view(".-_:[]").find(letter) != std::string_view::npos;
}

// A host's name knows no case. Whatever could lead out of the folder, or would not do in a file name, is written as
// its code; so is a name of dots alone.
std::string FolderName(std::string_view server) {
    if (server.empty()) throw std::invalid_argument("a server without a name has no share of the settings");
    const bool dotsAlone = server.find_first_not_of('.') == std::string_view::npos;
    std::string name;
    for (char letter : server) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        name += KeepsItsLetter(letter) && !dotsAlone ? std::string(1, letter)
                                                     : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return name;
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder, std::vector<std::string> deviceKeys,
                   std::vector<std::string> keptApart, std::string_view server, TimeSource now)
    : folder_(folder),
      deviceKeys_(std::move(deviceKeys)),
      keptApart_(std::move(keptApart)),
      now_(std::move(now)),
      // What the game kept apart before each server had a share is taken from here once, into the share it belongs to.
      device_(folder / kFileName, keptApart_, now_) {
    UseServer(server);
}

std::filesystem::path Settings::FolderOf(std::string_view server) const {
    return folder_ / "accounts" / FolderName(server);
}

void Settings::UseServer(std::string_view server) {
    share_ = &OfServer(server);
    server_ = server;
}

SettingsStore& Settings::OfServer(std::string_view server) {
    const std::string name = FolderName(server);
    auto found = shares_.find(name);
    if (found == shares_.end()) {
        const std::filesystem::path folder = FolderOf(server);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) throw std::runtime_error("cannot make the folder " + folder.string() + ": " + error.message());
        found = shares_.emplace(name, std::make_unique<SettingsStore>(folder / kFileName, keptApart_, now_)).first;
    }
    return *found->second;
}

bool Settings::IsDevicesKey(std::string_view key) const {
    return std::ranges::find(deviceKeys_, key) != deviceKeys_.end();
}

const SettingsStore& Settings::StoreOf(std::string_view key) const {
    return IsDevicesKey(key) ? device_ : *share_;
}
SettingsStore& Settings::StoreOf(std::string_view key) {
    return IsDevicesKey(key) ? device_ : *share_;
}

bool Settings::HasKey(std::string_view key) const {
    return StoreOf(key).HasKey(key);
}
int Settings::GetInt(std::string_view key, int fallback) const {
    return StoreOf(key).GetInt(key, fallback);
}
std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return StoreOf(key).GetString(key, fallback);
}
void Settings::SetInt(std::string_view key, int value) {
    StoreOf(key).SetInt(key, value);
}
void Settings::SetString(std::string_view key, std::string_view value) {
    StoreOf(key).SetString(key, value);
}
void Settings::DeleteKey(std::string_view key) {
    StoreOf(key).DeleteKey(key);
}

bool Settings::HoldsOldShare() const {
    return std::ranges::any_of(device_.Keys(), [&](const std::string& key) { return !IsDevicesKey(key); });
}

bool Settings::MoveOldShareTo(std::string_view server) {
    SettingsStore& share = OfServer(server);
    const bool another = std::ranges::any_of(keptApart_, [&](const std::string& key) {
        return share.HasKey(key) && device_.HasKey(key) && share.GetString(key) != device_.GetString(key);
    });
    if (another) return false;
    for (const std::string& key : device_.Keys()) {
        if (!IsDevicesKey(key) && !share.HasKey(key)) device_.CopyTo(share, key);
    }
    // The device's file lets a value go only once the share's file has it: a stop in between leaves it in both. A
    // share that the disk refused holds it in memory alone, so the device's file keeps it, and the next start moves it
    // again.
    if (share.Unsaved()) return true;
    for (const std::string& key : device_.Keys()) {
        if (!IsDevicesKey(key)) device_.DeleteKey(key);
    }
    return true;
}

void Settings::ClearServer() {
    share_->DeleteAll();
}

void Settings::DeleteAll() {
    device_.DeleteAll();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "accounts", error)) {
        if (!entry.is_directory(error)) continue;
        const auto opened = shares_.find(entry.path().filename().string());
        if (opened != shares_.end()) {
            opened->second->DeleteAll();
        } else {
            SettingsStore(entry.path() / kFileName, keptApart_, now_).DeleteAll();
        }
    }
}

void Settings::Save() {
    device_.Save();
    share_->Save();
}

bool Settings::Unsaved() const {
    return device_.Unsaved() || std::ranges::any_of(shares_, [](const auto& share) { return share.second->Unsaved(); });
}

std::string Settings::WhyUnsaved() const {
    if (device_.Unsaved()) return device_.WhyUnsaved();
    for (const auto& [name, share] : shares_) {
        if (share->Unsaved()) return share->WhyUnsaved();
    }
    return "";
}

void Settings::Retry() {
    device_.Retry();
    for (const auto& [name, share] : shares_) share->Retry();
}

}  // namespace platform
