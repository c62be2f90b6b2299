/*
 * Checks how a selection tells its listeners about a new location: in the order they were
 * connected, with itself and the initiator passed along. Advise returns a cookie, which Unadvise
 * takes to disconnect the listener. The selection does not own its listeners, so the fixture's
 * references are what keep them alive. Each listener writes to one shared log, which shows who
 * heard what and in which order.
 */
#include <tessaline/platform/catalog/GxSelection.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <tessaline/platform/catalog/GxObject.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// A listener that logs what it heard and may run an action while it hears it.
class Listener final : public IGxSelectionEvents {
public:
    Listener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void OnSelectionChanged(const Ref<IGxSelection>& selection, const Ref<IObject>& initiator) override {
        // Location is used without a check for no object, which holds because SetLocation refuses
        // one and listeners are called only for a location that was set.
        log_.push_back(name_ + " " + selection->Location()->FullName());
        heardFrom = selection;
        initiatedBy = initiator;
        // Runs last, so the log entry and the fields are in place before the action changes any
        // connection.
        if (action) action();
    }

    std::function<void()> action;
    Ref<IGxSelection> heardFrom;
    Ref<IObject> initiatedBy;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class GxSelectionTest : public ::testing::Test {
protected:
    // Declared before the listeners, which keep a reference to it.
    std::vector<std::string> log;
    Ref<GxSelection> selection = GxSelection::Create();
    Ref<Listener> first = MakeRef<Listener>("first", log);
    Ref<Listener> second = MakeRef<Listener>("second", log);
    Ref<GxObject> file = GxObject::Create("/data/a.qj");
};

TEST_F(GxSelectionTest, EverySetLocationReachesTheListenersInOrder) {
    selection->Advise(first);
    selection->Advise(second);
    const Ref<IObject> reason = MakeRef<IObject>();
    selection->SetLocation(file, reason);
    selection->SetLocation(file, nullptr);  // the same location fires again

    EXPECT_TRUE(selection->Location().Is(file));
    // Two calls for two listeners give four entries: the first call is finished for both before
    // the second begins.
    EXPECT_EQ(log, (std::vector<std::string>{"first /data/a.qj", "second /data/a.qj", "first /data/a.qj",
                                             "second /data/a.qj"}));
    EXPECT_TRUE(first->heardFrom.Is(selection));
    // The second call passed no initiator, and that replaced the reason kept from the first.
    EXPECT_FALSE(first->initiatedBy);
}

TEST_F(GxSelectionTest, TheReasonIsTheInitiator) {
    selection->Advise(first);
    const Ref<IObject> reason = MakeRef<IObject>();
    selection->SetLocation(file, reason);
    EXPECT_TRUE(first->initiatedBy.Is(reason));
}

TEST_F(GxSelectionTest, DisconnectedAndReleasedListenersHearNothing) {
    const Long cookie = selection->Advise(first);
    selection->Advise(second);
    selection->Unadvise(cookie);
    // A cookie that was not handed out is ignored and raises no error.
    selection->Unadvise(cookie + 100);
    // This drops the last reference while the listener is still connected, so the selection has to
    // notice that it is gone and skip it.
    second.reset();  // the selection does not keep it alive
    selection->SetLocation(file, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(GxSelectionTest, AListenerMayDisconnectAnotherWhileItHears) {
    selection->Advise(first);
    const Long cookie = selection->Advise(second);
    // The second listener is removed while the same change is being announced, before its turn. It
    // must be skipped at once, and the walk over the listeners must survive the removal.
    first->action = [&] { selection->Unadvise(cookie); };
    selection->SetLocation(file, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first /data/a.qj"}));
}

TEST_F(GxSelectionTest, NoObjectIsNeitherALocationNorAListener) {
    selection->SetLocation(file, nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { selection->SetLocation(nullptr, nullptr); }), 91);
    EXPECT_EQ(ErrorNumberOf([&] { selection->Advise(nullptr); }), 91);
    // The refused call leaves the earlier location in place.
    EXPECT_TRUE(selection->Location().Is(file));
}

}  // namespace
}  // namespace tesl
