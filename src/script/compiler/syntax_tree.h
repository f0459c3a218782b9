#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace atlas::book_reader {

class Runner;

/// An expression. Nodes keep nothing of the runner they are compiled into.
class State {
public:
    virtual ~State() = default;

    /// Traces the node's instructions in words, and names the place that then holds its value.
    virtual std::u16string Value() const = 0;
    /// The cell that holds the node's value; 0 if only the register does.
    virtual int Addr(Runner& runner) const = 0;
    /// Appends the instructions that leave the node's value in the register.
    virtual void PrepareInterpreter(Runner& runner) const = 0;
};

using StatePtr = std::unique_ptr<State>;

/// An expression that can be assigned to.
class LeftState : public State {};

/// A variable.
class Name final : public LeftState {
public:
    explicit Name(std::u16string value) : m_Value(std::move(value)) {}

    std::u16string Value() const override;
    int Addr(Runner& runner) const override;
    void PrepareInterpreter(Runner& runner) const override;

private:
    std::u16string m_Value;
};

/// A constant. Its cell is named after its text and holds that text, so equal literals share one.
class Literal : public State {
public:
    std::u16string Value() const override;
    int Addr(Runner& runner) const override;
    void PrepareInterpreter(Runner& runner) const override;

protected:
    Literal(const char* kind, std::u16string text) : m_Kind(kind), m_Text(std::move(text)) {}

private:
    const char* m_Kind;
    std::u16string m_Text;
};

class Num final : public Literal {
public:
    explicit Num(std::u16string digits) : Literal("num", std::move(digits)) {}
};

class String final : public Literal {
public:
    /// The quotes are part of the value.
    explicit String(std::u16string quoted) : Literal("string", std::move(quoted)) {}
};

class FuncName {
public:
    explicit FuncName(std::u16string value) : m_Value(std::move(value)) {}

    const std::u16string& Value() const { return m_Value; }
    /// The function's id; 0 if the runner does not know the name.
    int Addr(const Runner& runner) const;

private:
    std::u16string m_Value;
};

class FuncCall final : public State {
public:
    FuncCall(FuncName func, std::vector<StatePtr> param)
        : m_Func(std::move(func)), m_Param(std::move(param)) {}

    std::u16string Value() const override;
    int Addr(Runner&) const override { return 0; }
    void PrepareInterpreter(Runner& runner) const override;

private:
    FuncName m_Func;
    std::vector<StatePtr> m_Param;
};

class Assign final : public State {
public:
    Assign(std::unique_ptr<LeftState> left, StatePtr right)
        : m_LeftState(std::move(left)), m_State(std::move(right)) {}

    std::u16string Value() const override;
    int Addr(Runner& runner) const override { return m_LeftState->Addr(runner); }
    void PrepareInterpreter(Runner& runner) const override;

private:
    std::unique_ptr<LeftState> m_LeftState;
    StatePtr m_State;
};

struct Root {
    /// The statements in order; absent if the script did not parse or holds none.
    std::optional<std::vector<StatePtr>> m_states;
};

}  // namespace atlas::book_reader
