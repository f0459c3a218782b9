/*
 * Hands out one runner for each script path, compiling the script into a program file when that
 * file is absent or damaged. A runner enters the map only after a load has succeeded, so a script
 * that fails is tried afresh at the next request. Compile swallows its errors, and a failure then
 * shows up when the program is loaded.
 */
#include "book/host/runner_maintainer.h"

#include "engine/core/lifetime/statics.h"
#include "engine/core/text.h"
#include "script/compiler/compile_script.h"
#include "shell/files/file_helpers.h"

namespace atlas {

using book_reader::Runner;

std::shared_ptr<Runner> SingletonScriptRunnerMaintainer::GetRunner(const engine::Path& path,
                                                                   const std::string& file,
                                                                   const std::string& binary_file) {
    const engine::Path script = engine::JoinInside(path, file),
                       program = engine::JoinInside(path, binary_file);
    if (const auto cached = script_ops.find(script); cached != script_ops.end()) {
        // Callers share this one runner, so a new request also empties the function table for
        // whoever got it before.
        cached->second->ClearFuncs();
        return cached->second;
    }

    if (!std::filesystem::exists(program)) Compile(script, program);
    const auto runner = std::make_shared<Runner>();
    try {
        runner->Load(program);
    } catch (const book_reader::DamagedProgramFile& damage) {
        engine::LogError("{}", damage.what());
        Compile(script, program);
        // An exception from this second load leaves the function, since a handler does not catch
        // its own.
        runner->Load(program);
    }
    return script_ops[script] = runner;
}

void SingletonScriptRunnerMaintainer::Compile(const engine::Path& script_file,
                                              const engine::Path& binary_file) {
    try {
        book_reader::CompileScript(engine::ToUtf16(Utility::ReadFileStream(script_file)))
            .Dump(binary_file);
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", script_file.string(), error.what());
    }
}

RunnerMaintainerFactory& RunnerMaintainerFactory::Instance() {
    static engine::Static<RunnerMaintainerFactory> instance;
    return *instance;
}

}  // namespace atlas
