/*
 * Builds a book's files from one marked-up string, writes them to the test's data folder and opens
 * them as a BookInfomation on a host object. Opening needs frames to finish, so Await alternates
 * short sleeps with frames until the future is done. Marked does the reverse of the markup and
 * puts brackets back into a text from its word cuts.
 */
#pragma once

#include <chrono>
#include <thread>

#include "book/library/book_infomation.h"
#include "engine/core/text.h"
#include "support/world_test.h"

namespace atlas {

/// A small book's four files, from a text in which [合谷] marks an acupoint and {头痛} another
/// word.
struct BookFiles {
    // Strips the brackets and writes one key line per word: its UTF-16 range, byte range, class
    // and a numbered label. "治{头痛}" gives "头痛:1,3,3,9,20,节1". Going byte by byte works because an
    // ASCII bracket never occurs inside a longer UTF-8 sequence. Marks must not nest, since one
    // start is kept.
    explicit BookFiles(std::string_view marked) {
        std::size_t word_start = 0;
        for (const char c : marked) {
            if (c == '[' || c == '{') {
                word_start = text.size();
            } else if (c == ']' || c == '}') {
                keys += fmt::format("{}:{},{},{},{},{},节{}\r\n", text.substr(word_start),
                                    engine::ToUtf16(text.substr(0, word_start)).size(),
                                    engine::ToUtf16(text).size(), word_start, text.size(),
                                    c == ']' ? 1 : 20, ++words);
            } else {
                text += c;
            }
        }
    }

    void WriteTo(const engine::Path& folder, const std::string& stem) const {
        engine::WriteFileAtomically(folder / (stem + ".txt"), text);
        engine::WriteFileAtomically(folder / (stem + "_key.txt"), keys);
        engine::WriteFileAtomically(folder / (stem + ".xml"), tree);
        engine::WriteFileAtomically(folder / (stem + ".scripts.xml"), scripts);
    }

    int words = 0;
    std::string text, keys;
    // The chapter's name equals the label of the first marked word, so that word finds a node.
    std::string tree =
        R"(<Root><n name="节1" seq_id="1" start="0" end="30" need="true" script="page"/></Root>)";
    std::string scripts = R"(<s><ChapterScripts><c file="chapter" id="1"/></ChapterScripts></s>)";
};

class BookTest : public WorldTest {
protected:
    /// Runs frames until the result has come, and gives or throws it.
    template <class T>
    T Await(const engine::Future<T>& future) {
        using namespace std::chrono_literals;
        const auto give_up = std::chrono::steady_clock::now() + 2min;
        while (!future.Done()) {
            // A timeout is a logic_error, so a test that expects a runtime_error cannot take it
            // for the failure it waits for.
            if (std::chrono::steady_clock::now() > give_up)
                throw std::logic_error("no result came");
            std::this_thread::sleep_for(200us);
            Frames();
        }
        return future.Get();
    }

    /// Puts the files in the data folder and begins to open them as `book`.
    engine::Future<bool> BeginOpening(const BookFiles& files) {
        // Closes the previous book first, as the new one opens on the same host.
        if (book) book->Destroy();
        files.WriteTo(folder, "test");
        book = std::make_shared<BookInfomation>("books/test/", folder, "test", "试");
        return book->Init(host);
    }

    // A failed opening throws from here. The reference is good until the book is closed or another
    // one is opened.
    BookExtracter& Open(const BookFiles& files) {
        Await(BeginOpening(files));
        return *book->Extracter();
    }

    // The word must exist, as the lookup's pointer is used unchecked; the call also replaces the
    // remembered word.
    KeyPoint Occurrence(const std::u16string& word, int which = 0) {
        return book->Extracter()->QueryAndRemember(word)->at(which);
    }

    const engine::Path folder = data / "books/test/";
    engine::SceneObject& host = engine::SceneObject::Create("BookList");
    std::shared_ptr<BookInfomation> book;
};

/// The text with each word put in brackets where its cut says it is.
inline std::string Marked(std::u16string text, const WordCutList& words) {
    if (!words) return engine::ToUtf8(text) + " (no words)";
    // Cuts count from the end of the previous word, and this holds that end in the text as it
    // grows. For "治头痛" with a cut from 1 to 3, the brackets go in at 1 and 4, and the next word
    // counts from 5.
    int at = 0;
    for (const auto& word : *words) {
        const bool acupoint = word->ATTR() == WordCut::XUE_WEI;
        text.insert(at + word->OFF_TO_PREV(), acupoint ? u"[" : u"{");
        text.insert(at + word->END_TO_PREV() + 1, acupoint ? u"]" : u"}");
        at += word->END_TO_PREV() + 2;
    }
    return engine::ToUtf8(text);
}

}  // namespace atlas
