#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace server {

// Folds the write-ahead log into the file on a thread and a connection of its own, so that the commit which fills the
// log never waits for the copy and the sync of the disk that come with it. The log only moves along: what it holds
// is the file's either way, and the connection that closes last folds in the rest.
class Checkpoints {
public:
    // As often as SQLite would on its own: at 1,000 pages of 4 kB.
    static constexpr int kLogPages = 1000;
    // Past this the commit folds the log itself, as SQLite would, for the thread has not had its turn.
    static constexpr int kMostLogPages = 8 * kLogPages;

    // Opens the file again, which must be there.
    explicit Checkpoints(const std::string& file);
    ~Checkpoints();
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

    // Told after each commit how many pages the log holds; cheap, for it runs on the loop.
    void Grown(int pages);

private:
    void Run();

    sqlite3* handle_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace server
