// Feeds the readers of the game server's replies what a hostile server might send: news, event pictures, poster
// lists, bundle lists. Each must give a reply, with or without a state, and nothing else.
//
//     ninja -C build kova-fuzz-replies && build/bin/kova-fuzz-replies -max_len=16384
#include "fuzz/Seeds.h"
#include "game/services/ServerReplies.h"
#include "game/services/news/NewsData.h"
#include "game/services/posters/ImageFromJson.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    static const std::vector<std::string> seeds{
        R"({"m_state": "Success", "m_message": "", "m_news": [{"m_title": "Hi", "m_image": "a.png",
            "m_start": "2026-01-01 00:00:00", "m_end": "2026-02-01 00:00:00"}]})",
        R"({"m_state": "Success", "m_rewardImages": [{"m_eventName": "E", "m_image": "e.jpg"}]})",
        R"([{"level": "3", "image_path": "http://x/p.png"}, {"level": 4, "image_path": null}, 7])",
    };
    return kova::fuzz::GrowIntoSeed(seeds, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;
    fuzz::Silence();

    const std::string_view reply = fuzz::Text(data, size);
    const NewsData news = ReadScriptReply<NewsData>(reply);
    for (const News& item : news.m_news) DateTime::Parse(item.m_start);
    ReadScriptReply<ExclusiveEventRewardImageData>(reply);
    for (const Value& item : ObjectsIn(reply)) {
        if (item.Find("level")) ParseInt(TextOf(item["level"]));
        TextOf(item["image_path"]);
    }
    return 0;
}
