#pragma once
// A virtual X display (Xvfb) for window tests and the start-up benchmark: started on a
// free display number, gone with the object.
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/platform/ChildProcess.h"

namespace Testing {

class VirtualDisplay {
public:
    // The Xvfb program on the PATH, or empty when it is not installed.
    static std::string FindXvfb() { return ChildProcess::Find("Xvfb"); }

    VirtualDisplay(int width, int height) {
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) throw std::runtime_error("Xvfb is not installed");
        int report[2];
        if (pipe(report) != 0) throw std::runtime_error("cannot make a pipe");
        // Xvfb writes the display number it took to the descriptor once it is ready.
        server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
            xvfb, "-displayfd", std::to_string(report[1]), "-screen", "0",
            std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"});
        close(report[1]);
        std::string number;
        pollfd ready{report[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 15000) == 1 && read(report[0], &c, 1) == 1 && c != '\n') number += c;
        close(report[0]);
        if (number.empty()) throw std::runtime_error("Xvfb did not start");
        name_ = ":" + number;
    }

    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace Testing
