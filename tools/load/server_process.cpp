/*
 * Starts the server as a child process, learns its address from the first line it prints, and
 * reads its use of the machine from the kernel's files under /proc. The constructor waits for that
 * line, so the other methods deal with a server that is listening. They find it by the process id,
 * and the destructor ends it and collects it.
 */
#include "tools/load/server_process.h"

#include <fmt/core.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace load {

using Clock = std::chrono::steady_clock;

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                             const std::filesystem::path& assets, int core)
    : log_(dataFolder / "server.log") {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe for the server");
    const std::string programText = program.string(), data = dataFolder.string(), assetsText = assets.string(),
                      logText = log_.string();
    const auto started = Clock::now();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the server");
    if (pid_ == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        // The mask outlives execv, so the server is pinned from its first instruction. It also
        // replaces the mask inherited from this tool, which leaves the server's core out.
        sched_setaffinity(0, sizeof one, &one);
        dup2(out[1], STDOUT_FILENO);
        if (FILE* log = std::fopen(logText.c_str(), "w")) dup2(fileno(log), STDERR_FILENO);
        close(out[0]);
        // Port 0 lets the system pick a free port; the server's first line tells which.
        std::vector<std::string> arguments{programText, "--port", "0", "--data-dir", data, "--assets-dir", assetsText};
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves the output buffers copied from the parent
        // unwritten, and the parent sees the pipe end without a line.
        _exit(127);
    }
    // While the parent held this end open, the read below would never see the end of the pipe if
    // the child died.
    close(out[1]);
    std::string line;
    char byte = 0;
    while (read(out[0], &byte, 1) == 1 && byte != '\n') line += byte;
    close(out[0]);
    startTime_ = Clock::now() - started;
    startCpu_ = CpuSeconds();
    const std::string prefix = "listening on ";
    if (!line.starts_with(prefix)) {
        throw std::runtime_error(fmt::format("the server did not start; see {}", log_.string()));
    }
    address_ = line.substr(prefix.size());
}

// Waits until the server has ended, so its folder is no longer in use when the caller goes on to
// delete it.
ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

bool ServerProcess::Running() const {
    int status = 0;
    return waitpid(pid_, &status, WNOHANG) == 0;
}

double ServerProcess::CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The name in brackets may hold blanks; the fields after it are counted from its end.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // The text after the bracket begins with field 3; fields 14 and 15 are user and system time in
    // clock ticks. At 100 ticks a second, 250 and 50 make 3 seconds.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ServerProcess::WaitSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/schedstat", pid_));
    double running = 0, waiting = 0;
    stat >> running >> waiting;
    return waiting / 1e9;
}

// Gives 0 if the field is not found. The kernel counts in kB, so 204800 becomes 200.
double ServerProcess::StatusMb(const std::string& wanted) const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    std::string field;
    double kilobytes = 0;
    while (status >> field) {
        if (field == wanted + ":") {
            status >> kilobytes;
            break;
        }
    }
    return kilobytes / 1024;
}

double ServerProcess::MemoryMb() const {
    return StatusMb("VmRSS");
}

double ServerProcess::PeakMemoryMb() const {
    return StatusMb("VmHWM");
}

// A line of the journal starts with its priority, "<4>" for a warning and "<3>" for an error.
int ServerProcess::Complaints() const {
    std::ifstream log(log_);
    int complaints = 0;
    for (std::string line; std::getline(log, line);) {
        // Lines without a priority, such as plain text written to stderr, count as complaints too,
        // and so do empty ones; "<6>" does not.
        if (line.size() < 3 || line[0] != '<' || line[1] <= '4') ++complaints;
    }
    return complaints;
}

}  // namespace load
