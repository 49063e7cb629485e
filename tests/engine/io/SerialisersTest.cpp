/*
 * Puts the same described types through the Nrbf, Xml and Json readers and writers, and checks
 * both what survives and what is refused. The type descriptions connect the C++ fields to each
 * format, and BusyDepot supplies a record with awkward values in its fields. For Nrbf, small
 * helpers build streams byte by byte, so the reader is also tried on layouts that the writer here
 * does not produce. Refusals run through one helper that wants a DataError with a telling message.
 */
#include "engine/io/Json.h"
#include "engine/io/Nrbf.h"
#include "engine/io/StoredForm.h"
#include "engine/io/Xml.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

enum class Flavour { Plain, Sweet, Sour };

// The defaults differ from zero and from empty text, so a test can tell a field left at its
// default from one that was zeroed. The virtual destructor makes the type polymorphic, which the
// dynamic cast to GiftParcel needs, and inner lets parcels nest to any depth.
struct Parcel {
    static void Describe(TypeBuilder<Parcel>& type);
    virtual ~Parcel() = default;

    std::string label = "none";
    int weight = 5;
    std::shared_ptr<Parcel> inner;
};

struct GiftParcel : Parcel {
    static void Describe(TypeBuilder<GiftParcel>& type);

    Flavour flavour = Flavour::Plain;
};

struct Depot {
    static void Describe(TypeBuilder<Depot>& type);
    // Caps the count at 9, which lets a test see whether a reader used the setter or wrote the
    // field directly.
    void SetDocks(int count) { docks = std::min(count, 9); }

    int docks = 2;
    bool isOpen = false;
    std::int64_t turnover = 0;
    float rent = 0;
    DateTime founded;
    std::optional<int> floors;
    std::vector<std::string> notes;
    std::vector<Flavour> flavours;
    std::vector<std::vector<int>> shelves;
    std::vector<std::shared_ptr<Parcel>> parcels;
    std::map<int, std::shared_ptr<Parcel>> byNumber;
};

KOVA_ENUM(Flavour, Plain, Sweet, Sour);
KOVA_TYPE(Parcel) { KOVA_FIELDS(label, weight, inner); }
KOVA_TYPE(GiftParcel, Parcel) { KOVA_FIELDS(flavour); }
KOVA_TYPE(Depot) {
    // Docks are registered with their setter, so reading 50 from Xml ends as 9. The name given
    // here has an underscore, but the Xml element is called docks.
    type.Property<&Depot::SetDocks>("_docks", &Depot::docks);
    KOVA_FIELDS(isOpen, turnover, rent, founded, floors, notes, flavours, shelves, parcels, byNumber);
    // Changes the element name in Xml to Notes, while Nrbf and Json go on using notes.
    StoredForm::Edit<Depot>("notes").xmlName = "Notes";
    StoredForm::Edit<Depot>("flavours").isArray = true;
}

// Gives a depot whose values are easy to lose: markup characters and quotes in a label, a number
// beyond 32 bits, an empty note and a blank one, an empty shelf, and a text of 300 characters,
// whose length does not fit in one byte of an Nrbf stream. The gift sits both in parcels and under
// number 4, so sharing can be checked.
Depot BusyDepot() {
    const auto gift = std::make_shared<GiftParcel>();
    gift->label = "<ñ & \"co\">";
    gift->flavour = Flavour::Sour;
    gift->inner = std::make_shared<Parcel>();
    // The values follow the order in which Depot declares its fields. A new field in the middle of
    // the struct has to be added at the same place here.
    return {7,
            true,
            -5'000'000'000,
            0.1f,
            DateTime::From(2026, 2, 28, 23, 59, 59),
            3,
            {"", " ", std::string(300, 'x')},
            {Flavour::Sweet, Flavour::Plain},
            {{1, 2}, {}},
            {gift, std::make_shared<Parcel>()},
            {{4, gift}}};
}

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// Calls the reader once for each input and wants a DataError whose message contains the given
// part. Matching the message matters, since an input refused for another reason would throw the
// same type and hide that the intended check was never reached.
template <class Reader>
void ExpectRefusals(Reader read, std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& refusal : cases) {
        EXPECT_THAT([&] { read(refusal.first); }, ThrowsMessage<DataError>(HasSubstr(refusal.second)));
    }
}

// Streams put together by hand from the format's definition, as another writer would lay them out.

std::string Int(int value) { return {reinterpret_cast<const char*>(&value), 4}; }
// Writes the length as a single byte, which the format allows up to 127. Longer text would need
// more length bytes than this helper writes.
std::string Text(std::string_view text) { return char(text.size()) + std::string(text); }
// Points to an object by its id. The object may come later in the stream, so the tests can use
// this for forward links, shared objects and loops.
std::string Reference(int id) { return "\x09" + Int(id); }
const std::string kNull = "\x0A";

// Wraps records between a header and an end mark. The header names id 1 as the root, so one of the
// records has to carry that id, and it declares the library 900 that the classes below refer to.
// The s suffix keeps the zero byte, which would otherwise end the literal.
std::string Stream(const std::string& records) {
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(900) + Text("Older, Version=0.1") + records +
           "\x0B";
}

/// A class with one member, declared as any object.
std::string Holder(int id, std::string_view className, std::string_view member, const std::string& value) {
    return "\x05" + Int(id) + Text(className) + Int(1) + Text(member) + "\x02" + Int(900) + value;
}

// The length is written as given and not counted from the items, so a case can claim more than it
// holds.
std::string ObjectArray(int id, int length, const std::string& items) { return "\x10" + Int(id) + Int(length) + items; }

// Lays out a list as a class of three members: its array, the number of slots in use, and a
// version. The size is separate from the array's length, so a list can have spare room or, in a
// refused case, claim more than its array has.
std::string List(int id, const std::string& items, int size) {
    return "\x04" + Int(id) + Text("System.Collections.Generic.List`1[[Parcel, Older]]") + Int(3) + Text("_items") +
           Text("_size") + Text("_version") + "\x02\0\0\x08\x08"s + items + Int(size) + Int(17);
}

TEST(Nrbf, KeepsEveryValueAndWhatIsShared) {
    const Depot depot = BusyDepot();
    // Reading stops at the end mark, so bytes that follow it do no harm.
    const auto copy = Nrbf::Read<Depot>(Nrbf::Write(TypedOf(depot)) + "bytes after the end");

    // Depots are compared through their Xml text. Xml leaves byNumber out, so the next line checks
    // that map by itself, and for the same object rather than an equal one.
    EXPECT_EQ(Xml::Write(TypedOf(*copy)), Xml::Write(TypedOf(depot)));
    EXPECT_EQ(copy->byNumber.at(4), copy->parcels.at(0));
}

// Pins the exact bytes of a small object. The derived type's own field comes before those of its
// base.
TEST(Nrbf, WritesTheStandardLayout) {
    GiftParcel gift;
    gift.flavour = Flavour::Sour;
    const std::string library = Text("Kova, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

    // Ids are handed out in order of writing: 1 for the gift, 2 for the library, -3 for the enum
    // value, which is an object inside the member, and 4 for the label. After value__ and its
    // type, the first Int(2) is the library and the second is the value of Sour.
    EXPECT_EQ(Nrbf::Write(TypedOf(gift)),
              "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + library + "\x05" + Int(1) +
                  Text("GiftParcel") + Int(4) + Text("flavour") + Text("label") + Text("weight") + Text("inner") +
                  "\x04\x01\0\x04"s + Text("Flavour") + Int(2) + "\x08" + Text("Parcel") + Int(2) + Int(2) + "\x05" +
                  Int(-3) + Text("Flavour") + Int(1) + Text("value__") + "\0\x08"s + Int(2) + Int(2) + "\x06" + Int(4) +
                  Text("none") + Int(5) + kNull + "\x0B");
}

// The array has 8 slots: a parcel, a null, a parcel and a run of five nulls. The list uses 3 of
// them, and the null among these is dropped, which leaves two parcels.
TEST(Nrbf, ReadsAnotherWritersStream) {
    // Forward references, spare room in the list, a namespace, a base's private member and one that we don't know.
    const auto depot =
        Nrbf::Read<Depot>(Stream(Holder(1, "Depot", "parcels", Reference(3)) + List(3, Reference(4), 3) +
                                 ObjectArray(4, 8, Reference(5) + kNull + Reference(6) + "\x0D\x05") +
                                 Holder(5, "Post.GiftParcel", "Parcel+label", "\x06" + Int(7) + Text("hello")) +
                                 Holder(6, "Parcel", "colour", Holder(8, "Anything", "size", "\x08\x08" + Int(1)))));

    ASSERT_EQ(depot->parcels.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<GiftParcel>(depot->parcels[0]));
    EXPECT_EQ(depot->parcels[0]->label, "hello");
    EXPECT_EQ(depot->parcels[1]->weight, 0) << "an absent member is zero, not the default";
    EXPECT_EQ(depot->docks, 0);
}

// Covers wrong types, bad links, loops, depth and false counts, each with the part of the message
// that tells it from other refusals.
TEST(Nrbf, RefusesHostileStreams) {
    std::string nested = kNull;
    std::string chained = Holder(1000, "Parcel", "inner", kNull);
    // Builds 99 parcels, ids 2 to 100, each written inside the one before it.
    for (int id = 100; id > 1; --id) nested = Holder(id, "Parcel", "inner", nested);
    // Builds the same kind of chain from flat records, ids 2 to 1000, tied by references. Records
    // are never nested here, so the depth has to be noticed when links are followed.
    for (int id = 999; id > 1; --id) chained += Holder(id, "Parcel", "inner", Reference(id + 1));
    const auto depotOf = [](const std::string& parcels) { return Holder(1, "Depot", "parcels", parcels); };
    // The array takes id -1, which leaves 2 free for the parcel that each case adds or leaves out.
    const std::string oneParcel = depotOf(ObjectArray(-1, 1, Reference(2)));
    // A shelf of 20,000 numbers. One case refers to it from 20,000 places, so about 180 KB of
    // stream would become 400 million values once each place gets its own copy.
    const std::string longShelf = "\x0F" + Int(3) + Int(20'000) + "\x08" + Repeated(Int(1), 20'000);

    ExpectRefusals(
        Nrbf::Read<Depot>,
        {
            {"<Depot/>", "no object stream"},
            {Stream(Holder(1, "Parcel", "inner", kNull)), "expected Depot"},
            {Stream(oneParcel + Holder(2, "Depot", "notes", kNull)), "expected Parcel"},
            {Stream(oneParcel), "leads nowhere"},
            {Stream(oneParcel + Holder(1, "Parcel", "inner", kNull)), "one id"},
            {Stream(oneParcel + Holder(2, "Parcel", "inner", Reference(2))), "contains itself"},
            {Stream(oneParcel + nested), "nested too deeply"},
            {Stream(oneParcel + chained), "nested too deeply"},
            {Stream(depotOf(ObjectArray(2, INT_MAX, "\x0E" + Int(INT_MAX)))), "too many values"},
            {Stream(depotOf(ObjectArray(2, -1, ""))), "negative"},
            // Counts that claim more than the stream could hold: memory must not follow them.
            {Stream(depotOf("\x0F" + Int(2) + Int(400'000) + "\x08")), "larger than what follows"},
            {Stream(depotOf(ObjectArray(2, 400'000, "\x0E" + Int(400'000)))), "too many values"},
            {Stream(Holder(1, "Depot", "parcels", "\x05" + Int(2) + Text("P") + Int(200) + Text("a"))),
             "larger than what follows"},
            {Stream(depotOf(List(2, ObjectArray(3, 0, ""), 1))), "longer than its array"},
            {Stream(depotOf("\x06" + Int(2) + "\xFF\xFF\xFF\xFF\x07")), "cut off"},
            {Stream(Holder(1, "Depot", "shelves", ObjectArray(2, 20'000, Repeated(Reference(3), 20'000))) + longShelf),
             "unfolds"},
        });

    const Depot depot = BusyDepot();
    const std::string whole = Nrbf::Write(TypedOf(depot));
    // Tries each length short of the whole. Even a stream that lacks just its last byte, the end
    // mark, must be refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Nrbf::Read<Depot>(whole.substr(0, length)), DataError) << length;
    }
}

TEST(Xml, NamesElementsAfterTypesAndFields) {
    const Depot depot = BusyDepot();
    const std::string xml = Xml::Write(TypedOf(std::vector{depot}));
    for (const char* part : {"<ArrayOfDepot ", "<docks>7<", "<Notes>", "<Flavour>Sweet<", "<ArrayOfInt>", "<rent>0.1<",
                             R"(<Parcel xsi:type="GiftParcel">)", "<founded>2026-02-28T23:59:59"}) {
        EXPECT_THAT(xml, HasSubstr(part));
    }
    // The map has no place in the Xml form, so it is left out without an error.
    EXPECT_THAT(xml, Not(HasSubstr("byNumber")));

    const auto copy = Xml::Read<std::vector<Depot>>(xml);
    EXPECT_EQ(Xml::Write(TypedOf(*copy)), xml);
    // Covers the blank note too: a reader that trimmed or skipped white space would lose it.
    EXPECT_EQ(copy->at(0).notes, depot.notes);
    EXPECT_EQ(copy->at(0).parcels.at(0)->label, depot.parcels[0]->label);
}

// An empty Parcel element keeps the default weight of 5, where Nrbf gives an absent member zero.
// The nil parcel is dropped, the unknown element is skipped, and the spaces around 50 are ignored
// before the setter caps it.
TEST(Xml, KeepsDefaultsAndGoesThroughSetters) {
    const auto depot = Xml::Read<Depot>(R"(<Depot><parcels><Parcel/><Parcel xsi:nil="true"/></parcels>
                                           <unknown>1</unknown><docks> 50 </docks></Depot>)");
    EXPECT_EQ(depot->docks, 9);
    ASSERT_EQ(depot->parcels.size(), 1u);
    EXPECT_EQ(depot->parcels[0]->weight, 5);
}

TEST(Xml, RefusesBadDocuments) {
    const auto depotOf = [](const std::string& parcels) { return "<Depot><parcels>" + parcels + "</parcels></Depot>"; };
    // The entity that refers to itself is never expanded: its name reaches the number parser as
    // plain text and fails there. The 100,000 nested elements have to end in an exception too, not
    // in an exhausted stack.
    ExpectRefusals(
        Xml::Read<Depot>,
        {
            {"", "Malformed"},
            {"<Depot><docks>1</do", "Malformed"},
            {"<Parcel/>", "Expected <Depot>"},
            {"<Depot><docks>99999999999</docks></Depot>", "/Depot/docks: '99999999999' is no int"},
            {"<Depot><flavours><Flavour>Salty</Flavour></flavours></Depot>", "'Salty' is no Flavour"},
            {R"(<!DOCTYPE Depot [<!ENTITY a "&a;&a;">]><Depot><docks>&a;</docks></Depot>)", "'&a;' is no int"},
            {depotOf(R"(<Parcel xsi:type="Depot"/>)"), "no kind of Parcel"},
            {depotOf("<Parcel>" + Repeated("<inner>", 100'000) + Repeated("</inner>", 100'000) + "</Parcel>"),
             "too deeply"},
        });
}

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    // The big number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. The 1.0 has to keep its decimal part to stay a float.
    const std::string text = R"({"z":[1,-2.5,true,null],"a":{"text":"ñ\"\n"},"big":9007199254740993,"whole":1.0})";
    EXPECT_EQ(Json::Write(Json::Parse(text)), text);
    // A repeated key keeps the later value.
    EXPECT_EQ(Json::Write(Json::Parse(R"({"a": 1, "a": 2})")), R"({"a":2})");
}

TEST(Json, FillsRecordsByName) {
    const auto depot =
        Json::Read<Depot>(R"({"isOpen": true, "extra": {}, "flavours": ["Sour"], "parcels": [{"label": null}]})");
    EXPECT_TRUE(depot.isOpen);
    EXPECT_THAT(depot.flavours, ElementsAre(Flavour::Sour));
    // A null leaves the field at its default.
    EXPECT_EQ(depot.parcels.at(0)->label, "none");
    EXPECT_THROW(Json::Read<Depot>(R"({"rent": []})"), DataError);
}

TEST(Json, RefusesBadText) {
    // The number 1e999 is beyond a double. The last text is about 1.2 MB and holds 600,001 values,
    // so the limit is on the count and not just on the depth.
    ExpectRefusals(Json::Parse, {
                                    {"", "Malformed"},
                                    {R"({"a": [1, )", "Malformed"},
                                    {"1 2", "Malformed"},
                                    {"1e999", "Malformed"},
                                    {Repeated("[", 100'000), "too deeply"},
                                    {"[" + Repeated("0,", 600'000) + "0]", "too many values"},
                                });
}

}  // namespace
}  // namespace kova
