/*
 * Carries out single instructions on a Runner; cells, argument stack and script functions exchange
 * values only through the result register, so a cell's value is loaded by func_return before Push
 * can pass it on.
 */
#include "script/machine/op.h"

#include "engine/core/log.h"
#include "script/machine/runner.h"

namespace atlas::book_reader {

void Call::Exec(Runner& runner) const {
    engine::LogTrace("call  {}", func_addr);
    // A copy, because the function may start a run that rebinds the table.
    const Func func = runner.FuncAt(func_addr);
    // The register goes in by reference, so a function that sets no result leaves the earlier
    // value there. Arguments stay on the stack until a Pop.
    func(runner.m_Stack, runner.m_RegisterFuncReturn);
}

void Push::Exec(Runner& runner) const {
    engine::LogTrace("push  func_return");
    runner.m_Stack.Push(runner.m_RegisterFuncReturn);
}

void Pop::Exec(Runner& runner) const {
    engine::LogTrace("pop  {}", count);
    runner.m_Stack.Pop(count);
}

void Write::Exec(Runner& runner) const {
    engine::LogTrace("*({})=func_return", addr);
    runner.WriteLeap(addr, runner.m_RegisterFuncReturn);
}

func_return::func_return(int addr) : addr(addr) {
    if (addr == 0) engine::LogTrace("addr ==0");
}

void func_return::Exec(Runner& runner) const {
    engine::LogTrace("func_return = *({})", addr);
    runner.m_RegisterFuncReturn = runner.Read(addr);
}

void AjustLeapSize::Exec(Runner& runner) const {
    runner.AdjustLeapSize(size);
}

}  // namespace atlas::book_reader
