/*
 * Turns the syntax tree into instructions, while the parallel Value methods only trace. Nodes are
 * joined by the register alone: a parent compiles a child, then uses what the child left there,
 * before compiling the next.
 */
#include "script/compiler/syntax_tree.h"

#include "engine/core/log.h"
#include "script/machine/runner.h"
#include "script/machine/traced.h"

namespace atlas::book_reader {
namespace {

constexpr char16_t kRegisterName[] = u"func_return";

}  // namespace

std::u16string Name::Value() const {
    engine::LogTrace("func_return=read addr of name ({})", Traced(m_Value));
    return kRegisterName;
}

int Name::Addr(Runner& runner) const {
    return runner.AddrOf(m_Value);
}

void Name::PrepareInterpreter(Runner& runner) const {
    runner.AddOp(func_return(Addr(runner)));
}

std::u16string Literal::Value() const {
    engine::LogTrace("func_return=read addr of {} {}", m_Kind, Traced(m_Text));
    return kRegisterName;
}

int Literal::Addr(Runner& runner) const {
    const int addr = runner.AddrOf(m_Text);
    // The constant is stored while compiling, not by an appended instruction. An equal literal
    // just writes the same text again.
    runner.WriteLeap(addr, m_Text);
    return addr;
}

void Literal::PrepareInterpreter(Runner& runner) const {
    runner.AddOp(func_return(Addr(runner)));
}

int FuncName::Addr(const Runner& runner) const {
    return runner.AddrOfFunc(m_Value);
}

std::u16string FuncCall::Value() const {
    for (const StatePtr& argument : m_Param) engine::LogTrace("push {}", Traced(argument->Value()));
    engine::LogTrace("func_return = call {}", Traced(m_Func.Value()));
    engine::LogTrace("pop {}\n", m_Param.size());
    return kRegisterName;
}

// Each value is pushed at once, as the next argument overwrites the register. `f(a,g(b))` becomes:
// read b, push, call g, pop 1, push, read a, push, call f, pop 2. Inner calls pop what they
// pushed, so the outer arguments stay in place.
void FuncCall::PrepareInterpreter(Runner& runner) const {
    // Last argument first, so that the function finds its first one on top of the stack.
    for (auto argument = m_Param.rbegin(); argument != m_Param.rend(); ++argument) {
        (*argument)->PrepareInterpreter(runner);
        runner.AddOp(Push{});
    }
    runner.AddOp(Call{m_Func.Addr(runner)});
    runner.AddOp(Pop{static_cast<int>(m_Param.size())});
}

std::u16string Assign::Value() const {
    const std::u16string left = m_LeftState->Value();
    const std::u16string right = m_State->Value();
    engine::LogTrace("Write addr:{}  {}", Traced(left), Traced(right));
    return m_LeftState->Value();
}

void Assign::PrepareInterpreter(Runner& runner) const {
    // The left side gives only its address; its own instructions would overwrite the value waiting
    // in the register.
    m_State->PrepareInterpreter(runner);
    runner.AddOp(Write{Addr(runner)});
}

}  // namespace atlas::book_reader
