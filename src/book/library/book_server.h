#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/library/book_copiers.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"

namespace atlas {

/// The library: it knows the books that ship with the app, and installs their files in the data
/// folder when they are first needed. What is installed is never copied again.
///
/// The Down operations fail with AlreadyDowning while the same copy is under way (a book's texts
/// and its cover count as the same), or with the error of a file operation.
class BookServer final : public engine::Component {
public:
    struct BookInfo {
        std::string name;
        /// The book's folder within the package and the data folder, with a final "/".
        std::string url;
        /// The stem of its files.
        std::string file;
        /// Null without a cover.
        std::shared_ptr<engine::Texture> face;
        /// Empty; the book list notes the installed folder in its own copy.
        engine::Path path;
    };

    /// The one that woke last.
    static engine::Ref<BookServer> Instance() { return *gInstance; }

    /// Every book, with its cover if that can be had. Never fails.
    engine::Future<std::vector<BookInfo>> GetBooks() const;
    /// Installs the four text files, and gives the book's folder.
    Installed DownBooks(const std::string& url, const std::string& file) const;
    engine::Future<std::shared_ptr<engine::Texture>> DownSprite(const std::string& url,
                                                                const std::string& file) const;
    Installed DownScript(const std::string& url, const std::string& file) const;
    /// Like DownScript, but joins a copy that is under way.
    Installed EnsureScript(const std::string& url, const std::string& file) const;

private:
    void Awake() override;

    static inline engine::Static<engine::Ref<BookServer>> gInstance;

    std::vector<BookInfo> m_Books{{"针灸大成", "books/zjdc/", "zjdc"}};
    std::shared_ptr<DownTemplate> m_TxtDowner = std::make_shared<DownTxtCollection>();
    std::shared_ptr<DownTemplate> m_FaceDowner = std::make_shared<DownFace>();
    std::shared_ptr<DownTemplate> m_ScriptDowner = std::make_shared<DownScripter>();
};

}  // namespace atlas
