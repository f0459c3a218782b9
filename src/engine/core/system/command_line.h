#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace CLI {
class App;
}

namespace atlas::engine {

/// A program's options, with --help and --version. The variables must outlive `Run`.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    /// `shape` stands for the value in the help: "DIR", "WxH".
    void Option(const std::string& name, std::string& value, const std::string& shape,
                const std::string& help);
    void Required(const std::string& name, std::string& value, const std::string& shape,
                  const std::string& help);
    /// The arguments that are no options.
    void Rest(const std::string& name, std::vector<std::string>& values, const std::string& help);

    /// Parses, then runs `body` and gives its exit code. A bad option, or anything that `body`
    /// throws, becomes one line on the terminal and a non-zero code.
    int Run(int argc, char** argv, const std::function<int()>& body);

private:
    std::unique_ptr<CLI::App> m_app;
};

}  // namespace atlas::engine
