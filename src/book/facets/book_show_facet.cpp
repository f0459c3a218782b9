#include "book/facets/book_show_facet.h"

namespace atlas {

template <class F>
void IBookShowFacet::Listeners::ForEachEvent(F&& visit) {
    visit(event_onprepare, &Listener::OnPrepare);
    visit(event_ondestroy, &Listener::OnDestroy);
    visit(event_onclear, &Listener::OnClear);
    visit(event_ondisable, &Listener::OnDisable);
    visit(event_onenable, &Listener::OnEnable);
    visit(event_onshow, &Listener::OnShow);
    visit(event_message, &Listener::OnMessage);
}

void IBookShowFacet::Listeners::AddListener(Listener& listener) {
    ForEachEvent([&](auto& event, auto method) { event.Add(&listener, method); });
}

void IBookShowFacet::Listeners::RemoveListener(Listener& listener) {
    ForEachEvent([&](auto& event, auto method) { event.Remove(&listener, method); });
}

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

BookFacetMediator::~BookFacetMediator() = default;

void BookFacetMediator::Selected() {
    for (const FacetHandle& page : pages) page.facet->Prepare();
}

void BookFacetMediator::Unselected() {
    for (const FacetHandle& page : pages) {
        if (page.facet) page.facet->Destroy();
    }
}

void BookFacetMediator::OnFacetShow(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) {
        if (i != index && pages[i].facet) pages[i].facet->Clear();
    }
}

}  // namespace atlas
