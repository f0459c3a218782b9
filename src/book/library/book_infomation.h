#pragma once

#include <memory>
#include <string>

#include "book/library/book_extracter.h"
#include "book/library/book_knowledge_class.h"
#include "engine/core/system/files.h"
#include "engine/scene/scene_object.h"

namespace atlas {

class SynonymEnviorment;

/// One open book: everything that shows it reaches its data through this. Always held by a
/// shared_ptr.
class BookInfomation : public std::enable_shared_from_this<BookInfomation> {
public:
    /// `url` is the book's folder within the package, `path` the installed folder, `file` the stem
    /// of its files.
    BookInfomation(std::string url, engine::Path path, std::string file = {},
                   std::string name = {});

    /// Loads the book; its text engine becomes a component of `host`. Fails with FileError or
    /// BookFormatError, or if the book is closed meanwhile. Destroy is due after a failure too.
    engine::Future<bool> Init(engine::SceneObject& host);
    /// Whether the word map is there.
    bool Inited() const { return m_Extractor && m_Extractor->Inited(); }
    /// Closes the book and frees its word map. Harmless at any time, and twice.
    void Destroy();

    const std::string& Url() const { return m_Url; }
    const engine::Path& Path() const { return m_Path; }
    const std::string& Name() const { return m_Name; }
    /// The table that was current when this was made; may be empty.
    const engine::Ref<SynonymEnviorment>& Synonym() const { return m_Synonym; }
    /// Empty before Init and after Destroy.
    engine::Ref<BookExtracter> Extracter() const { return m_Extractor; }

    /// These three throw std::logic_error until Init has succeeded.
    const BookKnowledgeClass& KnowledgeClass() const;
    ChapterScripts GetChapters() const { return KnowledgeClass().GetChapterScripts(); }
    ChapterScripts GetPreExeChapters() const { return KnowledgeClass().GetPreExeChapterScripts(); }

private:
    static engine::Task<bool> Load(std::shared_ptr<BookInfomation> self);
    engine::Path FileWith(const char* suffix) const { return m_Path / (m_File + suffix); }

    std::string m_Url;
    engine::Path m_Path;
    std::string m_File;
    std::string m_Name;
    engine::Ref<SynonymEnviorment> m_Synonym;
    std::unique_ptr<BookKnowledgeClass> m_KnowledgeClasses;
    engine::Ref<BookExtracter> m_Extractor;
};

}  // namespace atlas
