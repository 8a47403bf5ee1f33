#pragma once
// Checks that need a user who cannot write everywhere. Root may write into any
// folder, so a test run as root runs the check again as nobody through
// setpriv: a copy of the test program (its own path may be closed to nobody)
// with a filter naming the one test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs the test named gtestName ("Suite.Test") as nobody; its output goes to
// the log. True when it ran and passed.
inline bool PassesAsNobody(const std::string& gtestName) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "qorva-nobody-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return false;
    const std::string copy = folder + "/test";
    std::error_code ec;
    fs::permissions(folder, fs::perms(0755), ec);
    fs::copy_file("/proc/self/exe", copy, ec);
    if (ec) {
        ADD_FAILURE() << "cannot copy the test program to " << copy << ": " << ec.message();
        return false;
    }
    const std::string command = "setpriv --reuid=nobody --regid=nogroup --clear-groups -- " + copy +
                                " --gtest_filter=" + gtestName + " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            output.append(buf, n);
        const int status = pclose(pipe);
        fs::remove_all(folder, ec);
        std::fputs(output.c_str(), stdout);
        // A filter that matches nothing passes too: the test must have run.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               output.find("[  PASSED  ] 1 test.") != std::string::npos;
    }
    fs::remove_all(folder, ec);
    ADD_FAILURE() << "cannot run " << command;
    return false;
}
