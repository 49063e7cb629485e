// Feeds the bundle reader what a hostile server or a damaged cache might hold: a zip with a name and a pack of
// encoded values. The input is read both as a whole bundle and as the pack inside one, whose every value is then
// decoded. Each step must succeed or throw a `DataError`.
//
//     ninja -C build kova-fuzz-bundle && build/bin/kova-fuzz-bundle -max_len=65536
#include "engine/net/Bundle.h"
#include "fuzz/Seeds.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    using namespace kova;
    static const std::string scene = Value::Map({{"objects", Value::List({Value::Map({{"name", "Tree"}})})}}).Encode();
    static const std::string text = Value("hello").Encode();
    static const std::vector<std::string> seeds{
        Bundle::Encode("forest", Pack::Encode({{"Glade", Pack::kScene, scene}, {"Notes", "TextAsset", text}})),
        Pack::Encode({{"Glade", Pack::kScene, scene}, {"Notes", "TextAsset", text}}),
    };
    return fuzz::GrowIntoSeed(seeds, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;
    fuzz::Silence();

    const std::string_view bytes = fuzz::Text(data, size);
    try {
        Bundle::Decode(bytes)->Destroy();
    } catch (const DataError&) {
    }

    std::shared_ptr<const Pack> pack;
    try {
        pack = Pack::FromBytes(std::string(bytes));
    } catch (const DataError&) {
        return 0;
    }
    for (const Pack::Entry& entry : pack->entries()) {
        try {
            Value::Decode(pack->Read(entry));
        } catch (const DataError&) {
        }
    }
    return 0;
}
