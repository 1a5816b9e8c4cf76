/*
 * Lists a folder's files, reads whole files, tests for emptiness and computes checksums with zlib,
 * each function standing alone without shared state.
 */
#include "server/core/files.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace server {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

bool HoldsNothing(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A size that cannot be read counts as nothing only if the path does not exist.
    return error ? !std::filesystem::exists(file, error) : size == 0;
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar) {
    // An empty view may carry a null pointer, for which zlib returns its starting value 0, and the
    // checksum so far would be lost.
    if (bytes.empty()) return soFar;
    return crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace server
