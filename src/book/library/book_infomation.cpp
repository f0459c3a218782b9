/*
 * Opens a book in two steps and closes it again. Init puts a fresh text engine on the host and
 * hands the rest to Load, which waits for the word map and then parses the two XML files. Only
 * when both are done does the future give true, and KnowledgeClass throws until that tree exists.
 */
#include "book/library/book_infomation.h"

#include <stdexcept>

#include "body/acupoints/synonyms.h"
#include "book/library/book_format_error.h"
#include "shell/files/file_helpers.h"

namespace atlas {

BookInfomation::BookInfomation(std::string url, engine::Path path, std::string file,
                               std::string name)
    : m_Url(std::move(url)),
      m_Path(std::move(path)),
      m_File(std::move(file)),
      m_Name(std::move(name)),
      m_Synonym(SynonymEnviorment::Instance()) {}

engine::Future<bool> BookInfomation::Init(engine::SceneObject& host) {
    Destroy();
    m_Extractor = host.AddComponent<BookExtracter>();
    // The coroutine holds its own shared_ptr, so the book outlives the load even if the caller
    // lets go of it.
    return engine::Spawn(Load(shared_from_this()));
}

engine::Task<bool> BookInfomation::Load(std::shared_ptr<BookInfomation> self) {
    try {
        const auto indexed =
            self->m_Extractor->Init(self->FileWith(".txt"), self->FileWith("_key.txt"));
        co_await indexed;
        // Destroy may have run during the wait and emptied m_Extractor, which makes Inited false.
        if (!self->Inited()) throw std::runtime_error("the book was closed while it was opening");

        self->m_KnowledgeClasses = std::make_unique<BookKnowledgeClass>(
            Utility::ReadFileStream(self->FileWith(".xml")),
            Utility::ReadFileStream(self->FileWith(".scripts.xml")));
    } catch (const BookFormatError& error) {
        // Its reason names the file by its part in the book; the folder says which book it is.
        throw BookFormatError(fmt::format("{}: {}", self->m_Path.string(), error.what()));
    }
    co_return true;
}

void BookInfomation::Destroy() {
    engine::Destroy(std::exchange(m_Extractor, nullptr));
}

const BookKnowledgeClass& BookInfomation::KnowledgeClass() const {
    if (!m_KnowledgeClasses) throw std::logic_error("the book is not open");
    return *m_KnowledgeClasses;
}

}  // namespace atlas
