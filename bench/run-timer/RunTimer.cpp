// Runs a command several times and prints the medians of its wall time and processor time (user
// and system) in milliseconds and of its peak memory in kilobytes, as "WALL_MS CPU_MS PEAK_KB".
// The command's output is discarded.
//
//     morv-run-timer RUNS COMMAND [ARGUMENTS...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    long peakKb = 0;
};

double milliseconds(const timeval& t) {
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

bool runOnce(char** command, Run& run) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    const auto end = std::chrono::steady_clock::now();
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    run.peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fputs("usage: morv-run-timer RUNS COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    std::vector<double> wall, cpu;
    std::vector<long> peak;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!runOnce(argv + 2, run)) {
            std::fprintf(stderr, "morv-run-timer: %s failed\n", argv[2]);
            return 1;
        }
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        peak.push_back(run.peakKb);
    }
    std::printf("%.1f %.1f %ld\n", median(wall), median(cpu), median(peak));
    return 0;
}
