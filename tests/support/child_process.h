#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One end of a two-way line of text between two processes.
class ProcessLine {
public:
    explicit ProcessLine(int socket) : socket_(socket) {}

    // Whether a read would return at once.
    bool HasNews() const {
        pollfd watched{socket_, POLLIN, 0};
        return poll(&watched, 1, 0) > 0;
    }

    // Nothing when the other end has gone.
    std::optional<std::string> ReadLine() const {
        std::string line;
        for (char letter = 0; read(socket_, &letter, 1) == 1; line += letter) {
            if (letter == '\n') return line;
        }
        return {};
    }

    void WriteLine(std::string line) const {
        line += '\n';
        send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    }

    int Socket() const { return socket_; }

private:
    int socket_;
};

// A process of the test's own, which never outlives it.
class ChildProcess {
public:
    // Runs a function in a copy of this process. What it returns is the exit code.
    explicit ChildProcess(const std::function<int(ProcessLine parent)>& body) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no sockets");
        std::fflush(nullptr);
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start a process");
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ends[0]);
            RunToExit(body, ProcessLine(ends[1]));
        }
        close(ends[1]);
        line_ = ProcessLine(ends[0]);
    }

    // Runs a program, with the line as its standard input and output, and its standard error in the file of that name
    // when one is given.
    explicit ChildProcess(std::vector<std::string> command, std::string errorFile = {})
        : ChildProcess(Program(std::move(command), std::move(errorFile))) {}

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        Kill();
        close(line_.Socket());
    }

    const ProcessLine& line() const { return line_; }

    // What it wrote before can still be read.
    void Kill() {
        if (id_ <= 0) return;
        kill(id_, SIGKILL);
        Succeeds();
    }

    void Signal(int signal) const { kill(id_, signal); }

    // Sends it the signal, and waits for its end. Whether it ended well.
    bool StopsAt(int signal) {
        kill(id_, signal);
        return Succeeds();
    }

    // Waits for its end, and gives the code it exited with: -1 when it was killed. Ask only once.
    int ExitCode() {
        int status = -1;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Succeeds() { return ExitCode() == 0; }

private:
    // Whatever happens, the copy must not go on with its parent's work.
    [[noreturn]] static void RunToExit(const std::function<int(ProcessLine)>& body, ProcessLine parent) noexcept {
        const int code = body(parent);
        std::fflush(nullptr);
        std::_Exit(code);
    }

    static std::function<int(ProcessLine)> Program(std::vector<std::string> command, std::string errorFile) {
        return [command = std::move(command), errorFile = std::move(errorFile)](ProcessLine parent) mutable {
            std::vector<char*> arguments;
            for (std::string& word : command) arguments.push_back(word.data());
            arguments.push_back(nullptr);
            dup2(parent.Socket(), STDIN_FILENO);
            dup2(parent.Socket(), STDOUT_FILENO);
            if (!errorFile.empty()) {
                const int file = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (file < 0 || dup2(file, STDERR_FILENO) < 0) return EXIT_FAILURE;
            }
            execv(arguments[0], arguments.data());
            std::perror(arguments[0]);
            return EXIT_FAILURE;
        };
    }

    pid_t id_ = 0;
    ProcessLine line_{-1};
};
