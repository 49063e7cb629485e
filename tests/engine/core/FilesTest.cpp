/*
 * Checks the way data comes from disk: names confined to a folder, packs of encoded values,
 * compression, and resources looked up in mounted packs. A pack holds entries of path, type and
 * bytes; it is encoded in memory, then read from bytes or opened from a file. Damaged input must
 * throw DataError when a pack, value or compressed stream is read directly, while loading a
 * resource logs an error and gives none.
 */
#include "engine/io/Files.h"

#include <fstream>

#include "engine/io/Compression.h"
#include "engine/io/Pages.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

/// What this thread has read from files so far.
std::uint64_t BytesRead() {
    // rchar counts the bytes that this thread's read calls have returned, cached or not. Reading
    // the counters adds a little itself, so the limits in the test below are generous.
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    std::uint64_t count = 0;
    while (counters >> name >> count) {
        if (name == "rchar:") return count;
    }
    ADD_FAILURE() << "The system does not count what is read";
    return 0;
}

TEST(Files, NamesFromOutsideStayInsideTheFolder) {
    EXPECT_EQ(Files::Inside("cache", "news/a.png"), "cache/news/a.png");
    // The fourth of these and the one after it climb out of the folder, the latter after first
    // going into it. An empty name and "." are refused as well, since they name no file inside.
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd", "a\\b"})
        EXPECT_FALSE(Files::Inside("cache", name)) << name;
}

TEST(Pack, RefusesEveryCutOffPackOrValue) {
    const std::string value = Value::Map({{"list", Value::List({1, -2, 0.5, "text", true, {}})}}).Encode();
    const std::string pack = Pack::Encode({{"b", "TextAsset", value}, {"a", "Scene", value}});

    auto whole = Pack::FromBytes(pack);
    const Pack::Data data = whole->Read(whole->At("b")[0]);
    // What was read stays readable once the pack is dropped.
    const std::weak_ptr<const Pack> dropped = std::exchange(whole, nullptr);
    // The data shares ownership of the pack, so the pack lives on although whole has let go of it.
    EXPECT_FALSE(dropped.expired());
    EXPECT_EQ(Value::Decode(data)["list"].items()[1].AsInt(), -2);
    // Tries every shorter length, the empty one included, so no cut may pass for a complete pack.
    for (std::size_t size = 0; size < pack.size(); ++size)
        EXPECT_THROW(Pack::FromBytes(pack.substr(0, size)), DataError);
    for (std::size_t size = 0; size < value.size(); ++size)
        EXPECT_THROW(Value::Decode(value.substr(0, size)), DataError);
}

// A large result lies in pages of its own rather than on the heap, and must read the same.
TEST(Compression, GivesBackWhatWasPackedOfEverySizeAndRefusesDamage) {
    // The sizes on either side of kLargeRead take the two ways of storing the result.
    for (const std::size_t size : {std::size_t(0), std::size_t(1), kLargeRead - 1, kLargeRead, std::size_t(3 << 20)}) {
        std::string bytes(size, '\0');
        // 251 is prime, so the pattern runs through all values from 0 to 250 before it repeats and
        // does not line up with powers of two. A piece put in the wrong place would therefore
        // show.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = char(i * 7919 % 251);
        const std::string packed = Compress(bytes);
        EXPECT_EQ(Decompress(packed).bytes(), bytes) << size;
        for (const std::size_t cut : {std::size_t(0), std::size_t(3), packed.size() / 2, packed.size() - 1})
            EXPECT_THROW(Decompress(std::string_view(packed).substr(0, cut)), DataError) << size << " cut to " << cut;
    }
    // A size that claims more than the stream holds.
    std::string lying = Compress("short");
    lying[1] = 1;
    EXPECT_THROW(Decompress(lying), DataError);
}

TEST_F(EngineTest, ResourcesAreFoundByPathAndListedInOrder) {
    const std::string text = Value::Map({{"text", "hello"}}).Encode();
    Resources::Mount(Pack::FromBytes(Pack::Encode(
        {{"Notes/b c", "TextAsset", text}, {"Notes/a", "TextAsset", text}, {"Notes2/x", "TextAsset", text}})));

    // Notes2/x starts with the same letters but lies in another folder, so it is not listed. The
    // two that are come sorted, although "b c" was packed first.
    EXPECT_EQ(Resources::List("Notes"), (std::vector<std::string>{"Notes/a", "Notes/b c"}));
    EXPECT_FALSE(Resources::Load<TextAsset>("Notes/missing"));
    // The entry exists but is a TextAsset, so asking for another type gives none.
    EXPECT_FALSE(Resources::Load<LayerSettings>("Notes/a"));

    const auto note = Resources::Load<TextAsset>("Notes/b c");
    EXPECT_EQ(note, Resources::Load<TextAsset>("Notes/b c"));
    // Releasing leaves a reference that is still held usable; destroying the asset is what empties
    // it.
    Resources::Release(note);
    EXPECT_EQ(note->text, "hello");
    note->Destroy();
    EXPECT_FALSE(note);
}

TEST_F(EngineTest, APackFileIsReadNoFurtherThanItsIndexUntilAnEntryIsAskedFor) {
    // Enough entries for an index that goes on past the first piece of the file read in search of it.
    std::vector<std::string> paths;
    for (int i = 0; i < 3000; ++i) paths.push_back(fmt::format("Notes/{:04} with a long name", i));
    const std::string note = Value::Map({{"text", "hello"}}).Encode();
    const std::string big = Value::Map({{"text", std::string(8 << 20, 'x')}}).Encode();
    std::vector<Pack::Item> items{{"Big", "TextAsset", big}};
    for (const std::string& path : paths) items.push_back({path, "TextAsset", note});
    const std::string bytes = Pack::Encode(items);
    const std::filesystem::path file = Files::dataFolder() / "notes.pack";
    Files::Write(file, bytes);

    const std::uint64_t start = BytesRead();
    const auto pack = Pack::Open(file);
    ASSERT_EQ(pack->entries().size(), items.size());
    EXPECT_GT(BytesRead() - start, 150'000u);
    // Big alone holds 8 MiB, so staying below 1 MiB shows that opening the pack did not read it.
    EXPECT_LT(BytesRead() - start, 1u << 20);
    // Skips the first entry, Big. The small notes are read one by one and the total must still
    // stay below 1 MiB.
    for (const Pack::Entry& entry : pack->entries().subspan(1))
        EXPECT_EQ(pack->Read(entry).bytes(), note) << entry.path;
    EXPECT_LT(BytesRead() - start, 1u << 20);
    EXPECT_EQ(pack->Read(pack->At("Big")[0]).bytes(), big);
    EXPECT_GE(BytesRead() - start, big.size());

    // A file cut short under the game's feet: what is still to be read is missing, and the game goes on.
    Resources::Mount(pack);
    EXPECT_EQ(Resources::Load<TextAsset>(paths.front())->text, "hello");
    std::filesystem::resize_file(file, bytes.size() / 2);
    EXPECT_FALSE(Resources::Load<TextAsset>(paths.back()));
    ExpectError("Cannot load " + paths.back());

    // The last size lacks a single byte, and Open must notice that too, though it does not read
    // the entries.
    for (const std::size_t size : {std::size_t(0), std::size_t(100'000), bytes.size() - 1}) {
        Files::Write(file, bytes.substr(0, size));
        EXPECT_THROW(Pack::Open(file), DataError) << size;
    }
}

}  // namespace
}  // namespace kova
