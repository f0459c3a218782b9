/*
 * Passes a facet's events to its listeners, and uses them to let one facet show at a time. The
 * mediator puts a listener that knows its index on each facet; when a facet reports that it shows,
 * that listener calls OnFacetShow, which clears the rest.
 */
#include "book/facets/book_show_facet.h"

namespace atlas {

void IBookShowFacet::Listeners::Listen(engine::Listening how, Listener& listener) {
    // Adding and removing share this one list of pairs, so a new event needs to be entered only
    // here.
    engine::ForEachEvent(how, &listener, event_onprepare, &Listener::OnPrepare, event_ondestroy,
                         &Listener::OnDestroy, event_onclear, &Listener::OnClear, event_ondisable,
                         &Listener::OnDisable, event_onenable, &Listener::OnEnable, event_onshow,
                         &Listener::OnShow, event_message, &Listener::OnMessage);
}

void IBookShowFacet::Listeners::AddListener(Listener& listener) {
    Listen(engine::Listening::Add, listener);
}

void IBookShowFacet::Listeners::RemoveListener(Listener& listener) {
    Listen(engine::Listening::Remove, listener);
}

// Being Tracked, it need not be removed from the facets before it ends.
class BookFacetMediator::ListenerOnFacets final : public IBookShowFacet::Listener,
                                                  public engine::Tracked {
public:
    ListenerOnFacets(BookFacetMediator& mediator, int index) : This(mediator), index(index) {}

    void OnShow() override { This.OnFacetShow(index); }

private:
    BookFacetMediator& This;
    int index;
};

BookFacetMediator::BookFacetMediator(std::vector<FacetHandle> facets) : pages(std::move(facets)) {
    for (int i = 0; i < std::ssize(pages); ++i) {
        m_listeners.push_back(std::make_unique<ListenerOnFacets>(*this, i));
        pages[i].facet->AddListener(*m_listeners.back());
    }
}

// Defined here because destroying the unique_ptrs needs the complete ListenerOnFacets.
BookFacetMediator::~BookFacetMediator() = default;

void BookFacetMediator::Selected() {
    for (const FacetHandle& page : pages) page.facet->Prepare();
}

void BookFacetMediator::Unselected() {
    for (const FacetHandle& page : pages) {
        // A facet that belongs to the scene may be gone before the book is closed.
        if (page.facet) page.facet->Destroy();
    }
}

void BookFacetMediator::OnFacetShow(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) {
        // With three facets, a show from index 1 clears 0 and 2.
        if (i != index && pages[i].facet) pages[i].facet->Clear();
    }
}

}  // namespace atlas
