/*
 * Puts a thin layer between SQLite and its default way to files, so that a test can make writes to
 * chosen files fail. The constructor registers the layer as the default, Open marks each file as
 * watched or not and opens the real file behind it, and the method table sends later calls on to
 * that real file. Only Write can answer differently: it looks at `current` on each call, so Fill
 * and MakeRoom also act on files that are already open. A connection opened through the layer
 * keeps a pointer to `vfs_`, so it has to be closed before the object goes.
 */
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// While it lives and is full, SQLite finds no room on the disk for the files whose paths begin as the one given, the
// database's own and its journals: every write to them fails as it does on a full disk, and everything else, reads
// and other databases, goes on. It becomes SQLite's default way to files, so a database opened before it came is
// not touched. One at a time.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& file) : FullDisk(std::vector{file}) {}
    explicit FullDisk(const std::vector<std::filesystem::path>& files) {
        // SQLite hands Open a full path, so a relative one would not match. With /tmp/t as the
        // working directory, "a.db" is kept as "/tmp/t/a.db", which is also how
        // "/tmp/t/a.db-journal" and "/tmp/t/a.db-wal" begin.
        for (const auto& file : files) watched_.push_back(std::filesystem::absolute(file).string());
        // This comes before anything is registered. The destructor does not run for an object
        // whose constructor threw, so the disk already in place stays as it is.
        if (current) throw std::logic_error("one full disk at a time");
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the real way's methods for deleting files, checking access, completing
        // paths and the rest; only the fields set below differ.
        vfs_ = *real_;
        vfs_.zName = "full-disk";
        // SQLite allocates this many bytes for each file it opens, and both parts must fit. Where
        // File takes 16 bytes and the real file 120, it allocates 136.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        current = this;
        // The 1 makes it the default, which a database opened without naming a VFS gets.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // SQLite holds the address of `vfs_`, and `pAppData` the address of the whole object, so
    // neither may move.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the real way again only makes it the default once more; it stayed in
        // SQLite's list all along.
        sqlite3_vfs_register(real_, 1);
        current = nullptr;
    }

    void Fill() { full_ = true; }
    void MakeRoom() { full_ = false; }

private:
    // The file of the real way, which lies right behind this one.
    struct File {
        // It has to come first: SQLite knows the file only as a pointer to `base`, which Of casts
        // back to File.
        sqlite3_file base;
        bool watched;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
        auto& disk = *static_cast<FullDisk*>(vfs->pAppData);
        File& file = Of(opened);
        // SQLite takes a file with methods as one that it must close, even when opening failed. So
        // they are cleared first, and set below only if the real open left methods of its own.
        file.base.pMethods = nullptr;
        // SQLite passes a null name for a temporary file, which is then not watched.
        file.watched = name && std::ranges::any_of(disk.watched_, [&](const std::string& watched) {
                           return std::string_view(name).starts_with(watched);
                       });
        // The real method gets `real_` and not `vfs`, because `pAppData` in the copy now points to
        // this object and no longer to what the real way keeps there.
        const int result = disk.real_->xOpen(disk.real_, name, file.Real(), flags, outFlags);
        if (file.Real()->pMethods) file.base.pMethods = &kMethods;
        return result;
    }

    static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        // The refusal comes before the real write, so no part of the bytes reaches the file. A
        // file has no link of its own to the disk that opened it, hence `current`.
        if (Of(file).watched && current && current->full_) return SQLITE_FULL;
        return Real(file)->pMethods->xWrite(Real(file), bytes, size, offset);
    }

    static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
    static int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
        return Real(file)->pMethods->xRead(Real(file), bytes, size, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        return Real(file)->pMethods->xTruncate(Real(file), size);
    }
    static int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        return Real(file)->pMethods->xFileSize(Real(file), size);
    }
    static int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
    static int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
    static int CheckReservedLock(sqlite3_file* file, int* held) {
        return Real(file)->pMethods->xCheckReservedLock(Real(file), held);
    }
    static int FileControl(sqlite3_file* file, int operation, void* argument) {
        return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
    }
    static int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) {
        return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
    }
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
        return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
    }
    static int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
        return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
    static int ShmUnmap(sqlite3_file* file, int deleting) {
        return Real(file)->pMethods->xShmUnmap(Real(file), deleting);
    }
    // Without pages mapped to memory, every read goes through Read.
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** pages) {
        *pages = nullptr;
        return SQLITE_OK;
    }
    // Fetch hands out no pages, so there is nothing to give back.
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    // The 3 is the version of the table: SQLite looks for the shared memory methods from version 2
    // on, and for Fetch and Unfetch from version 3 on. The order is that of the fields in
    // sqlite3_io_methods.
    static constexpr sqlite3_io_methods kMethods{3,
                                                 Close,
                                                 Read,
                                                 Write,
                                                 Truncate,
                                                 Sync,
                                                 FileSize,
                                                 Lock,
                                                 Unlock,
                                                 CheckReservedLock,
                                                 FileControl,
                                                 SectorSize,
                                                 DeviceCharacteristics,
                                                 ShmMap,
                                                 ShmLock,
                                                 ShmBarrier,
                                                 ShmUnmap,
                                                 Fetch,
                                                 Unfetch};

    static inline FullDisk* current = nullptr;

    std::vector<std::string> watched_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    // There is room at first, so a test can open and fill its database before it calls Fill.
    bool full_ = false;
};
