#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace load {

// A craterline-server of its own, pinned to one core, with its log in a file of the data folder.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                  const std::filesystem::path& assets, int core);
    ~ServerProcess();

    // "127.0.0.1:PORT"
    const std::string& Address() const { return address_; }
    // From the start of the process to its first line.
    std::chrono::duration<double> StartTime() const { return startTime_; }
    // The processor time that took, which other programs on the machine do not lengthen.
    double StartCpuSeconds() const { return startCpu_; }

    // Seconds of the processor used so far, the process's own and the kernel's for it.
    double CpuSeconds() const;
    // Seconds that its thread was ready to run while its core ran something else: the machine's share of a delay.
    double WaitSeconds() const;
    // The resident memory now, and the most it has held.
    double MemoryMb() const;
    double PeakMemoryMb() const;
    // The warnings and errors that it has logged.
    int Complaints() const;
    std::filesystem::path LogFile() const { return log_; }

    bool Running() const;

private:
    double StatusMb(const std::string& field) const;

    int pid_ = -1;
    std::string address_;
    std::chrono::duration<double> startTime_{};
    double startCpu_ = 0;
    std::filesystem::path log_;
};

}  // namespace load
