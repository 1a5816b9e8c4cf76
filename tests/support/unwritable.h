#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

// Makes a file or a folder unchangeable while it lives, for its owner and for root alike, as if it lay on a read-only
// disk. Not every file system or user may do that: a test asks `Held()` and skips when it did not take.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path) : path_(std::move(path)) { held_ = SetImmutable(true); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() {
        if (held_) SetImmutable(false);
    }

    bool Held() const { return held_; }

private:
    bool SetImmutable(bool on) const {
        const int handle = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (handle < 0) return false;
        int flags = 0;
        bool done = ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
        close(handle);
        return done;
    }

    std::filesystem::path path_;
    bool held_ = false;
};
