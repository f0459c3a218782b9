#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/system/files.h"
#include "script/machine/runner.h"

namespace atlas {

class IRunnerMaintainer {
public:
    virtual ~IRunnerMaintainer() = default;

    /// The runner of the script `file` in the folder `path`, with an empty function table. Throws
    /// when there is no program and none can be compiled.
    virtual std::shared_ptr<book_reader::Runner> GetRunner(const engine::Path& path,
                                                           const std::string& file,
                                                           const std::string& binary_file) = 0;
};

/// Compiles a script once into its program file, and keeps one runner for it. A sound program file
/// is never rebuilt, whatever has become of its script.
class SingletonScriptRunnerMaintainer final : public IRunnerMaintainer {
public:
    std::shared_ptr<book_reader::Runner> GetRunner(const engine::Path& path,
                                                   const std::string& file,
                                                   const std::string& binary_file) override;

private:
    /// A failure is only logged, and writes nothing.
    static void Compile(const engine::Path& script_file, const engine::Path& binary_file);

    std::map<engine::Path, std::shared_ptr<book_reader::Runner>> script_ops;
};

class RunnerMaintainerFactory {
public:
    static RunnerMaintainerFactory& Instance();
    IRunnerMaintainer& GetMaintainer() { return maintainer; }

private:
    SingletonScriptRunnerMaintainer maintainer;
};

}  // namespace atlas
