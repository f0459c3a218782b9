#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/system/files.h"
#include "engine/scene/routine.h"
#include "script/key_point.h"
#include "script/machine/instruction_set_adapter.h"
#include "script/machine/value.h"
#include "script/show_sentence.h"

namespace atlas {

/// Runs one page script of a book on a page surface that it makes at its first run and keeps.
class ScriptorExecutor : public engine::Tracked {
public:
    using RunnerPtr = std::shared_ptr<book_reader::Runner>;

    /// `url` is the book's folder in the package and `path` the installed one, to which both file
    /// names are relative.
    ScriptorExecutor(std::string url, engine::Path path, std::string script_file,
                     std::string binary_file);
    ScriptorExecutor(std::string url, engine::Path path, const std::string& script_file);

    static std::string BinaryFileOf(const std::string& script) { return script + ".bin"; }
    const std::string& ScriptFile() const { return script_file; }
    void SetScriptFile(std::string file) { script_file = std::move(file); }
    const std::string& BinaryFile() const { return binary_file; }
    void SetBinaryFile(std::string file) { binary_file = std::move(file); }
    /// Null before the first run.
    const std::shared_ptr<IShowSentence>& Shower() const { return m_shower; }

    /// Written into that cell before each run.
    void AddLeapValue(const std::u16string& name, book_reader::Value value);
    RunnerPtr CreateRunner() const;

    /// Done on return unless the script has yet to be installed. If the page or this executor goes
    /// during that wait, nothing is run and the result is null.
    engine::Future<RunnerPtr> Exec(std::optional<KeyPoint> point = std::nullopt);
    /// For a run that nobody awaits: logs how it fails, if it does.
    void LogFailureOf(const engine::Future<RunnerPtr>& run) const;
    /// Takes back what the script did. Harmless twice.
    void Destroy();

protected:
    virtual std::shared_ptr<IShowSentence> ShowSentenceCreate() = 0;
    virtual void SetLeapValues(const book_reader::IInstructionSetAdapter& /*cpu*/) {}
    /// Whether there is still something to draw on.
    virtual bool HasPage() const { return !m_destroyed; }

private:
    static engine::Task<RunnerPtr> Run(engine::Ref<ScriptorExecutor> self,
                                       std::optional<KeyPoint> point);

    std::string script_file, binary_file;
    engine::Path path;
    std::string url;
    std::map<std::u16string, book_reader::Value> m_leap_values;
    std::shared_ptr<IShowSentence> m_shower;
    bool m_destroyed = false;
};

}  // namespace atlas
