#include "engine/io/Files.h"

#include "support/EngineTest.h"

namespace kova {
namespace {

TEST(Files, NamesFromOutsideStayInsideTheFolder) {
    EXPECT_EQ(Files::Inside("cache", "news/a.png"), "cache/news/a.png");
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd", "a\\b"})
        EXPECT_FALSE(Files::Inside("cache", name)) << name;
}

TEST(Pack, RefusesEveryCutOffPackOrValue) {
    const std::string value = Value::Map({{"list", Value::List({1, -2, 0.5, "text", true, {}})}}).Encode();
    const std::string pack = Pack::Encode({{"b", "TextAsset", value}, {"a", "Scene", value}});

    EXPECT_EQ(Value::Decode(Pack::FromBytes(pack)->At("b")[0].data)["list"].items()[1].AsInt(), -2);
    for (std::size_t size = 0; size < pack.size(); ++size)
        EXPECT_THROW(Pack::FromBytes(pack.substr(0, size)), DataError);
    for (std::size_t size = 0; size < value.size(); ++size)
        EXPECT_THROW(Value::Decode(value.substr(0, size)), DataError);
}

TEST_F(EngineTest, ResourcesAreFoundByPathAndListedInOrder) {
    const std::string text = Value::Map({{"text", "hello"}}).Encode();
    Resources::Mount(Pack::FromBytes(Pack::Encode(
        {{"Notes/b c", "TextAsset", text}, {"Notes/a", "TextAsset", text}, {"Notes2/x", "TextAsset", text}})));

    EXPECT_EQ(Resources::List("Notes"), (std::vector<std::string>{"Notes/a", "Notes/b c"}));
    EXPECT_FALSE(Resources::Load<TextAsset>("Notes/missing"));
    EXPECT_FALSE(Resources::Load<LayerSettings>("Notes/a"));

    const auto note = Resources::Load<TextAsset>("Notes/b c");
    EXPECT_EQ(note, Resources::Load<TextAsset>("Notes/b c"));
    Resources::Release(note);
    EXPECT_EQ(note->text, "hello");
    note->Destroy();
    EXPECT_FALSE(note);
}

}  // namespace
}  // namespace kova
