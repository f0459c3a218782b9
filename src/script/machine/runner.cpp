/*
 * Holds the state of the script machine and guards every access to its cells and function slots. A
 * program arrives through Compile, which lets each statement append its instructions, or through
 * Load, which replaces the program; Exec then walks the list once from the start. Names are
 * resolved to numbers beforehand, by AddrOf for cells and AddrOfFunc for functions, and the
 * instructions carry just these numbers. The function set and the program each have a version, and
 * whichever is set second is checked against the first.
 */
#include "script/machine/runner.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/system/files.h"
#include "script/compiler/syntax_tree.h"
#include "script/machine/instruction_set_adapter.h"
#include "script/machine/traced.h"

namespace atlas::book_reader {
namespace {

const std::vector<StatePtr>& StatementsOf(const Root& root) {
    if (!root.m_states) throw ScriptError("the script holds no statement");
    return *root.m_states;
}

}  // namespace

ExceptionInstructionSetUncompatable::ExceptionInstructionSetUncompatable(int want_version)
    : std::runtime_error(fmt::format("the program needs instruction set {}", want_version)),
      m_WantVersion(want_version) {}

void Runner::Setup(IInstructionSetAdapter& adapter) {
    adapter.SetupTo(*this);
}

void Runner::Compile(const Root& root) {
    // The program is stamped with the version of the functions bound at this moment, so the
    // instruction set has to be in place before compiling.
    m_OpsInstructionVersion = m_FuncInstructionVersion;
    for (const StatePtr& state : StatementsOf(root)) state->PrepareInterpreter(*this);
}

void Runner::Exec() {
    // By index and by copy: a function may call back into this runner.
    for (std::size_t i = 0; i < m_Ops.size(); ++i) {
        std::visit([this](auto op) { op.Exec(*this); }, m_Ops[i]);
    }
}

BinFile Runner::Program() const {
    return {m_OpsInstructionVersion, m_Ops, m_Leap, m_Symbols};
}

void Runner::Dump(const std::filesystem::path& path) const {
    engine::WriteFileAtomically(path, Program().Encode());
}

void Runner::Load(const std::filesystem::path& path) {
    engine::LogTrace("*********************Load*************");
    try {
        // A version conflict passes through unchanged; only damage is rethrown below, to add the
        // path that Decode does not know.
        BinFile::Decode(engine::ReadFile(path)).LoadTo(*this);
    } catch (const DamagedProgramFile& error) {
        throw DamagedProgramFile(fmt::format("{}: {}", path.string(), error.what()));
    }
}

void Runner::AddFuncFixed(Func func, const std::u16string& name, int fixed_slot) {
    // Slot 0 stays empty because AddrOfFunc returns 0 for an unknown name; calling it ends in
    // FuncAt's ScriptError.
    assert(fixed_slot > 0);
    const auto slot = static_cast<std::size_t>(fixed_slot);
    // Skipped slots become empty functions: a table of size 1 that gets slot 5 grows to 6, and
    // slots 1 to 4 cannot be called until they are filled.
    if (slot >= m_Funcs.size()) m_Funcs.resize(slot + 1);
    m_Funcs[slot] = std::move(func);
    m_FuncsTable.emplace(name, fixed_slot);
}

void Runner::AddFunc(Func func, const std::u16string& name) {
    AddFuncFixed(std::move(func), name, static_cast<int>(m_Funcs.size()));
}

int Runner::AddrOfFunc(const std::u16string& name) const {
    const auto found = m_FuncsTable.find(name);
    return found == m_FuncsTable.end() ? 0 : found->second;
}

void Runner::ClearFuncs() {
    // The table keeps its length, so AddFunc goes on numbering after the emptied slots.
    for (Func& func : m_Funcs) func = nullptr;
}

const Func& Runner::FuncAt(int func_addr) const {
    if (func_addr < 0 || func_addr >= std::ssize(m_Funcs) || !m_Funcs[func_addr]) {
        throw ScriptError(fmt::format("no function in slot {}", func_addr));
    }
    return m_Funcs[func_addr];
}

int Runner::AddrOf(const std::u16string& name) {
    // One emplace both looks up and inserts. With 3 cells a new name gets address 3, and the next
    // line creates that cell; for a known name nothing changes.
    const auto [entry, is_new] = m_Symbols.emplace(name, static_cast<int>(m_Leap.size()));
    if (is_new) m_Leap.emplace_back(std::u16string());
    return entry->second;
}

std::size_t Runner::CheckedCell(int addr) const {
    if (addr < 0 || addr >= std::ssize(m_Leap)) throw ScriptError(fmt::format("no cell {}", addr));
    return static_cast<std::size_t>(addr);
}

const Value& Runner::Read(int addr) const {
    return m_Leap[CheckedCell(addr)];
}

void Runner::WriteLeap(int addr, Value value) {
    m_Leap[CheckedCell(addr)] = std::move(value);
}

void Runner::SetLeapValue(const std::u16string& name, Value value) {
    try {
        WriteLeap(AddrOf(name), std::move(value));
    } catch (const ScriptError&) {
        // A stored symbol that points outside the cells; a program that uses it fails there.
    }
}

Value Runner::ValueOf(const std::u16string& name) const {
    const auto found = m_Symbols.find(name);
    // A known name whose stored address lies outside the cells throws ScriptError here, unlike in
    // SetLeapValue.
    return found == m_Symbols.end() ? std::nullopt : Read(found->second);
}

void Runner::AdjustLeapSize(int size) {
    // The new cells are absent, whereas those made by AddrOf hold an empty text.
    if (size > std::ssize(m_Leap)) m_Leap.resize(static_cast<std::size_t>(size));
}

RuntimeCode Runner::DumpCode() const {
    return {m_Ops, AjustLeapSize{static_cast<int>(m_Leap.size())}};
}

void Runner::SetFuncInstructionVerison(int version) {
    // A program of version 3 refuses set 2 and accepts 3 or 4. The throw comes before the
    // assignment, so the old version stays.
    if (m_OpsInstructionVersion > 0 && version < m_OpsInstructionVersion) {
        throw ExceptionInstructionSetUncompatable(m_OpsInstructionVersion);
    }
    m_FuncInstructionVersion = version;
}

void Runner::SetOpsInstructionVerison(int version) {
    if (m_FuncInstructionVersion > 0 && m_FuncInstructionVersion < version) {
        throw ExceptionInstructionSetUncompatable(version);
    }
    m_OpsInstructionVersion = version;
}

void Runner::Run(const Root& root) const {
    for (const StatePtr& state : StatementsOf(root)) state->Value();
}

void Runner::PrintLeap() const {
    for (const auto& [name, addr] : m_Symbols)
        engine::LogTrace("{} = {}", Traced(name), Traced(Read(addr)));
}

}  // namespace atlas::book_reader
