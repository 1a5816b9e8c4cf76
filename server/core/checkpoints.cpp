#include "server/core/checkpoints.h"

#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {

Checkpoints::Checkpoints(const std::string& file) {
    const int status = sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
    if (status != SQLITE_OK) {
        const std::string why = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(status);
        sqlite3_close(handle_);
        throw std::runtime_error("database: " + why);
    }
    // Closing it must never fold the log: the server's own connection does, and only when it may.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(handle_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    thread_ = std::thread([this] { Run(); });
}

Checkpoints::~Checkpoints() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(handle_);
}

void Checkpoints::Grown(int pages) {
    if (pages < kLogPages) return;
    {
        const std::lock_guard lock(mutex_);
        due_ = true;
    }
    wake_.notify_one();
}

// Passive: it takes no lock that the server's writes wait for. A checkpoint that fails leaves the log as it was, and
// the next commit past the mark asks again. On a core that it shares with the server's loop it runs while the loop
// waits, and takes the smallest share of the core while the loop is busy, so that the log is folded even then.
void Checkpoints::Run() {
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return due_ || stopping_; });
        if (stopping_) return;
        due_ = false;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

}  // namespace server
