/*
 * Drives the library through its C interface: objects are created by name or class identifier,
 * members are called by name or slot, and values and arrays travel as handles. Functions mostly
 * return 0 or an error number and hand results out through pointers. The helpers check that number
 * and put the handles into Object and Value, which release them at the end of their scope.
 * Arguments remain the caller's throughout, which is how by-reference results are read after a
 * call.
 */
#include <tessaline/core/server/TeslServer.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/core/model/ModelGuids.h>
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// Owners for what the C side gives out, so a failed expectation leaks nothing.
struct ObjectRelease {
    void operator()(tesl_object* object) const { tesl_object_release(object); }
};
struct ValueFree {
    void operator()(tesl_value* value) const { tesl_value_free(value); }
};
using Object = std::unique_ptr<tesl_object, ObjectRelease>;
using Value = std::unique_ptr<tesl_value, ValueFree>;

Object Create(const char* progId) {
    // If creation fails, this stays null unless set, and a unique_ptr does not run its deleter on
    // null, so the caller gets an empty Object.
    tesl_object* created = nullptr;
    EXPECT_EQ(tesl_create(progId, &created, nullptr), 0) << progId;
    return Object(created);
}

std::string InterfaceName(const tesl_object* object) {
    char* name = tesl_interface_name(object);
    // The name is copied because the library's buffer has to go back through tesl_free. The check
    // comes first, as building a std::string from null is undefined.
    std::string copy = name ? name : "(null)";
    tesl_free(name);
    return copy;
}

// Calls by name; the arguments stay the caller's, so by-reference results can be read.
Value Call(const tesl_object* object, const char* name, int32_t kind, const std::vector<tesl_value*>& args = {},
           int32_t expected = 0) {
    // A call that sets no result gives an empty Value. Tests that expect a failure pass its number
    // as the last argument instead of 0.
    tesl_value* result = nullptr;
    EXPECT_EQ(tesl_call(object, name, kind, args.data(), static_cast<int32_t>(args.size()), &result, nullptr), expected)
        << name;
    return Value(result);
}

int32_t LongOf(const Value& value) {
    int32_t number = 0;
    EXPECT_EQ(tesl_get_long(value.get(), &number, nullptr), 0);
    return number;
}

// Takes a plain pointer, so it can read by-reference arguments and array cells as well as results
// held in a Value.
double NumberOf(const tesl_value* value) {
    double number = 0;
    EXPECT_EQ(tesl_get_double(value, &number, nullptr), 0);
    return number;
}

std::string TextOf(const Value& value) {
    char* text = nullptr;
    EXPECT_EQ(tesl_get_text(value.get(), &text, nullptr), 0);
    std::string copy = text ? text : "";
    tesl_free(text);
    return copy;
}

// The Object is empty when the value holds Nothing, which the call still reports as success.
Object ObjectOf(const Value& value) {
    tesl_object* object = nullptr;
    EXPECT_EQ(tesl_get_object(value.get(), &object, nullptr), 0);
    return Object(object);
}

TEST(TeslServer, AMonitorCreatedByNameHasNoReaderBehindIt) {
    const Object monitor = Create("Tesl.IMonitor");
    EXPECT_EQ(InterfaceName(monitor.get()), "IMonitor");
    EXPECT_EQ(TextOf(Call(monitor.get(), "Filename", TESL_GET)), "");
    EXPECT_EQ(LongOf(Call(monitor.get(), "LineNumber", TESL_GET)), 0);

    // The read and the write of LineNumber are slots of their own.
    int32_t readSlot = -1;
    int32_t writeSlot = -1;
    // The search ignores case and takes the kind of access into account, so the same name leads to
    // slot 1 for reading and slot 2 for writing. Both variables start at -1, which no successful
    // search is expected to give.
    EXPECT_EQ(tesl_find_member(monitor.get(), "linenumber", TESL_GET, &readSlot, nullptr), 0);
    EXPECT_EQ(tesl_find_member(monitor.get(), "LINENUMBER", TESL_PUT, &writeSlot, nullptr), 0);
    EXPECT_EQ(readSlot, 1);
    EXPECT_EQ(writeSlot, 2);
    Value line(tesl_value_long(7));
    tesl_value* args[] = {line.get()};
    // Writes 7 to LineNumber by slot. The error appended afterwards carries this number, which is
    // read back from it below.
    EXPECT_EQ(tesl_invoke(monitor.get(), writeSlot, args, 1, nullptr, nullptr), 0);

    // Texts go in and come out as UTF-8, held in the code page meanwhile.
    Value message(
        tesl_value_text("Pi\xC3\xA8"
                        "ce \xE2\x82\xAC \xE2\x9C\x93"));
    Call(monitor.get(), "AppendError", TESL_METHOD, {message.get()});
    const Object queue = ObjectOf(Call(monitor.get(), "errorQueue", TESL_GET));
    EXPECT_EQ(InterfaceName(queue.get()), "ISurveyErrorQueue");
    const Object error = ObjectOf(Call(queue.get(), "Pop", TESL_METHOD));
    EXPECT_EQ(InterfaceName(error.get()), "ISurveyError");
    // The euro sign has a place in Windows-1252 and survives the trip, while the check mark
    // \xE2\x9C\x93 has none and comes back as a question mark.
    EXPECT_EQ(TextOf(Call(error.get(), "Description", TESL_GET)),
              "Pi\xC3\xA8"
              "ce \xE2\x82\xAC ?");
    EXPECT_EQ(LongOf(Call(error.get(), "LineNumber", TESL_GET)), 7);
    // True is -1 in Automation. Pop has taken out the one error there was, so the queue is empty
    // again.
    EXPECT_EQ(LongOf(Call(queue.get(), "IsEmpty", TESL_METHOD)), -1);
}

// A text the library read from a file comes out as the host prints it: a file saved as UTF-8
// as written (a character beyond the code page too), one in Windows-1252 as that code page's
// characters, as always.
TEST(TeslServer, TextsGivenOutKeepAFilesUtf8AndReadOtherBytesAsWindows1252) {
    // In the first case the Greek letter \xCE\x94 is kept although the code page lacks it. In the
    // second, \xC9 is followed by a plain C and so is not UTF-8; the bytes \xC9, \x96 and \x80
    // come out as E acute, an en dash and the euro sign. The samples are in capitals because the
    // domain upper-cases the values it stores.
    const struct {
        const char* name;
        Text saved;
        Text given;
    } cases[] = {
        {"saved as UTF-8", "\xC3\x89" "CLUSE \xCE\x94", "\xC3\x89" "CLUSE \xCE\x94"},
        {"saved in Windows-1252", "\xC9" "CLUSE \x96 \x80", "\xC3\x89" "CLUSE \xE2\x80\x93 \xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const Text table = folder.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nCODE,SL," + c.saved + "\r\n");
        const Object domain = Create("Tesl.SurveyValueDomain");
        Value path(tesl_value_text(table.c_str()));
        Call(domain.get(), "LoadTable", TESL_METHOD, {path.get()});
        Value name(tesl_value_text("CODE"));
        Value key(tesl_value_text("SL"));
        EXPECT_EQ(TextOf(Call(domain.get(), "LookupValue", TESL_METHOD, {name.get(), key.get()})), c.given);
    }
}

TEST(TeslServer, AHandleKeepsItsObjectUntilReleased) {
    Object monitor = Create("Tesl.IMonitor");
    const Object queue = ObjectOf(Call(monitor.get(), "errorQueue", TESL_GET));
    // Gives up the monitor's handle while the queue obtained from it is still held. The queue must
    // go on answering through its own handle.
    monitor.reset();
    EXPECT_EQ(LongOf(Call(queue.get(), "IsEmpty", TESL_METHOD)), -1);
}

TEST(TeslServer, CreatesByClassIdentifierAndFillsByReferenceArrays) {
    tesl_object* created = nullptr;
    ASSERT_EQ(tesl_create_by_clsid(std::string(guids::CLSID_KochanekSpline).c_str(), &created, nullptr), 0);
    const Object spline(created);
    EXPECT_EQ(InterfaceName(spline.get()), "IKochanekSpline");
    for (const auto& [t, value] : {std::pair{0.0, 1.0}, {1.0, 3.0}, {2.0, 2.0}}) {
        Value tv(tesl_value_double(t));
        Value vv(tesl_value_double(value));
        Call(spline.get(), "AddPoint", TESL_METHOD, {tv.get(), vv.get()});
    }
    Value tension(tesl_value_double(0.25));
    Call(spline.get(), "Tension", TESL_PUT, {tension.get()});
    // 0.25 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(NumberOf(Call(spline.get(), "Tension", TESL_GET).get()), 0.25);

    // Rows 0 to 2 and columns 0 to 3, the array's own bounds and type kept.
    const int32_t lower[] = {0, 0};
    const int32_t counts[] = {3, 4};
    // Lower bounds 0 and 0 with counts 3 and 4 give rows 0 to 2 and columns 0 to 3.
    Value table(tesl_value_array(TESL_DOUBLE, 2, lower, counts));
    Call(spline.get(), "Compute", TESL_METHOD, {table.get()});
    // The type of an array is the array flag added to its element type, and it must be unchanged
    // after the call has filled the table.
    EXPECT_EQ(tesl_value_type(table.get()), TESL_ARRAY + TESL_DOUBLE);
    int32_t low = -1;
    int32_t high = -1;
    // Dimensions are counted from 1, so 2 asks for the columns: the lower bound is 0 and the upper
    // one 0 + 4 - 1 = 3.
    EXPECT_EQ(tesl_array_bounds(table.get(), 2, &low, &high, nullptr), 0);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 3);
    const int32_t lastRow[] = {2, 0};
    tesl_value* cell = nullptr;
    ASSERT_EQ(tesl_array_get(table.get(), lastRow, &cell, nullptr), 0);
    EXPECT_EQ(NumberOf(cell), 2.0);
    // The cell is a value of its own that the caller must free, and no Value holds it here.
    tesl_value_free(cell);

    // A table without row 0, or of another element type, is refused.
    const int32_t fromOne[] = {1, 0};
    // Lower bound 1 with three rows gives rows 1 to 3. The missing row 0 is answered with 9,
    // subscript out of range, and the array of texts further down with 13, type mismatch.
    Value shifted(tesl_value_array(TESL_DOUBLE, 2, fromOne, counts));
    Call(spline.get(), "Compute", TESL_METHOD, {shifted.get()}, 9);
    Value texts(tesl_value_array(TESL_STRING, 2, lower, counts));
    Call(spline.get(), "Compute", TESL_METHOD, {texts.get()}, 13);
}

TEST(TeslServer, WritesByReferenceResultsBack) {
    const Object validator = Create("Tesl.GeometryValidator");
    std::vector<Value> held;
    std::vector<tesl_value*> args;
    // The first four numbers are the segment from 0,0 to 2,0 and the last four the one from 1,-1
    // to 1,1. They cross at 1,0.
    for (double coordinate : {0.0, 0.0, 2.0, 0.0, 1.0, -1.0, 1.0, 1.0}) {
        held.emplace_back(tesl_value_double(coordinate));
        // The pointer stays good when held grows, since moving a unique_ptr leaves the object it
        // points to in place.
        args.push_back(held.back().get());
    }
    // Two empty values take the place of the by-reference results. The call turns them into
    // doubles holding the crossing point, so they must outlive it.
    held.emplace_back(tesl_value_empty());
    held.emplace_back(tesl_value_empty());
    args.push_back(held[8].get());
    args.push_back(held[9].get());
    EXPECT_EQ(LongOf(Call(validator.get(), "DoLinesIntersect", TESL_METHOD, args)), -1);
    EXPECT_EQ(tesl_value_type(held[8].get()), TESL_DOUBLE);
    EXPECT_EQ(NumberOf(held[8].get()), 1.0);
    EXPECT_EQ(NumberOf(held[9].get()), 0.0);
}

TEST(TeslServer, PassesArraysOfNumbersCountedFromZero) {
    const Object validator = Create("Tesl.GeometryValidator");
    const int32_t lower[] = {0};
    const int32_t counts[] = {4};
    Value xs(tesl_value_array(TESL_DOUBLE, 1, lower, counts));
    // One array holds doubles and the other variants, and the polygon test has to accept both.
    Value ys(tesl_value_array(TESL_VARIANT, 1, lower, counts));
    const double square[][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int32_t i = 0; i < 4; ++i) {
        // Elements take their array's type: a text into the array of doubles becomes a number.
        Value x(tesl_value_text(std::to_string(static_cast<int>(square[i][0])).c_str()));
        Value y(tesl_value_double(square[i][1]));
        ASSERT_EQ(tesl_array_set(xs.get(), &i, x.get(), nullptr), 0);
        ASSERT_EQ(tesl_array_set(ys.get(), &i, y.get(), nullptr), 0);
    }
    const auto inside = [&](double px, double py) {
        Value x(tesl_value_double(px));
        Value y(tesl_value_double(py));
        Value count(tesl_value_long(4));
        return LongOf(Call(validator.get(), "IsPointInPolygon", TESL_METHOD,
                           {x.get(), y.get(), count.get(), xs.get(), ys.get()}));
    };
    // The corners form a square from 0,0 to 4,4, so 1,1 lies inside (-1, True) and 5,1 lies to its
    // right (0, False).
    EXPECT_EQ(inside(1, 1), -1);
    EXPECT_EQ(inside(5, 1), 0);

    Value word(tesl_value_text("four"));
    const int32_t first = 0;
    // "four" cannot become a double, which gives 13. Below, the same word at index 4 of an array
    // running from 0 to 3 gives 9, so the index is judged before the value.
    EXPECT_EQ(tesl_array_set(xs.get(), &first, word.get(), nullptr), 13);
    const int32_t past = 4;
    EXPECT_EQ(tesl_array_set(xs.get(), &past, word.get(), nullptr), 9);
    const int32_t negative[] = {-1};
    // With a negative count no array is made, and null is returned in place of a handle.
    EXPECT_EQ(tesl_value_array(TESL_DOUBLE, 1, lower, negative), nullptr);
}

TEST(TeslServer, FailuresComeBackAsNumberSourceAndDescription) {
    const Object monitor = Create("Tesl.IMonitor");
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the
        // monitor and the error record come in as arguments.
        int32_t (*call)(const tesl_object*, tesl_error*);
        int32_t number;
        const char* description;
    };
    // The entry for ISurvey exists but cannot be created, and it fails with the same 429 as an
    // unknown name. Writing a read-only property gives the same 438 as a missing member. 1e12 does
    // not fit a 32-bit Long, hence the overflow.
    const Case cases[] = {
        {"unknown class",
         [](const tesl_object*, tesl_error* e) {
             tesl_object* none = nullptr;
             return tesl_create("Tesl.NoSuchClass", &none, e);
         },
         429, "ActiveX component can't create object"},
        {"interface entry",
         [](const tesl_object*, tesl_error* e) {
             tesl_object* none = nullptr;
             return tesl_create("Tesl.ISurvey", &none, e);
         },
         429, "ActiveX component can't create object"},
        {"unknown member",
         [](const tesl_object* m, tesl_error* e) {
             return tesl_call(m, "Missing", TESL_METHOD, nullptr, 0, nullptr, e);
         },
         438, "Object doesn't support this property or method"},
        {"a write of a read-only property",
         [](const tesl_object* m, tesl_error* e) {
             Value v(tesl_value_text("x"));
             tesl_value* args[] = {v.get()};
             return tesl_call(m, "Filename", TESL_PUT, args, 1, nullptr, e);
         },
         438, "Object doesn't support this property or method"},
        {"wrong count",
         [](const tesl_object* m, tesl_error* e) {
             return tesl_call(m, "AppendError", TESL_METHOD, nullptr, 0, nullptr, e);
         },
         450, "Wrong number of arguments or invalid property assignment"},
        {"overflow",
         [](const tesl_object* m, tesl_error* e) {
             Value v(tesl_value_double(1e12));
             tesl_value* args[] = {v.get()};
             return tesl_call(m, "LineNumber", TESL_PUT, args, 1, nullptr, e);
         },
         6, "Overflow"},
        {"absent interface",
         [](const tesl_object* m, tesl_error* e) {
             tesl_object* none = nullptr;
             return tesl_query(m, "ISurveyError", &none, e);
         },
         13, "Type mismatch"},
        {"no object",
         [](const tesl_object*, tesl_error* e) {
             return tesl_call(nullptr, "Filename", TESL_GET, nullptr, 0, nullptr, e);
         },
         91, "Object variable or With block variable not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tesl_error error{};
        // The number comes back twice, as the return value and in the record, and the two must
        // agree.
        EXPECT_EQ(c.call(monitor.get(), &error), c.number);
        EXPECT_EQ(error.number, c.number);
        ASSERT_NE(error.description, nullptr);
        EXPECT_STREQ(error.description, c.description);
        EXPECT_STREQ(error.source, "Tesl");
        // The texts in the record belong to the caller until this call, which also resets the
        // description to null.
        tesl_error_clear(&error);
        EXPECT_EQ(error.description, nullptr);
    }
}

TEST(TeslServer, AQuerySwitchesInterfaceByNameOrIdentifier) {
    const Object calculator = Create("Tesl.StationCalculator");
    tesl_object* queried = nullptr;
    // The interface is asked for by its identifier here; the failure cases above ask by name.
    ASSERT_EQ(tesl_query(calculator.get(), std::string(guids::IID_IStationCalculator).c_str(), &queried, nullptr), 0);
    const Object same(queried);
    EXPECT_EQ(InterfaceName(same.get()), "IStationCalculator");
    // An object property's write is a Set: Nothing is accepted, a value is not.
    Value nothing(tesl_value_object(nullptr));
    // Nothing is an object value with no object in it. Writing it as TESL_PUTREF succeeds, while
    // TESL_PUT finds no such member and gives 438.
    Call(same.get(), "Baseline", TESL_PUTREF, {nothing.get()});
    Call(same.get(), "Baseline", TESL_PUT, {nothing.get()}, 438);
    const Value baseline = Call(same.get(), "Baseline", TESL_GET);
    // Reading the property back gives a value that is still of object type, though the object in
    // it is null.
    EXPECT_EQ(tesl_value_type(baseline.get()), TESL_OBJECT);
    EXPECT_EQ(ObjectOf(baseline), nullptr);
}

}  // namespace
}  // namespace tesl
