#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Bundle;
struct zip;
using BundlePtr = std::shared_ptr<const Bundle>;

// Content that is downloaded instead of shipped: a zip file of atlas pages, their index and data files. It is checked
// whole when opened. Its pages, which the graphics card holds once they are drawn, are read again from the file only
// when they are needed; the file stays open, so a newer download that takes its place changes nothing here.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // Null when the file is missing, damaged, or unpacks to more than a bundle can hold.
    static BundlePtr Open(const std::filesystem::path& file);

    // The name of its file.
    const std::string& Name() const { return name_; }
    // In alphabetical order.
    std::vector<std::string> Entries() const;
    std::optional<std::string> Read(std::string_view entry) const;

    // Makes its pictures known as the sprites "<bundle>/...". False when an atlas index is damaged.
    bool MountSprites() const;

private:
    Bundle() : archive_(nullptr, nullptr) {}

    std::string name_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    // Everything but the pages, which are small.
    std::map<std::string, std::string, std::less<>> data_;
    // Where each page is in the file.
    std::map<std::string, std::uint64_t, std::less<>> pages_;
};
