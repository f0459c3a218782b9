/*
 * Wraps a CLI11 parser whose options are bound to the caller's variables. Parsing fills them
 * before the body runs, and Run turns the outcome into an exit code: the body's own, 2 for a bad
 * command line, 1 for an exception from the body.
 */
#include "engine/core/system/command_line.h"

#include <CLI/CLI.hpp>

namespace atlas::engine {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : m_app(std::make_unique<CLI::App>(description, program)) {
    m_app->set_version_flag("--version", program + " " ATLAS_VERSION);
}

// Defined here, where CLI::App is a complete type, since the unique_ptr must be able to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    m_app->add_flag(name, value, help);
}

void CommandLine::Option(const std::string& name, std::string& value, const std::string& shape,
                         const std::string& help) {
    m_app->add_option(name, value, help)->type_name(shape);
}

void CommandLine::Required(const std::string& name, std::string& value, const std::string& shape,
                           const std::string& help) {
    m_app->add_option(name, value, help)->type_name(shape)->required();
}

void CommandLine::Rest(const std::string& name, std::vector<std::string>& values,
                       const std::string& help) {
    m_app->add_option(name, values, help)->type_name("");
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& body) {
    try {
        m_app->parse(argc, argv);
        return body();
    } catch (const CLI::Success& shown) {
        // Help and version requests arrive as exceptions. Success derives from ParseError, so its
        // handler must come first; exit prints the text and gives 0.
        return m_app->exit(shown);
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "{}: {} (see --help)\n", m_app->get_name(), e.what());
        return 2;
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}: {}\n", m_app->get_name(), e.what());
        return 1;
    }
}

}  // namespace atlas::engine
