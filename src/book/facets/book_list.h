#pragma once

#include <memory>
#include <vector>

#include "book/facets/page_environment.h"
#include "book/library/book_server.h"
#include "engine/ui/controls/dropdown.h"
#include "shell/return/cmd_path_attacher.h"

namespace atlas {

/// The drop-down through which the user opens a book, on an object that also has the `BookServer`.
/// Any other entry, or the return button, closes the book again. A book that cannot be installed or
/// opened is logged, and leaves the list at entry 0.
class BookList : public engine::Component {
public:
    /// For entry 0, and for books without a cover.
    engine::Sprite default_face;
    engine::Ref<PageShowerEnviorment> BookShowEnv;

    void OnSelectBook(int val);
    /// The return command of an open book.
    void OnBookDestoryed();

private:
    void Start() override;
    void OnDestroy() override { m_work.Stop(); }

    // Detached, because other modes deactivate the list, and stopped when it is destroyed.
    engine::Routine ListBooks();
    engine::Routine OpenBook(BookServer::BookInfo info);
    engine::Routine RetCmd();
    void CloseBook();

    engine::Ref<BookServer> server;
    std::vector<BookServer::BookInfo> books;
    engine::Ref<engine::Dropdown> dropdown;
    std::shared_ptr<BookInfomation> current_book;
    std::shared_ptr<BookFacetMediator> current_book_facets;
    bool m_selet_caused_destory = false;
    /// Set while the return command is on it.
    engine::Ref<ICmdPathAttacher> m_return_path;
    engine::RoutineHandle m_work;
};

}  // namespace atlas
