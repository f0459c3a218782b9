#pragma once

#include <iosfwd>

#include "app/app.h"
#include "engine/runtime/driver.h"

namespace atlas {

/// The whole app under a `Driver`, from its loading scene on.
class AppDriver : public engine::Driver {
public:
    explicit AppDriver(const engine::DriverOptions& options = {}, const AppOptions& app = {});

    /// Until the main scene has started.
    void Ready();

    /// Carries out commands, one a line; empty lines and those that begin with "#" are skipped.
    /// Throws, naming the line, when one fails or a callback threw during it.
    void Run(std::istream& commands);

private:
    void Execute(std::string_view verb, std::string_view rest);
};

}  // namespace atlas
