/*
 * Turns the text of a description into an Anatomy. Split cuts the text into statements, each a
 * verb with its clauses, and one Parser reads them in order. Order matters, because the parser
 * carries state from one statement to the next: the form or organ being built, the names described
 * so far, the ink and slot, and the last bands. A clause is marked when a reader asks for it, and
 * one left unmarked at the end of its statement is an error.
 */
#include "content/organs/description.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "content/organs/growth.h"

namespace atlas::content::organs {
namespace {

using glm::vec3;
using Numbers = std::vector<float>;

constexpr float kCurveStep = 0.4f;  // centimetres

/// A word and the numbers that follow it. A colour counts as three numbers.
struct Clause {
    std::string word;
    Numbers numbers;
    int line = 0;
    bool used = false;
};

/// One line with its continuations. Clauses are ticked off as they are asked for, so that a
/// misspelt one can be reported.
class Statement {
public:
    explicit Statement(const std::string& file) : m_File(file) {}

    void Append(const std::string& token, int line) {
        const char* end = token.data() + token.size();
        if (std::isalpha(static_cast<unsigned char>(token.front()))) {
            // The first clause is the verb. It counts as used from the start, as it chooses the
            // reader rather than being asked for.
            m_Clauses.push_back({token, {}, line, m_Clauses.empty()});
        } else if (m_Clauses.empty()) {
            Fail(line, fmt::format("\"{}\" continues nothing", token));
        } else if (token.front() == '#') {
            unsigned rgb = 0;
            // Comparing with the end rejects a token that is hexadecimal only in part. "#ff8000"
            // gives 1, about 0.502 and 0.
            if (token.size() != 7 || std::from_chars(token.data() + 1, end, rgb, 16).ptr != end) {
                Fail(line, fmt::format("\"{}\" is not a colour", token));
            }
            for (int shift : {16, 8, 0})
                m_Clauses.back().numbers.push_back((rgb >> shift & 255) / 255.0f);
        } else {
            float number = 0;
            // The comparison is negated so that "-nan", for which it is false, fails as well.
            if (std::from_chars(token.data(), end, number).ptr != end ||
                !(std::abs(number) < 1e5f)) {
                Fail(line, fmt::format("\"{}\" is not a number", token));
            }
            m_Clauses.back().numbers.push_back(number);
        }
    }

    const std::string& Verb() const { return m_Clauses.front().word; }
    std::string Where() const { return fmt::format("{}:{}", m_File, m_Clauses.front().line); }

    /// The word that follows `word`.
    const std::string& WordAfter(std::string_view word) {
        // The word must be present, as the step past it is only checked against the end. It alone
        // is marked; the caller has to ask for the word that follows.
        const auto clause = Find(word);
        if (clause + 1 == m_Clauses.end())
            Fail(fmt::format("\"{}\" needs a name or a shape", word));
        return (clause + 1)->word;
    }

    /// The `count` numbers after `word`, if it is there.
    std::optional<Numbers> Take(std::string_view word, size_t count) {
        const auto clause = Find(word);
        if (clause == m_Clauses.end()) return std::nullopt;
        if (clause->numbers.size() != count) {
            Fail(clause->line, fmt::format("\"{}\" takes {} numbers, not {}", word, count,
                                           clause->numbers.size()));
        }
        return clause->numbers;
    }

    /// Two or more rows of `width` numbers after `word`, which is there.
    const Numbers& Rows(std::string_view word, size_t width) {
        // Unlike Take, this relies on the word being there. At width 4, 8 or 12 numbers pass,
        // while 0, 4 and 10 fail.
        const Clause& clause = *Find(word);
        if (clause.numbers.size() % width != 0 || clause.numbers.size() < 2 * width) {
            Fail(clause.line,
                 fmt::format("\"{}\" takes two or more rows of {} numbers", word, width));
        }
        return clause.numbers;
    }

    bool Flag(std::string_view word) { return Take(word, 0).has_value(); }

    float Size(std::string_view word, float otherwise) {
        // Only a written number is checked, so callers can pass 0 to mean that the clause is
        // absent; a written 0 fails.
        const auto numbers = Take(word, 1);
        return numbers ? Positive(numbers->front()) : otherwise;
    }

    vec3 Vector(std::string_view word, vec3 otherwise) {
        const auto n = Take(word, 3);
        return n ? vec3((*n)[0], (*n)[1], (*n)[2]) : otherwise;
    }

    float Positive(float size) const {
        if (size <= 0) Fail("a size must be greater than zero");
        return size;
    }

    void ExpectAllUsed() const {
        // Has to run after the whole statement is read. It also catches a repeated clause, as Find
        // marks only the first with a given word.
        for (const Clause& clause : m_Clauses) {
            if (!clause.used)
                Fail(clause.line, fmt::format("\"{}\" means nothing here", clause.word));
        }
    }

    [[noreturn]] void Fail(std::string_view what) const { Fail(m_Clauses.front().line, what); }

private:
    [[noreturn]] void Fail(int line, std::string_view what) const {
        throw std::runtime_error(fmt::format("{}:{}: {}", m_File, line, what));
    }

    std::vector<Clause>::iterator Find(std::string_view word) {
        const auto clause = std::ranges::find(m_Clauses, word, &Clause::word);
        if (clause != m_Clauses.end()) clause->used = true;
        return clause;
    }

    std::string m_File;
    std::vector<Clause> m_Clauses;
};

std::vector<Statement> Split(std::string_view text, const std::string& file) {
    std::vector<Statement> statements;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find("//"));
        std::ranges::replace(line, ',', ' ');
        std::istringstream tokens(line);
        bool first = true;
        for (std::string token; tokens >> token; first = false) {
            // Only a letter at the start of a line opens a statement. "add tube 0 0 0 1" followed
            // by the line "0 5 0 1" is one statement whose tube has eight numbers.
            const bool opens = first && std::isalpha(static_cast<unsigned char>(token.front()));
            if (opens || statements.empty()) statements.emplace_back(file);
            statements.back().Append(token, number);
        }
    }
    return statements;
}

class Parser {
public:
    void Read(Statement& s) {
        if (s.Verb() == "origin") {
            m_Anatomy.origin = s.Vector("origin", {});
        } else if (s.Verb() == "form" || s.Verb() == "organ") {
            Begin(s);
        } else if (s.Verb() == "ink") {
            m_Ink = s.Vector("ink", {});
            // Without "second" the slot falls back to 0. A new heading resets the slot as well,
            // but leaves the ink as it is.
            m_Slot = s.Flag("second") ? 1 : 0;
        } else {
            ReadStroke(s);
        }
        s.ExpectAllUsed();
    }

    Anatomy Finish() { return std::move(m_Anatomy); }

private:
    struct Named {
        std::shared_ptr<Sculpture> shape;
        bool organ;
    };

    void Begin(Statement& s) {
        const std::string& name = s.WordAfter(s.Verb());
        s.Flag(name);
        m_Current = {std::make_shared<Sculpture>(), s.Verb() == "organ"};
        m_Slot = 0;
        if (!m_Named.emplace(name, m_Current).second) s.Fail(name + " is described twice");
        // A form ends here: it can be used by name but is not part of the result.
        if (!m_Current.organ) return;
        m_Anatomy.organs.push_back({.name = name,
                                    .where = s.Where(),
                                    .triangles = int(s.Size("triangles", 1000)),
                                    .grain = s.Size("grain", 0.2f),
                                    .opacity = s.Size("opacity", 1)});
    }

    void ReadStroke(Statement& s) {
        using Kind = Stroke::Kind;
        static const std::map<std::string, Kind> kKinds{{"add", Kind::Add},
                                                        {"carve", Kind::Carve},
                                                        {"within", Kind::Within},
                                                        {"groove", Kind::Groove},
                                                        {"paint", Kind::Paint}};
        const auto kind = kKinds.find(s.Verb());
        if (kind == kKinds.end()) s.Fail(fmt::format("unknown statement \"{}\"", s.Verb()));
        if (!m_Current.shape) s.Fail("no organ or form has been begun");
        if (m_Current.shape->Empty() && kind->second != Kind::Add)
            s.Fail("nothing has been added yet");

        const std::string& tool = s.WordAfter(s.Verb());
        const bool inked = kind->second == Kind::Add || kind->second == Kind::Paint;
        // Swell is asked for only by "add", so on another stroke it stays unmarked and is
        // reported. Strokes other than "add" and "paint" get strength 0 by default unless a colour
        // is written: the ink alone does not colour them.
        Stroke stroke{.kind = kind->second,
                      .shape = ReadShape(s, tool),
                      .blend = s.Size("blend", kind->second == Kind::Groove ? 0.5f : 0),
                      .gap = s.Size("gap", 0),
                      .swell = kind->second == Kind::Add ? s.Size("swell", 0) : 0,
                      .depth = s.Size("depth", 0),
                      .colour = s.Vector("colour", m_Ink),
                      .strength = s.Size("strength", inked || s.Take("colour", 3) ? 1 : 0),
                      .slot = m_Slot};
        if (s.Flag("mirrored")) stroke.shape = MakeMirrored(stroke.shape);

        // This sculpture takes every stroke and is the one returned, while m_Current.shape is what
        // later statements see by name. The stroke is passed on intact here because it is still
        // needed below.
        if (m_Current.organ) m_Anatomy.organs.back().sculpture.Apply(stroke);
        // Those who make way for an organ see it before it made way for others, which keeps a
        // single sample from going through the whole abdomen.
        const bool makesWay = m_Current.organ && m_Named.contains(tool) && m_Named.at(tool).organ;
        if (!makesWay) m_Current.shape->Apply(std::move(stroke));
    }

    ShapePtr ReadShape(Statement& s, const std::string& word) {
        // The built-in words come first, so a form named "ball" can't be reached. The word is
        // known to be in the statement, so Take either returns a value or throws.
        if (word == "ball") {
            const Numbers n = *s.Take(word, 6);
            return MakeBall({n[0], n[1], n[2]},
                            {s.Positive(n[3]), s.Positive(n[4]), s.Positive(n[5])},
                            s.Vector("turn", vec3(0)));
        }
        if (word == "disc") {
            const Numbers n = *s.Take(word, 7);
            const vec3 normal{n[3], n[4], n[5]};
            s.Positive(glm::length(normal));
            return MakeDisc({n[0], n[1], n[2]}, normal, s.Positive(n[6]),
                            s.Take("sag", 1).value_or(Numbers{0}).front());
        }
        if (word == "loft") return ReadLoft(s);
        if (word == "tube") return ReadTube(s);
        if (word == "cells") return MakeCells(s.Size(word, 0));
        if (word == "clouds") return MakeClouds(s.Size(word, 0));
        // Without bands so far, the word falls through and is looked up as a name.
        if (word == "bands" && m_Bands && s.Flag(word)) return m_Bands;
        return ReadName(s, word);
    }

    ShapePtr ReadName(Statement& s, const std::string& name) const {
        const auto named = m_Named.find(name);
        // Refusing the shape being built keeps it from containing itself. As the other names stand
        // for shapes begun and left earlier, uses only lead backwards and can't form a ring.
        if (named == m_Named.end() || named->second.shape == m_Current.shape) {
            s.Fail(fmt::format("\"{}\" is neither a shape nor described above", name));
        }
        s.Flag(name);
        return named->second.shape;
    }

    static ShapePtr ReadLoft(Statement& s) {
        const Numbers& n = s.Rows("loft", 5);
        std::vector<Section> sections;
        for (size_t i = 0; i < n.size(); i += 5) {
            if (i > 0 && n[i] <= n[i - 5]) s.Fail("the sections of a loft must rise");
            // A row is a first number that must rise, then two pairs running from low to high. The
            // row 10, -2, 2, -1, 1 has spans of 4 and 2; a span of 0 or less fails.
            s.Positive(std::min(n[i + 2] - n[i + 1], n[i + 4] - n[i + 3]));
            sections.push_back({n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4]});
        }
        return MakeLoft(sections, s.Size("square", 2));
    }

    ShapePtr ReadTube(Statement& s) {
        const Numbers& n = s.Rows("tube", 4);
        Strand line;
        for (size_t i = 0; i < n.size(); i += 4) {
            line.emplace_back(n[i], n[i + 1], n[i + 2], s.Positive(n[i + 3]));
        }
        line = Interpolate(line, kCurveStep);
        // The steps build on each other: the coil replaces the line, draping settles the result on
        // what has been built so far, and twigs sprout from the final line.
        if (const float length = s.Size("coil", 0); length > 0) {
            line = GrowCoil(line, *ReadName(s, s.WordAfter("coil")), length);
        }
        if (s.Flag("draped")) line = Drape(line, *m_Current.shape);

        std::vector<Strand> strands;
        if (const auto twigs = s.Take("twigs", 2)) {
            strands =
                GrowTwigs(line, *m_Current.shape, s.Positive((*twigs)[0]), s.Positive((*twigs)[1]));
        }
        strands.push_back(std::move(line));

        TubeStyle style{.stretch = s.Vector("stretch", vec3(1)), .bandWidth = s.Size("bands", 0)};
        s.Positive(std::min({style.stretch.x, style.stretch.y, style.stretch.z}));
        if (const auto pouches = s.Take("pouches", 2)) {
            style.pouchLength = s.Positive((*pouches)[0]);
            style.pouchDepth = s.Positive((*pouches)[1]);
        }
        // Copied after the pouches are set, so the bands follow the same tube. They stay available
        // to later strokes, even in other organs, until another tube has bands.
        if (style.bandWidth > 0) {
            TubeStyle bands = style;
            bands.bandsOnly = true;
            m_Bands = MakeTube(strands, bands);
        }
        return MakeTube(strands, style);
    }

    Anatomy m_Anatomy;
    std::map<std::string, Named> m_Named;
    Named m_Current{};
    ShapePtr m_Bands;  // of the last tube that had any
    vec3 m_Ink{1.0f};
    int m_Slot = 0;
};

}  // namespace

Anatomy ParseAnatomy(std::string_view text, const std::string& file) {
    Parser parser;
    // The whole text is split before a statement is read, so a malformed number near the end is
    // reported ahead of an unknown verb at the top.
    for (Statement& statement : Split(text, file)) parser.Read(statement);
    return parser.Finish();
}

}  // namespace atlas::content::organs
