#pragma once
// Runs the built program as a player starts it, in a process of its own: the status it exits
// with and what it printed on standard error.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

/// The whole of `file` (empty when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Replaces `file` with `text`.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// How a run of the program ended.
struct ProgramOutcome {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string err;  // what it printed on standard error
};

/// Runs the program `argv[0]` (a full path) with the rest of `argv` as its arguments and `env`
/// (NAME=value) added to its environment; standard error goes through `errFile`, standard
/// output to `out`.
inline ProgramOutcome RunCommand(std::vector<std::string> argv, const std::filesystem::path& errFile,
                                 const char* out = "/dev/null", std::vector<std::string> env = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int output = ::open(out, O_WRONLY);
        ::dup2(err, 2);
        ::dup2(output, 1);
        for (std::string& entry : env) ::putenv(entry.data());
        std::vector<char*> pointers;
        for (std::string& a : argv) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ProgramOutcome run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = ReadFile(errFile);
    return run;
}

/// Runs build/app/roadwreck with `args`, as RunCommand does.
inline ProgramOutcome RunProgram(std::vector<std::string> args, const std::filesystem::path& errFile,
                                 const char* out = "/dev/null") {
    args.insert(args.begin(), std::string(ROADWRECK_BINARY_DIR) + "/app/roadwreck");
    return RunCommand(std::move(args), errFile, out);
}

}  // namespace testsupport
