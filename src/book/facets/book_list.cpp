/*
 * Fills a drop-down with the server's books and opens the one that is chosen. Each choice stops
 * the work in progress and closes the old book before OpenBook installs the new one, initialises
 * it and prepares its facets. The return command is attached last, and leads back to entry 0. All
 * of this shares one routine handle, so listing, opening and attaching never overlap.
 */
#include "book/facets/book_list.h"

#include "book/library/book_format_error.h"
#include "book/library/book_infomation.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

constexpr float kFailureSeconds = 5;

}  // namespace

void BookList::Start() {
    dropdown = GetComponent<engine::Dropdown>();
    server = GetComponent<BookServer>();
    m_work = engine::StartDetached(ListBooks());
}

engine::Routine BookList::ListBooks() {
    dropdown->SetInteractable(false);
    try {
        const auto library = server->GetBooks();
        books = co_await library;
        std::vector<engine::Dropdown::Option> options;
        options.push_back({"未选中书籍", default_face});
        for (const auto& book : books) {
            options.push_back({book.name, book.face ? book.face : default_face});
        }
        dropdown->SetOptions(std::move(options));
        dropdown->SetValue(0);
        // Added after the list is set to 0, so that filling it does not reach OnSelectBook.
        dropdown->changed.Add(this, &BookList::OnSelectBook);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    dropdown->SetInteractable(true);
}

void BookList::OnSelectBook(int val) {
    m_work.Stop();
    CloseBook();
    // Choosing a book locks the list until OpenBook has finished with it; entry 0 leaves it
    // usable.
    dropdown->SetInteractable(val == 0);
    // Entry 0 stands for no book, so entry 3 opens books[2].
    if (val > 0) m_work = engine::StartDetached(OpenBook(books.at(val - 1)));
}

void BookList::OnBookDestoryed() {
    // While CloseBook is running, a return to entry 0 would override the choice that caused the
    // closing.
    if (!m_selet_caused_destory) dropdown->SetValue(0);
}

engine::Routine BookList::OpenBook(BookServer::BookInfo info) {
    try {
        // An installed copy that does not open is installed again, once, from the package.
        for (bool again = false;; again = true) {
            const Installed copy = server->DownBooks(info.url, info.file);
            const std::optional<engine::Path> folder = co_await copy;
            if (!folder) throw engine::FileError(info.url, "could not be installed");
            info.path = *folder;
            current_book =
                std::make_shared<BookInfomation>(info.url, info.path, info.file, info.name);
            bool opened = false;
            try {
                const engine::Future<bool> opening = current_book->Init(Object());
                co_await opening;
                opened = true;
            } catch (const std::exception& error) {
                // Only a format or file error counts as damage, and only on the first pass.
                // Anything else, or a second failure, goes to the outer handler, which gives up.
                if (again || (!dynamic_cast<const BookFormatError*>(&error) &&
                              !dynamic_cast<const engine::FileError*>(&error))) {
                    throw;
                }
                engine::LogFailure("the installed {} is damaged, and is installed again: {}",
                                   info.name, error.what());
                // The book is destroyed before its folder is deleted. A failed deletion is
                // ignored, and the installation is tried again regardless.
                std::exchange(current_book, nullptr)->Destroy();
                std::error_code ignored;
                std::filesystem::remove_all(info.path, ignored);
            }
            if (opened) break;
        }
        current_book_facets =
            std::make_shared<BookFacetMediator>(BookShowEnv->CreateShowPages(current_book));
        current_book_facets->Selected();
    } catch (const std::exception& error) {
        engine::LogFailure("cannot open {}: {}", info.name, error.what());
        if (const auto ui = Singleton<IUIManager>::Instance()) {
            // Only a format error is reported as a damaged book; every other failure is reported
            // as a failed installation.
            ui->ShowMessage(dynamic_cast<const BookFormatError*>(&error)
                                ? fmt::format("《{}》已损坏，无法打开", info.name)
                                : fmt::format("《{}》未能安装，请检查存储空间后重试", info.name),
                            kFailureSeconds);
        }
        dropdown->SetValue(0);
        co_return;
    }
    dropdown->SetInteractable(true);
    co_await RetCmd();
}

engine::Routine BookList::RetCmd() {
    co_await engine::NextFrame{};
    // Until this frame the path is null, so a book closed earlier has no command to clear.
    m_return_path = ICmdPathAttacherFactory::Instance()->GetAttacher();
    m_return_path->Attach({this, &BookList::OnBookDestoryed});
}

void BookList::CloseBook() {
    m_selet_caused_destory = true;
    // Each member is emptied before its object is told to close, so a nested call finds nothing
    // left to close twice.
    if (const auto book = std::exchange(current_book, nullptr)) book->Destroy();
    if (const auto facets = std::exchange(current_book_facets, nullptr)) facets->Unselected();
    if (const auto path = std::exchange(m_return_path, nullptr)) {
        path->ClearTo({this, &BookList::OnBookDestoryed});
    }
    m_selet_caused_destory = false;
}

}  // namespace atlas
