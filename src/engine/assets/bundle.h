#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Bundle;
using BundlePtr = std::shared_ptr<const Bundle>;

// Content that is downloaded instead of shipped: a zip file of atlas pages, their index and data files. It is read
// and checked whole when opened, so nothing that happens to the file afterwards matters.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    // Null when the file is missing, damaged, or unpacks to more than a bundle can hold.
    static BundlePtr Open(const std::filesystem::path& file);

    // The name of its file.
    const std::string& Name() const { return name_; }
    // In alphabetical order.
    std::vector<std::string> Entries() const;
    // The bytes live as long as the bundle.
    std::optional<std::string_view> Read(std::string_view entry) const;

    // Makes its pictures known as the sprites "<bundle>/...". False when an atlas index is damaged.
    bool MountSprites() const;

private:
    Bundle() = default;

    std::string name_;
    std::map<std::string, std::string, std::less<>> entries_;
};
