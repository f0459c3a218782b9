/*
 * Turns a compiled program into a flat byte string and back, and installs a program in a Runner.
 * Encoder and Decoder mirror each other: magic number, version, instructions, cells, then symbols,
 * each list led by a 32-bit count. A change of order or width on one side needs the same change on
 * the other. Decode builds a separate BinFile, so LoadTo touches the runner only with a program
 * that was read to its end.
 */
#include "script/machine/bin_file.h"

#include <cereal/archives/portable_binary.hpp>
#include <cstdint>
#include <sstream>

#include "script/machine/runner.h"

namespace atlas::book_reader {
namespace {

// Written low byte first, the number appears in the file as M, A, P, 1. cereal's portable archive
// puts its own byte-order flag in front of it.
constexpr std::uint32_t kMagic = 0x3150414D;  // "MAP1"

// These numbers are the stored bytes (Push is 2, FuncReturn is 5), so reordering the list would
// change the meaning of existing files.
enum class Opcode : std::uint8_t { Call = 1, Push, Pop, Write, FuncReturn };

class Encoder {
public:
    explicit Encoder(std::ostream& out) : m_Archive(out) {}

    template <typename... Numbers>
    void Put(Numbers... numbers) {
        m_Archive(numbers...);
    }
    void PutCount(std::size_t count) { Put(static_cast<std::uint32_t>(count)); }
    // The count is in UTF-16 units, not bytes: a text of two units takes 4 + 2 * 2 = 8 bytes.
    void PutText(const std::u16string& text) {
        PutCount(text.size());
        for (char16_t unit : text) Put(unit);
    }

    void operator()(const Call& op) { Put(Opcode::Call, op.func_addr); }
    void operator()(const Push&) { Put(Opcode::Push); }
    void operator()(const Pop& op) { Put(Opcode::Pop, op.count); }
    void operator()(const Write& op) { Put(Opcode::Write, op.addr); }
    void operator()(const func_return& op) { Put(Opcode::FuncReturn, op.addr); }

private:
    cereal::PortableBinaryOutputArchive m_Archive;
};

/// Containers are read by hand: cereal's own allocate whatever length the file claims.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : m_In(std::string(bytes)), m_Archive(m_In) {}

    std::streamsize Remaining() { return m_In.rdbuf()->in_avail(); }

    template <typename Number>
    Number Take() {
        Number number{};
        m_Archive(number);
        return number;
    }

    std::uint32_t TakeCount() {
        const auto count = Take<std::uint32_t>();
        // An element takes at least one byte, so with 10 bytes left a count of 11 is refused
        // before any memory is set aside. A count of 8 two-byte units passes here and fails later,
        // when Take runs out of bytes.
        if (count > Remaining()) throw DamagedProgramFile("a length passes the end of the file");
        return count;
    }

    std::u16string TakeText() {
        std::u16string text(TakeCount(), u'\0');
        for (char16_t& unit : text) unit = Take<char16_t>();
        return text;
    }

    Value TakeValue() { return Take<std::uint8_t>() ? Value(TakeText()) : std::nullopt; }

    Op TakeOp() {
        switch (Take<Opcode>()) {
            case Opcode::Call: return Call{Take<int>()};
            case Opcode::Push: return Push{};
            case Opcode::Pop: return Pop{Take<int>()};
            case Opcode::Write: return Write{Take<int>()};
            case Opcode::FuncReturn: return func_return(Take<int>());
        }
        throw DamagedProgramFile("unknown instruction");
    }

private:
    // Must stay declared before the archive, whose constructor already reads the byte-order flag
    // from this stream.
    std::istringstream m_In;
    cereal::PortableBinaryInputArchive m_Archive;
};

}  // namespace

std::string BinFile::Encode() const {
    std::ostringstream bytes;
    Encoder out(bytes);
    out.Put(kMagic, instruction_version);
    out.PutCount(ops.size());
    for (const Op& op : ops) std::visit(out, op);
    out.PutCount(leap.size());
    for (const Value& cell : leap) {
        // The flag keeps absent apart from empty: absent is the single byte 0, an empty text is 1
        // and a zero count.
        out.Put(static_cast<std::uint8_t>(cell.has_value()));
        if (cell) out.PutText(*cell);
    }
    out.PutCount(symbols.size());
    for (const auto& [name, addr] : symbols) {
        out.PutText(name);
        out.Put(addr);
    }
    return std::move(bytes).str();
}

BinFile BinFile::Decode(std::string_view bytes) try {
    Decoder in(bytes);
    if (in.Take<std::uint32_t>() != kMagic) throw DamagedProgramFile("not a program file");

    BinFile file;
    file.instruction_version = in.Take<int>();
    for (auto n = in.TakeCount(); n > 0; --n) file.ops.push_back(in.TakeOp());
    for (auto n = in.TakeCount(); n > 0; --n) file.leap.push_back(in.TakeValue());
    for (auto n = in.TakeCount(); n > 0; --n) {
        std::u16string name = in.TakeText();
        // If a name occurs twice, the later address wins.
        file.symbols[std::move(name)] = in.Take<int>();
    }
    // Without a first cell, Runner::AddrOf would hand out address 0, which it promises not to do.
    if (file.leap.empty()) throw DamagedProgramFile("the program has no cells");
    if (in.Remaining() > 0) throw DamagedProgramFile("bytes follow the program");
    return file;
} catch (const cereal::Exception&) {
    throw DamagedProgramFile("the file is cut short");
}

void BinFile::LoadTo(Runner& runner) const {
    // Goes first because it may throw, and nothing has been replaced by then.
    runner.SetOpsInstructionVerison(instruction_version);
    runner.m_Leap = leap;
    runner.m_Ops = ops;
    runner.m_Symbols = symbols;
}

void RuntimeCode::LoadTo(Runner& runner) const {
    runner.Load(ops);
    // Only widens the cells: code from a runner with 7 cells adds 4 absent ones to a runner with
    // 3, whose values and names stay.
    runtime_init.Exec(runner);
}

}  // namespace atlas::book_reader
