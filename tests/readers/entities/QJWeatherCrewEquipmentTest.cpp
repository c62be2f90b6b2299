/*
 * Checks the weather, crew member and equipment records and the iterators over them. Each record
 * type has its own rule for what Equals compares and what Clone carries over, and the two do not
 * always match, so a clone need not equal its source. Equipment alone shows a message box when
 * compared with something else, which the recording fixture captures. The iterators share the list
 * given to Init instead of copying it, so later additions to the list show up in them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <tessaline/readers/entities/CrewMemberIterator.h>
#include <tessaline/readers/entities/EquipmentIterator.h>
#include <tessaline/readers/entities/QJCrewMember.h>
#include <tessaline/readers/entities/QJEquipment.h>
#include <tessaline/readers/entities/QJWeather.h>
#include <tessaline/readers/entities/WeatherIterator.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

Ref<QJWeather> Overcast() {
    Ref<QJWeather> w = QJWeather::Create();
    w->put_Temperature("72F");
    w->put_Pressure("30.1");
    w->put_Humidity("80%");
    w->put_CloudConditions("Overcast");
    w->put_WindSpeed("5 mph");
    w->put_WindDirection("NE");
    w->put_TimeStamp(Date(40000.5));
    w->put_FieldBook("FB1");
    w->put_PageNumber("2");
    return w;
}

TEST(QJWeatherTest, UndefinedMeansNoWeatherText) {
    const Ref<QJWeather> w = QJWeather::Create();
    EXPECT_EQ(w->TimeStamp(), Date(0.0));
    w->put_TimeStamp(Date(40000));
    w->put_FieldBook("FB1");
    w->put_PageNumber("2");
    // A time stamp and a field book place do not count as weather. The first weather text, here
    // the wind speed, makes the record defined.
    EXPECT_TRUE(w->IsUndefined());
    w->put_WindSpeed("5 mph");
    EXPECT_FALSE(w->IsUndefined());
}

// Two records of the same weather are equal wherever they were written down. The weather texts are
// compared with regard to case, and the time stamp counts as well.
TEST(QJWeatherTest, EqualityLeavesOutTheFieldBookPlace) {
    struct Case {
        const char* change;
        std::function<void(QJWeather&)> apply;
        bool equal;
    };
    const Case cases[] = {
        {"FieldBook", [](QJWeather& w) { w.put_FieldBook("FB9"); }, true},
        {"PageNumber", [](QJWeather& w) { w.put_PageNumber("9"); }, true},
        {"CloudConditions in another case", [](QJWeather& w) { w.put_CloudConditions("overcast"); }, false},
        {"Temperature", [](QJWeather& w) { w.put_Temperature("71F"); }, false},
        {"Pressure", [](QJWeather& w) { w.put_Pressure(""); }, false},
        {"Humidity", [](QJWeather& w) { w.put_Humidity("81%"); }, false},
        {"WindSpeed", [](QJWeather& w) { w.put_WindSpeed("6 mph"); }, false},
        {"WindDirection", [](QJWeather& w) { w.put_WindDirection("N"); }, false},
        {"TimeStamp", [](QJWeather& w) { w.put_TimeStamp(Date(40001.5)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const Ref<QJWeather> changed = Overcast();
        c.apply(*changed);
        EXPECT_EQ(Overcast()->Equals(changed), c.equal);
    }
}

TEST(QJWeatherTest, CloneLeavesTheFieldBookPlaceEmpty) {
    const Ref<QJWeather> source = Overcast();
    const Ref<QJWeather> copy = source->Clone();
    // The clone equals its source although it drops the field book and page, because equality
    // ignores exactly those two.
    EXPECT_TRUE(copy->Equals(source));
    EXPECT_EQ(copy->Humidity(), "80%");
    EXPECT_EQ(copy->FieldBook(), "");
    EXPECT_EQ(copy->PageNumber(), "");
}

TEST(QJCrewMemberTest, ComparesNameAndAssignment) {
    const Ref<QJCrewMember> member = QJCrewMember::Create();
    member->put_Name("J. Smith");
    member->put_Assignment("Rod");
    const Ref<QJCrewMember> copy = member->Clone();
    EXPECT_EQ(copy->Name(), "J. Smith");
    EXPECT_TRUE(member->Equals(copy));
    // Lower case alone makes the assignment different.
    copy->put_Assignment("rod");
    EXPECT_FALSE(member->Equals(copy));
}

class QJEquipmentTest : public RecordingFixture {
protected:
    static Ref<QJEquipment> Level() {
        Ref<QJEquipment> e = QJEquipment::Create();
        e->put_Instrument("Level");
        e->put_SerialNumber("SN-1");
        e->put_Model("N3");
        e->put_Description("Tripod mounted");
        return e;
    }
};

TEST_F(QJEquipmentTest, ComparesAllFourTexts) {
    EXPECT_TRUE(Level()->Equals(Level()));
    const Ref<QJEquipment> copy = Level()->Clone();
    EXPECT_EQ(copy->Model(), "N3");
    // Clone does not carry the description, but Equals compares it. A fresh clone of described
    // equipment therefore differs from its source until the description is set by hand.
    EXPECT_EQ(copy->Description(), "");
    EXPECT_FALSE(Level()->Equals(copy));
    copy->put_Description("Tripod mounted");
    EXPECT_TRUE(Level()->Equals(copy));
    copy->put_SerialNumber("sn-1");
    EXPECT_FALSE(Level()->Equals(copy));
    // Unequal equipment is an ordinary answer; the message box is kept for arguments that are not
    // equipment.
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// The object whose Equals is called decides whether there is a message: a crew member or weather
// record given equipment answers false silently. Equipment given a crew member or an empty
// reference answers false and shows one box for each call, hence two.
TEST_F(QJEquipmentTest, OnlyEquipmentComplainsAboutAnotherKind) {
    EXPECT_FALSE(QJCrewMember::Create()->Equals(Level()));
    EXPECT_FALSE(QJWeather::Create()->Equals(Level()));
    EXPECT_TRUE(services->MessageBoxes().empty());

    EXPECT_FALSE(Level()->Equals(QJCrewMember::Create()));
    EXPECT_FALSE(Level()->Equals({}));
    ASSERT_EQ(services->MessageBoxes().size(), 2u);
    for (const RecordedMessageBox& box : services->MessageBoxes()) {
        EXPECT_EQ(box.prompt, "Not type of Equipment");
        EXPECT_EQ(box.buttons, vbOKOnly);
        EXPECT_EQ(box.title, "");
    }
}

// Positions count from zero here, unlike in QJVerticalControlIterator, so three items have
// positions 0 to 2 and 3 raises an error.
TEST(WeatherIteratorTest, WalksTheSurveysOwnList) {
    const Ref<WeatherIterator> iterator = WeatherIterator::Create();
    EXPECT_EQ(iterator->Size(), 0);
    EXPECT_FALSE(iterator->GetNext());

    const auto list = std::make_shared<WeatherIterator::List>();
    for (int i = 0; i < 3; ++i) list->push_back(Overcast());
    iterator->Init(list);
    EXPECT_TRUE(iterator->GetItem(0).Is(list->front()));
    EXPECT_TRUE(iterator->GetItem(2).Is(list->back()));
    EXPECT_EQ(ErrorNumberOf([&] { iterator->GetItem(3); }), SubscriptOutOfRange);

    // The iterator is not initialized again, yet its size grows from 3 to 4, because it reads the
    // shared list itself.
    list->push_back(QJWeather::Create());
    EXPECT_EQ(iterator->Size(), 4);
}

TEST(CrewAndEquipmentIteratorTest, WalkTheSurveysOwnLists) {
    const auto crew = std::make_shared<CrewMemberIterator::List>();
    const Ref<CrewMemberIterator> members = CrewMemberIterator::Create();
    members->Init(crew);
    // The member is added after Init, when the list was still empty. GetNext finds it all the
    // same, then answers an empty reference at the end.
    crew->push_back(QJCrewMember::Create());
    EXPECT_TRUE(members->GetNext().Is(crew->front()));
    EXPECT_FALSE(members->GetNext());

    const auto equipment = std::make_shared<EquipmentIterator::List>();
    const Ref<EquipmentIterator> instruments = EquipmentIterator::Create();
    instruments->Init(equipment);
    equipment->push_back(QJEquipment::Create());
    EXPECT_EQ(instruments->Size(), 1);
    // With one item, only position 0 exists.
    EXPECT_EQ(ErrorNumberOf([&] { instruments->GetItem(1); }), SubscriptOutOfRange);
}

}  // namespace
}  // namespace tesl
