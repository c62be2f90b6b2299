/*
 * Stores the selected location and reports each setting of it to listeners held by weak reference,
 * which Advise and Unadvise manage by cookie.
 */
#include <tessaline/platform/catalog/GxSelection.h>

#include <algorithm>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<GxSelection> GxSelection::Create() { return MakeRef<GxSelection>(); }

void GxSelection::SetLocation(const Ref<IGxObject>& location, const Ref<IObject>& reason) {
    if (!location) RaiseRuntimeError(ObjectNotSet);
    // Stored before the event fires, so a listener that reads Location already gets the new
    // object.
    location_ = location;
    std::erase_if(connections_, [](const Connection& connection) { return connection.listener.expired(); });
    // A listener may connect or disconnect others while it hears the event: walk a copy, and
    // skip those disconnected meanwhile.
    const std::vector<Connection> connected = connections_;
    const Ref<IGxSelection> self(shared_from_this());
    for (const Connection& connection : connected) {
        // Asks the live list, not the copy; a listener added during this round waits for the next
        // event.
        if (!Connected(connection.cookie)) continue;
        if (const auto listener = connection.listener.lock()) listener->OnSelectionChanged(self, reason);
    }
}

Long GxSelection::Advise(const Ref<IGxSelectionEvents>& listener) {
    if (!listener) RaiseRuntimeError(ObjectNotSet);
    // Cookies count up from 1 and are not reused after Unadvise: disconnecting 1 and connecting
    // again gives 2.
    connections_.push_back({++lastCookie_, listener.weak()});
    return lastCookie_;
}

void GxSelection::Unadvise(Long cookie) {
    std::erase_if(connections_, [&](const Connection& connection) { return connection.cookie == cookie; });
}

Boolean GxSelection::Connected(Long cookie) const {
    return std::any_of(connections_.begin(), connections_.end(),
                       [&](const Connection& connection) { return connection.cookie == cookie; });
}

}  // namespace tesl
