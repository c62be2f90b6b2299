/*
 * Tests late-bound calls, in which a member is found by name and call kind or by slot number, and
 * its arguments and result travel as Variants. Two small interfaces and their classes are
 * described and registered at namespace scope, then created by class name or identifier. A
 * DispatchObject pairs an object with the interface it is used through, and results that are
 * objects carry their interface along for the next call. The tests follow this path through
 * look-up, coercion, defaults, interface queries and errors.
 */
#include <tessaline/platform/automation/Dispatch.h>

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

struct IGadgetPart : virtual IObject {
    static constexpr Slot kSlots[] = {{"Label", SlotKind::Get}};
    virtual Text Label() = 0;
};

// A test interface with every kind of member: a property read and write of one name, an
// object property, a method with a by-reference result argument and one with a default.
struct IGadget : virtual IObject {
    // The position in this list is the slot number the tests use: 0 reads Level, 1 writes it and 2
    // writes Part. The member pointers given to MakeDispatch stand in the same order, so a new
    // member belongs at the same place in both lists. Inserting one before Join also shifts the 5
    // passed to WithDefaults.
    static constexpr Slot kSlots[] = {
        {"Level", SlotKind::Get},   {"Level", SlotKind::Put},       {"Part", SlotKind::Put},
        {"Part", SlotKind::Get},    {"Split", SlotKind::Method},    {"Join", SlotKind::Method},
        {"Fail", SlotKind::Method}, {"Anything", SlotKind::Method}, {"Flag", SlotKind::Get},
    };
    virtual Long Level() = 0;
    virtual void put_Level(const Long& value) = 0;
    virtual void put_Part(const Ref<IGadgetPart>& value) = 0;
    virtual Ref<IGadgetPart> Part() = 0;
    // Being a non-const reference, half goes back to the caller's argument list after the call.
    virtual Boolean Split(Double whole, Double& half) = 0;
    virtual Text Join(const Text& first, const Text& separator) = 0;
    virtual void Fail() = 0;
    virtual Variant Anything() = 0;
    virtual Boolean Flag() = 0;
};

struct GadgetPart final : IGadgetPart {
    Text Label() override { return "part"; }
};

// Keeps what is written to it, so a test can read a property back through a second call.
struct Gadget final : IGadget {
    Long level = 0;
    Ref<IGadgetPart> part;
    Long Level() override { return level; }
    void put_Level(const Long& value) override { level = value; }
    void put_Part(const Ref<IGadgetPart>& value) override { part = value; }
    Ref<IGadgetPart> Part() override { return part; }
    Boolean Split(Double whole, Double& half) override {
        half = whole / 2;
        return true;
    }
    Text Join(const Text& first, const Text& separator) override { return first + separator + "end"; }
    // The number -5 is not one the dispatch tests expect elsewhere, so seeing it shows that the
    // member's own error came through.
    void Fail() override { throw ComError(-5, "Tesl.Gadget.Fail", "it failed"); }
    // The declared result is a bare Variant, so the signature does not tell a caller which
    // interface to use. The value is put in as a Ref<IGadgetPart>, and the tests expect that
    // interface with the result.
    Variant Anything() override { return Variant(Ref<IGadgetPart>(MakeRef<GadgetPart>())); }
    Boolean Flag() override { return false; }
};

// These objects are built during static initialization, so the interfaces are known before a test
// body runs. The default "-" belongs to slot 5, Join, and fills its last parameter, the separator.
const DispatchRegistration registrations[] = {
    DispatchRegistration{
        MakeDispatch<IGadgetPart, &IGadgetPart::Label>("IGadgetPart", "{2A1F5B6C-0D4E-4F10-9A3B-1C2D3E4F5A60}")},
    DispatchRegistration{
        MakeDispatch<IGadget, &IGadget::Level, &IGadget::put_Level, &IGadget::put_Part, &IGadget::Part, &IGadget::Split,
                     &IGadget::Join, &IGadget::Fail, &IGadget::Anything, &IGadget::Flag>(
            "IGadget", "{2A1F5B6C-0D4E-4F10-9A3B-1C2D3E4F5A61}")
            .WithDefaults(5, {Variant("-")})},
};

// The factory makes a new Gadget per call, so each test starts with level 0 and no part.
const ClassRegistration gadgetClass({"Tesl.Gadget", Guid::Parse("{2A1F5B6C-0D4E-4F10-9A3B-1C2D3E4F5A62}"), true,
                                     [] { return Ref<IObject>(MakeRef<Gadget>()); }});

// Takes the arguments by value, so what a member writes back is lost with the copy. A test that
// needs it calls CallByName with a vector of its own, as the one for Split does.
DispatchValue Call(const DispatchObject& target, const char* name, CallKind kind, std::vector<Variant> args = {}) {
    return CallByName(target, name, kind, args);
}

TEST(Dispatch, CreatesAClassThroughItsDefaultInterface) {
    // The class name is matched without regard to case, and its identifier leads to the same
    // default interface. An unknown class raises 429.
    for (const DispatchObject& gadget : {CreateDispatchObject("tesl.GADGET"),
                                         CreateDispatchObject(Guid::Parse("{2A1F5B6C-0D4E-4F10-9A3B-1C2D3E4F5A62}"))}) {
        ASSERT_NE(gadget.as, nullptr);
        EXPECT_EQ(gadget.as->Name(), "IGadget");
    }
    EXPECT_EQ(ErrorNumberOf([] { CreateDispatchObject("Tesl.NoSuchClass"); }), 429);
}

TEST(Dispatch, ReadsAndWritesOfOneNameReachTheirOwnSlots) {
    const DispatchObject gadget = CreateDispatchObject("Tesl.Gadget");
    EXPECT_EQ(gadget.as->FindSlot("level", CallKind::Get), 0);
    EXPECT_EQ(gadget.as->FindSlot("LEVEL", CallKind::Put), 1);
    // The text "12" is coerced to the Long that put_Level takes.
    Call(gadget, "Level", CallKind::Put, {Variant("12")});
    EXPECT_EQ(Call(gadget, "Level", CallKind::Get).value.AsLong(), 12);
    // A call by slot number takes the same path.
    std::vector<Variant> none;
    EXPECT_EQ(InvokeSlot(gadget, 0, none).value.AsLong(), 12);

    // An object property is written by Set only; a value property by Let only.
    EXPECT_EQ(gadget.as->FindSlot("Part", CallKind::PutRef), 2);
    EXPECT_EQ(ErrorNumberOf([&] { gadget.as->FindSlot("Part", CallKind::Put); }), 438);
    EXPECT_EQ(ErrorNumberOf([&] { gadget.as->FindSlot("Level", CallKind::PutRef); }), 438);
    // A method call reaches a property read, as the language allows.
    EXPECT_EQ(gadget.as->FindSlot("Level", CallKind::Method), 0);
}

TEST(Dispatch, CoercesArgumentsAndWritesByReferenceArgumentsBack) {
    const DispatchObject gadget = CreateDispatchObject("Tesl.Gadget");
    // The Empty value holds the place of the result argument. "5" is coerced to 5.0, and the
    // member's 2.5 replaces the Empty as a Double.
    std::vector<Variant> args{Variant("5"), Variant()};
    const DispatchValue split = CallByName(gadget, "split", CallKind::Method, args);
    EXPECT_EQ(split.value.Type(), vbBoolean);
    // True converts to -1, not 1.
    EXPECT_EQ(split.value.AsLong(), -1);
    EXPECT_EQ(args[1].Type(), vbDouble);
    EXPECT_EQ(args[1].AsDouble(), 2.5);
    // Read-only arguments stay as the caller gave them.
    EXPECT_EQ(args[0].AsText(), "5");
    EXPECT_EQ(Call(gadget, "Flag", CallKind::Get).value.AsLong(), 0);
}

TEST(Dispatch, LeftOutArgumentsTakeTheirDefaults) {
    const DispatchObject gadget = CreateDispatchObject("Tesl.Gadget");
    // One argument is given, so the separator becomes "-" and the result is "a" + "-" + "end".
    EXPECT_EQ(Call(gadget, "Join", CallKind::Method, {Variant("a")}).value.AsText(), "a-end");
    EXPECT_EQ(Call(gadget, "Join", CallKind::Method, {Variant("a"), Variant("+")}).value.AsText(), "a+end");
}

TEST(Dispatch, ObjectResultsAreUsedThroughTheirDeclaredInterface) {
    const DispatchObject gadget = CreateDispatchObject("Tesl.Gadget");
    // No object is not Empty.
    const DispatchValue nothing = Call(gadget, "Part", CallKind::Get);
    EXPECT_EQ(nothing.value.Type(), vbObject);
    EXPECT_FALSE(nothing.value.AsObject());

    const DispatchValue anything = Call(gadget, "Anything", CallKind::Method);
    ASSERT_NE(anything.as, nullptr);
    EXPECT_EQ(anything.as->Name(), "IGadgetPart");
    // The object goes back in as the property's value, which requires it to support IGadgetPart.
    Call(gadget, "Part", CallKind::PutRef, {anything.value});
    const DispatchValue part = Call(gadget, "Part", CallKind::Get);
    // Both results must point to the same interface description, whether it was reached through a
    // Variant or through a declared Ref.
    EXPECT_EQ(part.as, anything.as);
    EXPECT_EQ(Call(DispatchObject{part.value.AsObject(), part.as}, "Label", CallKind::Get).value.AsText(), "part");
}

TEST(Dispatch, AQuerySwitchesInterfaceByNameOrIdentifier) {
    const DispatchObject gadget = CreateDispatchObject("Tesl.Gadget");
    // The interface is left null on purpose: a query has to work from the object alone.
    const DispatchObject part{Call(gadget, "Anything", CallKind::Method).value.AsObject(), nullptr};
    // Names and identifiers match without regard to case, and the braces of an identifier may be
    // left out.
    EXPECT_EQ(QueryDispatch(part, "igadgetpart").as->Name(), "IGadgetPart");
    EXPECT_EQ(QueryDispatch(part, "{2a1f5b6c-0d4e-4f10-9a3b-1c2d3e4f5a60}").as->Name(), "IGadgetPart");
    EXPECT_EQ(QueryDispatch(part, "2A1F5B6C-0D4E-4F10-9A3B-1C2D3E4F5A60").as->Name(), "IGadgetPart");
    // IGadget is registered but the part does not implement it, while INoSuchInterface is not
    // registered; both give the same error, 13.
    for (const char* absent : {"IGadget", "INoSuchInterface", "{00000000-0000-0000-0000-000000000000}"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(ErrorNumberOf([&] { QueryDispatch(part, absent); }), 13);
    }
    // An object used through no interface has no member.
    EXPECT_EQ(ErrorNumberOf([&] { Call(part, "Label", CallKind::Get); }), 438);
}

TEST(Dispatch, FailuresHaveTheLanguagesNumbers) {
    const DispatchObject gadget = CreateDispatchObject("Tesl.Gadget");
    struct Case {
        const char* name;
        std::function<void()> call;
        Long number;
    };
    // Wrong argument counts raise 450: reading Level takes none, and Split has no default for its
    // second. An object that lacks the needed interface raises 13, like a plain value in its
    // place. Slot 99 is treated as an unknown member, since the interface has nine slots.
    const Case cases[] = {
        {"unknown member", [&] { Call(gadget, "Missing", CallKind::Method); }, 438},
        {"slot out of range",
         [&] {
             std::vector<Variant> none;
             InvokeSlot(gadget, 99, none);
         },
         438},
        {"too many arguments", [&] { Call(gadget, "Level", CallKind::Get, {Variant(Long{1})}); }, 450},
        {"too few arguments", [&] { Call(gadget, "Split", CallKind::Method, {Variant(1.0)}); }, 450},
        {"not a number", [&] { Call(gadget, "Level", CallKind::Put, {Variant("x")}); }, 13},
        {"beyond a Long", [&] { Call(gadget, "Level", CallKind::Put, {Variant(1e10)}); }, 6},
        {"a value for an object", [&] { Call(gadget, "Part", CallKind::PutRef, {Variant(Long{1})}); }, 13},
        {"an object of another interface", [&] { Call(gadget, "Part", CallKind::PutRef, {Variant(gadget.object)}); },
         13},
        {"the member's own error", [&] { Call(gadget, "Fail", CallKind::Method); }, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A call that raises nothing yields 0, which matches none of the cases.
        EXPECT_EQ(ErrorNumberOf(c.call), c.number);
    }
}

}  // namespace
}  // namespace tesl
