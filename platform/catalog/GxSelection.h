#pragma once
#include <memory>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxSelectionEvents.h>

namespace tesl TESL_API {

// The selection of a catalog application. Every SetLocation fires the selection-changed
// event, also when the location stays the same, to the listeners connected at that moment,
// in the order they connected.
class TESL_API GxSelection final : public IGxSelection,
                                   public IGxSelectionEventSource,
                                   public std::enable_shared_from_this<GxSelection> {
public:
    static Ref<GxSelection> Create();

    Ref<IGxObject> Location() override { return location_; }
    void SetLocation(const Ref<IGxObject>& location, const Ref<IObject>& reason) override;

    Long Advise(const Ref<IGxSelectionEvents>& listener) override;
    void Unadvise(Long cookie) override;

private:
    struct Connection {
        Long cookie;
        std::weak_ptr<IGxSelectionEvents> listener;
    };

    Boolean Connected(Long cookie) const;

    Ref<IGxObject> location_;
    std::vector<Connection> connections_;
    Long lastCookie_ = 0;
};

}  // namespace tesl
