/*
 * Holds the process's one set of services: Open builds it, Device hands it out and Close destroys
 * it. A reference from Open or Device is valid only until Close or the next Open.
 */
#include "platform/services.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

std::optional<Services> services;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path WritableFolder(const std::filesystem::path& folder, bool claim = false) {
    std::error_code error;
    if (claim) {
        error = ClaimFolder(folder);
    } else {
        std::filesystem::create_directories(folder, error);
    }
    // Creating a folder that already exists succeeds even if it is read-only, so access is asked
    // separately.
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + folder.string());
    }
    return std::filesystem::absolute(folder);
}

}  // namespace

Options Options::FromEnvironment(std::filesystem::path dataFolder) {
    return {.dataFolder = std::move(dataFolder),
            .accountEmail = Variable("CRATERLINE_ACCOUNT_EMAIL"),
            .storePages = {.app = Variable("CRATERLINE_STORE_PAGE"), .review = Variable("CRATERLINE_REVIEW_PAGE")}};
}

// Members are built in the order the struct declares them: dataFolder must come before those whose
// paths use it, and analytics before attribution.
Services::Services(const Options& options)
    : dataFolder(WritableFolder(options.dataFolder)),
      cacheFolder(WritableFolder(dataFolder / "cache", true)),
      settings(dataFolder, options.deviceKeys, options.keptApart, options.server, options.now),
      notifications(dataFolder / "notifications.txt"),
      analytics(dataFolder / "analytics.log", options.now),
      attribution(analytics),
      account(options.accountEmail),
      links(options.storePages) {}

std::error_code ClaimFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(folder, error);
    // The status is the link's own, but is_directory follows it: a link to a folder stays, while a
    // dangling link is removed.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::remove(folder, error);
    }
    // Only the creation's outcome counts; a file that could not be removed makes it fail too.
    error.clear();
    std::filesystem::create_directories(folder, error);
    return error;
}

Services& Open(const Options& options) {
    // The old services are destroyed before the new are built, so if building throws, none are
    // open.
    return services.emplace(options);
}
void Close() {
    services.reset();
}
bool IsOpen() {
    return services.has_value();
}

Services& Device() {
    if (!services) throw std::logic_error("The device's services are not open");
    return *services;
}

}  // namespace platform
