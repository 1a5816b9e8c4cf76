#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/source_tree.h"
#include "tests/support/child_process.h"

// peer.py, running in one of its roles.
class PythonPeer {
public:
    explicit PythonPeer(const std::string& role, int port = 0) : process_(Command(role, port)) {}

    // Empty when the peer has failed.
    std::string ReadLine() const { return process_.line().ReadLine().value_or(""); }

private:
    static std::vector<std::string> Command(const std::string& role, int port) {
        std::vector<std::string> words{"/usr/bin/python3",
                                       std::filesystem::path(CRATERLINE_SOURCE_DIR) / "tests/net/peer.py", role};
        if (port != 0) words.push_back(std::to_string(port));
        return words;
    }

    ChildProcess process_;
};

// Waits for something that another thread or process brings about. The limit only keeps a failing test from hanging.
template <class Condition>
bool Eventually(Condition holds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
