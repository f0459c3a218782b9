/*
 * Lets a script program run without a book or a screen and leaves plain strings to compare.
 * EchoReader answers a read with text made from the request, and RecordingPage turns the calls
 * made on it into lines in drawn. RunOn installs both in the shared InstructionSetFactory, creates
 * an instruction set, prepares the runner and then executes it. Word lists pass through Listed, so
 * a list has the same form in whichever line it is noted.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "script/functions/instruction_set_factory.h"
#include "script/machine/runner.h"

namespace atlas::book_reader {

/// "word+offset" for each word, or "none".
inline std::string Listed(const WordCutList& words) {
    // A null list gives "none" while an empty one still gets its brackets, so the two can be told
    // apart in an expectation.
    if (!words) return "none";
    std::vector<std::string> listed;
    for (const auto& word : *words) {
        listed.push_back(fmt::format("{}+{}", engine::ToUtf8(word->WORD()), word->OFF_TO_PREV()));
    }
    return "[" + engine::Join(listed, " ") + "]";
}

/// Each read gives a description of itself, and always the same four words.
class EchoReader final : public IKnowledgeSentence {
public:
    using Text = std::u16string;

    // With splitter ";", num 2 and kPoint the answer is "; x2 at 30". The end of the point does
    // not appear in it.
    Text ReadSentence(const KeyPoint& point, const Text& splitter, int num) override {
        return engine::ToUtf16(
            fmt::format("{} x{} at {}", engine::ToUtf8(splitter), num, point.byte_start));
    }
    Text ReadSentence(const KeyPoint& point, const Text& splitter, int num,
                      WordCutList& words) override {
        // The caller's list is replaced, not added to, and a new one is built for each read, so
        // changing one result leaves the others alone.
        words = Words();
        return ReadSentence(point, splitter, num);
    }
    Text ReadSentenceByPattern(const KeyPoint& point, const Text& pattern, int num) override {
        return u"pattern " + ReadSentence(point, pattern, num);
    }
    Text ReadSentenceByPattern(const KeyPoint& point, const Text& pattern, int num,
                               WordCutList& words) override {
        return u"pattern " + ReadSentence(point, pattern, num, words);
    }
    Text ReadSentenceByAddr(int start, int end, WordCutList& words) override {
        words = Words();
        return engine::ToUtf16(fmt::format("bytes {} to {}", start, end));
    }
    // Slots are kept by a WordsCutSlots instead of being echoed, so numbering and lookup follow
    // that class.
    int AllocWordsCutSlot() override { return m_Slots.AllocWordsCutSlot(); }
    WordCutList GetWordsCut(int index) const override { return m_Slots.GetWordsCut(index); }
    void SetWordsCut(int slot, WordCutList words) override { m_Slots.SetWordsCut(slot, words); }

private:
    // Listed shows these as "[头痛+0 合谷+1 肺+3 列缺+0]". XUE_WEI occurs twice with other kinds between,
    // so picking by kind must both skip words and keep their order.
    static WordCutList Words() {
        return std::make_shared<WordCuts>(
            WordCuts{std::make_shared<WordCut>(u"头痛", 0, 2, WordCut::Sick),
                     std::make_shared<WordCut>(u"合谷", 1, 2, WordCut::XUE_WEI),
                     std::make_shared<WordCut>(u"肺", 3, 1, WordCut::ZangFu),
                     std::make_shared<WordCut>(u"列缺", 0, 2, WordCut::XUE_WEI)});
    }

    WordsCutSlots m_Slots;
};

/// Writes down what is drawn on it.
class RecordingPage final : public IShowSentence {
public:
    RetrieveOpManer& GetRetrieveOpManer() override { return undo; }
    void SetKey(Value key) override { Note("key {}", Shown(key)); }
    void ShowSentence(const Value& text) override { Note("show {}", Shown(text)); }
    // The list is noted even when null: this overload gives "show x none", the one above just
    // "show x".
    void ShowSentence(const Value& text, WordCutList words) override {
        Note("show {} {}", Shown(text), Listed(words));
    }
    void AddButton(const std::u16string& name, OnClick onclick) override {
        Note("button {}", engine::ToUtf8(name));
        // Handlers are kept in the order of the "button" lines, so buttons[0] belongs to the first
        // name noted.
        buttons.push_back(std::move(onclick));
    }
    void Scatter(const Value& function, WordCutList words) override {
        Note("scatter {} {}", Shown(function), Listed(words));
    }
    void TransferXuewei(WordCutList words) override { Note("walk {}", Listed(words)); }
    void TransferXuewei(WordCutList words, const std::u16string& chapter,
                        const std::u16string& splitter) override {
        Note("chapter {} cut at {} {}", engine::ToUtf8(chapter), engine::ToUtf8(splitter),
             Listed(words));
    }
    engine::Ref<IBookPageUIRoot> Root() const override { return {}; }
    // Ends the undo manager but leaves the page itself intact, so drawn can still be read
    // afterwards.
    void Destroy() override { undo.End(); }

    RetrieveOpManer undo;
    std::vector<OnClick> buttons;
    std::vector<std::string> drawn;

private:
    // A null value becomes "absent", which keeps it distinct from an empty text.
    static std::string Shown(const Value& text) { return text ? engine::ToUtf8(*text) : "absent"; }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        drawn.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

inline const KeyPoint kPoint{.byte_start = 30, .byte_end = 36};

/// Runs a program on a fresh reader and page, as a host would.
inline void RunOn(const std::shared_ptr<RecordingPage>& page, Runner& runner,
                  std::optional<KeyPoint> point = kPoint) {
    // The factory outlives this call, so the reader and page stay installed until others are set.
    InstructionSetFactory& factory = InstructionSetFactory::Instance();
    factory.set(std::make_shared<EchoReader>());
    factory.set(page);
    const auto set = factory.CreateInstructionSet(std::move(point));
    runner.Setup(*set);
    // The tokens come from the set, so these values can be written only once it exists, and they
    // must be in place before Exec. Numbers are passed as text.
    runner.SetLeapValue(set->KeyToken(), u"合谷");
    runner.SetLeapValue(set->StartToken(), u"12");
    runner.SetLeapValue(set->EndToken(), u"340");
    runner.Exec();
}

}  // namespace atlas::book_reader
