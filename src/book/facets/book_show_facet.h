#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"

namespace atlas {

/// One way of showing an open book. An implementation is a component or otherwise `Tracked`.
class IBookShowFacet {
public:
    /// Each does nothing unless overridden. One that is not `Tracked` has to be removed before it
    /// ends.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnPrepare() {}
        virtual void OnDestroy() {}
        virtual void OnClear() {}
        virtual void OnDisable() {}
        virtual void OnEnable() {}
        virtual void OnShow() {}
        virtual void OnMessage(const std::string& /*func*/, const std::string& /*Message*/) {}
    };

    class Listeners {
    public:
        void AddListener(Listener& listener);
        void RemoveListener(Listener& listener);

        void TriggerPrepare() const { event_onprepare.Fire(); }
        void TriggerDestroy() const { event_ondestroy.Fire(); }
        void TriggerClear() const { event_onclear.Fire(); }
        void TriggerDisabled() const { event_ondisable.Fire(); }
        void TriggerEnabled() const { event_onenable.Fire(); }
        void TriggerShow() const { event_onshow.Fire(); }
        void TriggerMessage(const std::string& func, const std::string& message) const {
            event_message.Fire(func, message);
        }

    private:
        void Listen(engine::Listening how, Listener& listener);

        engine::Event<> event_onprepare, event_ondestroy, event_onclear, event_ondisable,
            event_onenable, event_onshow;
        engine::Event<const std::string&, const std::string&> event_message;
    };

    virtual ~IBookShowFacet() = default;

    /// The book has been opened, and closed.
    virtual void Prepare() = 0;
    virtual void Destroy() = 0;
    /// Another facet has begun to show: this one drops what it shows.
    virtual void Clear() = 0;
    /// Whether its controls take input.
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void AddListener(Listener& listener) = 0;
};

/// A facet, and the facet's owner unless that is the scene.
struct FacetHandle {
    engine::Ref<IBookShowFacet> facet;
    std::shared_ptr<void> owned;
};

/// The facets of the open book, of which it lets only one show at a time.
class BookFacetMediator {
public:
    explicit BookFacetMediator(std::vector<FacetHandle> facets);
    BookFacetMediator(const BookFacetMediator&) = delete;
    ~BookFacetMediator();

    /// Prepare and destroy every facet.
    void Selected();
    void Unselected();
    /// Clears all the others.
    void OnFacetShow(int index);

private:
    class ListenerOnFacets;

    std::vector<FacetHandle> pages;
    std::vector<std::unique_ptr<ListenerOnFacets>> m_listeners;
};

}  // namespace atlas
