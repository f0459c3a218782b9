/*
 * Lists the books with their covers and installs files through three downers, one each for texts,
 * covers and scripts. A cover goes further than the others: its file is installed first and then
 * read into a texture. GetBooks works on a copy of the book list and loads the covers one after
 * another.
 */
#include "book/library/book_server.h"

#include "engine/core/log.h"
#include "engine/media/picture.h"

namespace atlas {
namespace {

using BookInfos = std::vector<BookServer::BookInfo>;

// Takes its arguments by value, because a coroutine that waits can outlive the caller's strings.
engine::Task<std::shared_ptr<engine::Texture>> LoadCover(std::shared_ptr<DownTemplate> downer,
                                                         std::string url, std::string file) {
    const Installed copy = downer->DownFiles(url, file);
    const std::optional<engine::Path> path = co_await copy;
    if (!path) throw engine::FileError(url + file + ".png", "could not be installed");
    co_return std::make_shared<engine::Texture>(engine::ReadPicture(*path),
                                                engine::TextureOptions{.mipmaps = true});
}

engine::Task<BookInfos> WithCovers(std::shared_ptr<DownTemplate> downer, BookInfos books) {
    for (BookServer::BookInfo& book : books) {
        try {
            // A failure leaves this book's face null, and the loop goes on to the next one.
            book.face = co_await LoadCover(downer, book.url, book.file);
        } catch (const std::exception& error) {
            engine::LogError("{}", error.what());
        }
    }
    co_return books;
}

}  // namespace

void BookServer::Awake() {
    *gInstance = this;
}

engine::Future<BookInfos> BookServer::GetBooks() const {
    return engine::Spawn(WithCovers(m_FaceDowner, m_Books));
}

Installed BookServer::DownBooks(const std::string& url, const std::string& file) const {
    return m_TxtDowner->DownFiles(url, file);
}

engine::Future<std::shared_ptr<engine::Texture>> BookServer::DownSprite(
    const std::string& url, const std::string& file) const {
    return engine::Spawn(LoadCover(m_FaceDowner, url, file));
}

Installed BookServer::DownScript(const std::string& url, const std::string& file) const {
    return m_ScriptDowner->DownFiles(url, file);
}

Installed BookServer::EnsureScript(const std::string& url, const std::string& file) const {
    // Asking first matters: DownScript would fail with AlreadyDowning while the same copy runs.
    const std::optional<Installed> under_way = DownTemplate::UnderWay(url, file);
    return under_way ? *under_way : DownScript(url, file);
}

}  // namespace atlas
