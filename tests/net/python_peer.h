#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

// peer.py, running in one of its roles.
class PythonPeer {
public:
    explicit PythonPeer(std::string role, int port = 0) {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
        std::string python = "/usr/bin/python3";
        std::string script = std::filesystem::path(__FILE__).replace_filename("peer.py");
        std::string portText = std::to_string(port);
        char* arguments[] = {python.data(), script.data(), role.data(), port ? portText.data() : nullptr, nullptr};

        posix_spawn_file_actions_t redirections;
        posix_spawn_file_actions_init(&redirections);
        posix_spawn_file_actions_adddup2(&redirections, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&redirections, output[1], STDOUT_FILENO);
        const int error = posix_spawn(&process_, arguments[0], &redirections, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&redirections);
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
        if (error != 0) throw std::runtime_error("cannot start " + python);
    }
    PythonPeer(const PythonPeer&) = delete;
    PythonPeer& operator=(const PythonPeer&) = delete;

    ~PythonPeer() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        close(input_);
        close(output_);
    }

    // Empty when the peer has failed.
    std::string ReadLine() const {
        std::string line;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

private:
    pid_t process_ = 0;
    int input_ = -1;
    int output_ = -1;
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
