/*
 * Compares reading pages of a huge generated book with reading pages of the shipped one. The
 * shipped key file supplies the words, from which a text, a key index and a page tree are written
 * to a temporary folder. Both books are then opened while frames keep being drawn, and the same
 * page lookup is timed on each. The shipped book's timing becomes the reference, so the ratio
 * shows how the cost grows with size.
 */
#include <algorithm>
#include <chrono>
#include <random>

#include "bench.h"
#include "book/capacity.h"
#include "book/library/book_infomation.h"
#include "book/library/sentence_readers.h"
#include "engine/core/text.h"

namespace atlas::bench {
namespace {

constexpr int kTextBytes = 5'000'000, kIndexLines = 200'000;
/// This makes a page about as long as one of the shipped book, but with several times its words.
constexpr int kWordsOnAPage = 10;
constexpr int kPagesRead = 2000;

const std::string kShippedUrl = "books/zjdc/", kShippedStem = "zjdc";

/// Pages of the given words and filler, each a knowledge node.
void WriteLargeBook(const engine::Path& folder, const std::vector<std::u16string>& words) {
    constexpr int kPages = kIndexLines / kWordsOnAPage;
    constexpr std::u16string_view kFiller = u"穴";
    constexpr std::size_t kFillerBytes = 3;

    std::string text, keys, tree = "<Root need=\"true\" script=\"page.script\">\n";
    // Positions are kept twice, since a key line gives its word's range both in UTF-16 units and
    // in UTF-8 bytes.
    std::size_t units = 0, lines = 0;
    const auto append = [&](std::u16string_view piece) {
        text += engine::ToUtf8(piece);
        units += piece.size();
    };
    for (int page = 0; page < kPages; ++page) {
        const std::size_t start = text.size();
        for (int i = 0; i < kWordsOnAPage; ++i) {
            // The words repeat in order once the list runs out, so it must not be empty.
            const std::u16string& word = words[lines++ % words.size()];
            const std::size_t first_unit = units, first_byte = text.size();
            append(word);
            keys += fmt::format("{}:{},{},{},{},1,页{}\r\n", engine::ToUtf8(word), first_unit,
                                units, first_byte, text.size(), page);
            // The target is cumulative, so what one word leaves over or overshoots is evened out
            // by the next. If the first word takes 6 bytes, six fillers bring the text to 24, as a
            // seventh would pass 25.
            while (text.size() + kFillerBytes <= lines * (kTextBytes / kIndexLines))
                append(kFiller);
        }
        // The name matches the last field of the key lines above, which ties each word to its
        // page. The end is taken before the blank line that separates pages.
        tree += fmt::format("<Page name=\"页{0}\" seq_id=\"{0}\" start=\"{1}\" end=\"{2}\"/>\n",
                            page, start, text.size());
        append(u"\n\n");
    }
    engine::WriteFileAtomically(folder / "large.txt", text);
    engine::WriteFileAtomically(folder / "large_key.txt", keys);
    engine::WriteFileAtomically(folder / "large.xml", tree + "</Root>\n");
    engine::WriteFileAtomically(folder / "large.scripts.xml", "<Scripts/>\n");
}

struct OpenBook {
    std::shared_ptr<BookInfomation> book;
    /// While it was opening.
    int frames = 0;
    double longest_frame_ms = 0;
};

// Keeps drawing frames until the book reports that it is open, and notes the slowest one.
OpenBook Open(engine::Driver& driver, const engine::Path& folder, const std::string& stem) {
    OpenBook open{std::make_shared<BookInfomation>("", folder, stem)};
    const engine::Future<bool> opening = open.book->Init(engine::SceneObject::Create(stem));
    for (; !opening.Done(); ++open.frames) {
        // No warm-up here, as those frames would go by without being counted or timed. With one
        // repetition the median is simply that frame's time.
        const Timing frame = Measure(
            1, [&] { driver.Frames(1, engine::Drawing::Always); }, 0);
        open.longest_frame_ms = std::max(open.longest_frame_ms, frame.median);
    }
    opening.Get();
    return open;
}

/// What showing one page asks of a book, for pages from all over it.
Timing MeasurePageReads(const BookInfomation& book, const std::vector<std::u16string>& words) {
    // The fixed seed makes the choice of pages the same on every run.
    std::mt19937 random(1);
    std::vector<std::pair<std::u16string, std::size_t>> pages;
    while (pages.size() < kPagesRead) {
        const std::u16string& word = words[random() % words.size()];
        // Each word must have at least one point in this book, since the index is taken modulo
        // their number.
        const auto& points = *book.Extracter()->QueryAndRemember(word);
        const std::size_t which = random() % points.size();
        // Points that the knowledge class does not need are passed over, and drawing goes on until
        // 2,000 are found. The same page may come up more than once.
        if (book.KnowledgeClass().IsNeeded(points[which])) pages.emplace_back(word, which);
    }

    SentenceVeticalTextReader reader(u"，。", u"︐︒", kColumnLength, kPageColumns,
                                     book.Extracter());
    std::size_t next = 0;
    return Measure(kPagesRead, [&] {
        // The warm-up calls also move `next` on, so the index wraps to stay within the list.
        const auto& [word, which] = pages[next++ % pages.size()];
        const KeyPoint& point = book.Extracter()->QueryAndRemember(word)->at(which);
        std::string label;
        std::optional<std::string> script, program;
        book.KnowledgeClass().IsNeeded(point, label);
        book.KnowledgeClass().GetScriptFileName(point, script, program);
        WordCutList cuts;
        reader.ReadSentenceByPattern(point, u"\n\n", 1, cuts);
    });
}

/// Reading a page of a very large book, against reading one of the shipped book.
const Scenario kBook("book", [] {
    engine::Driver driver;
    const engine::Path shipped_folder = engine::Folders::Current().package / kShippedUrl;
    std::vector<std::u16string> words;
    for (const auto& entry : BuildWordMap(shipped_folder / (kShippedStem + "_key.txt"))) {
        words.push_back(entry.first);
    }
    // Sorted so that the generated book and the seeded choice do not depend on the map's own
    // order.
    std::ranges::sort(words);

    // Declared before the books, so that it is destroyed after them.
    const engine::TemporaryFolder large_folder;
    WriteLargeBook(large_folder.Get(), words);
    const OpenBook shipped = Open(driver, shipped_folder, kShippedStem);
    const OpenBook large = Open(driver, large_folder.Get(), "large");
    return Result{.timing = MeasurePageReads(*large.book, words),
                  .reference = MeasurePageReads(*shipped.book, words),
                  .note = fmt::format("{} frames passed while it opened, the longest {:.0f} ms",
                                      large.frames, large.longest_frame_ms)};
});

}  // namespace
}  // namespace atlas::bench
