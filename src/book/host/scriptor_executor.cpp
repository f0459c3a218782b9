/*
 * Runs a page script in stages: make the surface and the instruction set, install the script if it
 * is absent, then fetch the shared runner, set it up and execute it. Exec starts the coroutine
 * Run, which suspends only for the installation. The surface is kept from run to run until Destroy
 * undoes it, while the instruction set is made anew each time.
 */
#include "book/host/scriptor_executor.h"

#include "book/host/runner_maintainer.h"
#include "book/library/book_server.h"
#include "script/functions/instruction_set_factory.h"

namespace atlas {

ScriptorExecutor::ScriptorExecutor(std::string url, engine::Path path, std::string script_file,
                                   std::string binary_file)
    : script_file(std::move(script_file)),
      binary_file(std::move(binary_file)),
      path(std::move(path)),
      url(std::move(url)) {}

ScriptorExecutor::ScriptorExecutor(std::string url, engine::Path path,
                                   const std::string& script_file)
    : ScriptorExecutor(std::move(url), std::move(path), script_file, BinaryFileOf(script_file)) {}

void ScriptorExecutor::AddLeapValue(const std::u16string& name, book_reader::Value value) {
    m_leap_values[name] = std::move(value);
}

ScriptorExecutor::RunnerPtr ScriptorExecutor::CreateRunner() const {
    return RunnerMaintainerFactory::Instance().GetMaintainer().GetRunner(path, script_file,
                                                                         binary_file);
}

engine::Future<ScriptorExecutor::RunnerPtr> ScriptorExecutor::Exec(std::optional<KeyPoint> point) {
    return engine::Spawn(Run(this, std::move(point)));
}

engine::Task<ScriptorExecutor::RunnerPtr> ScriptorExecutor::Run(engine::Ref<ScriptorExecutor> self,
                                                                std::optional<KeyPoint> point) {
    if (!self->m_shower) self->m_shower = self->ShowSentenceCreate();
    auto& factory = book_reader::InstructionSetFactory::Instance();
    // The factory is a shared instance, so its surface is set right before the instruction set is
    // made, with no wait between.
    factory.set(self->m_shower);
    const auto set = factory.CreateInstructionSet(std::move(point));
    self->SetLeapValues(*set);

    if (!std::filesystem::exists(engine::JoinInside(self->path, self->script_file))) {
        const Installed copy = BookServer::Instance()->EnsureScript(self->url, self->script_file);
        co_await copy;
        // Either may have gone while the coroutine was suspended. The reference is tested first,
        // because HasPage is called through it.
        if (!self || !self->HasPage()) co_return nullptr;
    }

    const RunnerPtr runner = self->CreateRunner();
    runner->Setup(*set);
    // The values go in after Setup and before Exec, so they are in place when the script begins.
    for (const auto& [name, value] : self->m_leap_values) runner->SetLeapValue(name, value);
    runner->Exec();
    co_return runner;
}

void ScriptorExecutor::LogFailureOf(const engine::Future<RunnerPtr>& run) const {
    // The path is captured by value, because the executor may be gone when the run ends.
    run.Then([script = path / script_file](const engine::Future<RunnerPtr>& done) {
        try {
            done.Get();
        } catch (const std::exception& error) {
            engine::LogFailure("{} failed: {}", script.string(), error.what());
        }
    });
}

void ScriptorExecutor::Destroy() {
    m_destroyed = true;
    if (const auto shower = m_shower) shower->Destroy();
}

}  // namespace atlas
