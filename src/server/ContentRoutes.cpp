/*
 * Serves game content over HTTP from the settings' folder: a dataset, bundles, pictures, news and
 * picture lists. The handlers read their files on each request, so an edited file shows without a
 * restart. Script wraps the two replies that ask for a server key, and lists are adapted to the
 * client or the current week in memory, never on disk.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/io/Files.h"
#include "server/GameServer.h"
#include "server/Routes.h"

namespace kova {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr char kJson[] = "application/json";

void SendFile(Response& response, const fs::path& folder, const std::string& name, const char* type) {
    const std::optional<fs::path> file = Files::Inside(folder, name);
    // A name that Inside gives no path for, a folder and a failed read all end in the same 404.
    std::optional<std::string> bytes = file && is_regular_file(*file) ? Files::Read(*file) : std::nullopt;
    if (!bytes) {
        response.status = 404;
        return;
    }
    response.set_content(*bytes, type);
}

// A missing file counts as an empty list, but text that is not JSON makes parse throw.
json ReadList(const fs::path& file) { return json::parse(Files::Read(file).value_or("[]")); }

/// A list whose pictures are given by their whole address, as this client reaches the server.
json WithPictureUrls(json list, const char* key, const Request& request) {
    for (json& item : list)
        item[key] = "http://" + request.get_header_value("Host") + "/pictures/" + item.value(key, "");
    return list;
}

/// An item without dates of its own comes round every week: `days` counts from Monday's midnight.
json WithDates(json news, DateTime now) {
    // dayOfWeek counts from Sunday as 0, so this goes back by the days since Monday: Wednesday
    // gives (3 + 6) % 7 = 2, and Sunday gives 6, not -1.
    const DateTime monday = now.date().AddDays(-((now.dayOfWeek() + 6) % 7));
    for (json& item : news) {
        if (!item.contains("days")) continue;
        // Days of [0, 7] run from this Monday's midnight to the next one's.
        item["m_start"] = monday.AddDays(item["days"].at(0)).ToIso();
        item["m_end"] = monday.AddDays(item["days"].at(1)).ToIso();
        item.erase("days");
    }
    return news;
}

httplib::Server::Handler Script(std::string key, std::function<json()> makeReply) {
    return [=](const Request& request, Response& response) {
        // A wrong key still gets a JSON reply, with m_state "Failed", and makeReply is not run.
        // makeReply has to return an object, as the two fields are added to it.
        const bool isAllowed = request.get_param_value("serverKey") == key;
        json reply = isAllowed ? makeReply() : json::object();
        reply["m_state"] = isAllowed ? "Success" : "Failed";
        reply["m_message"] = isAllowed ? "" : "Wrong server key";
        response.set_content(reply.dump(), kJson);
    };
}

}  // namespace

void RouteContent(httplib::Server& http, const ServerSettings& settings) {
    const fs::path folder = settings.folder;

    http.Get("/cache/android",
             [=](const Request&, Response& response) { SendFile(response, folder, "dataset.json", kJson); });
    http.Get(R"(/cache/bundle/(\d{1,10}))", [=](const Request& request, Response& response) {
        SendFile(response, folder / "bundles", request.matches[1], "application/zip");
    });
    http.Get("/(?:News|Marisel|pictures)/([^/]{1,200})", [=](const Request& request, Response& response) {
        SendFile(response, folder / "pictures", request.matches[1], "image/png");
    });

    const auto news = [=] {
        // One reading of the clock serves both the reply's time and the weekly dates, so they
        // agree even at the turn of a week.
        const DateTime now = DateTime::FromUnixSeconds(double(std::time(nullptr)));
        return json{{"m_dateTime", now.ToIso()}, {"m_news", WithDates(ReadList(folder / "news.json"), now)}};
    };
    const auto eventImages = [=] { return json{{"m_rewardImages", ReadList(folder / "eventImages.json")}}; };
    http.Post(R"(/News/GetNewsData\.php)", Script(settings.newsKey, news));
    http.Post(R"(/Marisel/GetEventImage\.php)", Script(settings.eventImageKey, eventImages));

    http.Get("/ads_list", [=](const Request& request, Response& response) {
        response.set_content(WithPictureUrls(ReadList(folder / "posters.json"), "image_path", request).dump(), kJson);
    });
    http.Post(
        "/tvk-labs-content/Vorek-Tavro/notifications/notification", [=](const Request& request, Response& response) {
            response.set_content(WithPictureUrls(ReadList(folder / "popUps.json"), "image_url", request).dump(), kJson);
        });
}

}  // namespace kova
