#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/machine/bin_file.h"
#include "script/machine/op.h"
#include "script/machine/tavelin_stack.h"
#include "script/machine/value.h"

namespace atlas::book_reader {

class IInstructionSetAdapter;
struct Root;

/// A script function: it reads its arguments and sets the result register.
using Func = std::function<void(const Arguments& arguments, Value& result)>;

/// The program needs a newer instruction set than the one bound.
class ExceptionInstructionSetUncompatable : public std::runtime_error {
public:
    explicit ExceptionInstructionSetUncompatable(int want_version);
    int GetWantedVersion() const { return m_WantVersion; }

private:
    int m_WantVersion;
};

/// The machine that scripts run on: a straight list of instructions over numbered cells (the
/// "leap"), one result register and an argument stack. Cells keep their values between runs.
/// Main thread only.
class Runner {
public:
    /// Lets the instruction set fill the function table. Throws if the set is too old.
    void Setup(IInstructionSetAdapter& adapter);
    /// Appends the instructions of every statement. Throws ScriptError for a root without any.
    void Compile(const Root& root);
    /// Runs the program once. What an instruction throws ends the run and reaches the caller.
    void Exec();

    /// Replaces the file at `path` atomically.
    void Dump(const std::filesystem::path& path) const;
    /// Throws the file's error, DamagedProgramFile or ExceptionInstructionSetUncompatable, and
    /// then leaves the runner as it was.
    void Load(const std::filesystem::path& path);
    /// What Dump would write.
    BinFile Program() const;

    /// A name keeps the first slot it was given.
    void AddFuncFixed(Func func, const std::u16string& name, int fixed_slot);
    void AddFunc(Func func, const std::u16string& name);
    /// 0 for an unknown name.
    int AddrOfFunc(const std::u16string& name) const;
    /// Empties every slot. The names keep their ids.
    void ClearFuncs();

    /// The cell of a name or literal, made empty at first mention. Never 0.
    int AddrOf(const std::u16string& name);
    /// These two throw ScriptError for a cell that does not exist.
    const Value& Read(int addr) const;
    void WriteLeap(int addr, Value value);
    /// Hands a value to the program. Never fails.
    void SetLeapValue(const std::u16string& name, Value value);
    /// Absent for an unknown name.
    Value ValueOf(const std::u16string& name) const;
    /// Appends absent cells up to `size`; never shrinks.
    void AdjustLeapSize(int size);

    void AddOp(Op op) { m_Ops.push_back(op); }
    void Load(std::vector<Op> ops) { m_Ops = std::move(ops); }
    RuntimeCode DumpCode() const;

    /// A program runs only with a set of its own version or a later one; 0 is "not known yet".
    void SetFuncInstructionVerison(int version);
    void SetOpsInstructionVerison(int version);
    int OpsInstructionVerison() const { return m_OpsInstructionVersion; }

    /// Diagnostics, written to the trace: what the statements would do, and every named cell.
    void Run(const Root& root) const;
    void PrintLeap() const;

private:
    friend Call;
    friend Push;
    friend Pop;
    friend Write;
    friend func_return;
    friend BinFile;

    const Func& FuncAt(int func_addr) const;
    std::size_t CheckedCell(int addr) const;

    std::vector<Value> m_Leap{std::u16string()};
    std::vector<Func> m_Funcs{Func()};
    std::map<std::u16string, int> m_Symbols;
    std::map<std::u16string, int> m_FuncsTable;
    Value m_RegisterFuncReturn = std::u16string();
    Arguments m_Stack;
    std::vector<Op> m_Ops;
    int m_OpsInstructionVersion = 0;
    int m_FuncInstructionVersion = 0;
};

}  // namespace atlas::book_reader
