/*
 * Answers three web questions: whether the network works, how a URL is escaped and when a resource
 * last changed. The connection check spreads over frames and answers through its handler, while
 * the helpers return at once and keep no state.
 */
#include "game/framework/web/WebUtility.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace kova {

Routine WebUtility::CheckInternetConnection(std::function<void(bool)> completionHandler, std::string url,
                                            float timeout) {
    if (!Network::isReachable()) {
        completionHandler(false);
        co_return;
    }

    const double startTime = Time::now();
    const WebRequest request = WebRequest::Get(url);
    // The lambda's references stay valid across the wait because the parameters and locals live in
    // the coroutine's frame. If the time runs out first, the handler gets the request's state as
    // it then stands.
    co_await Until([&] { return request.isDone() || Time::now() - startTime > timeout; });
    completionHandler(request.isOk());
}

bool DownloadHelper::IsInvalidTexture(const Asset<Texture>& texture) {
    return !texture ||
           (texture->width() == Texture::kPlaceholderSide && texture->height() == Texture::kPlaceholderSide);
}

// An escaped "a+b" becomes "a%20b".
std::string DownloadHelper::EscapeURL(std::string_view url) { return ReplaceAll(EscapeForUrl(url), "+", "%20"); }

std::optional<DateTime> DownloadExtensions::GetLastModifiedDateTime(const WebRequest& request) {
    const auto header = request.headers().find(HeaderLastModified);
    if (header == request.headers().end()) return std::nullopt;

    std::istringstream text(header->second);
    // Day and month names are parsed by the stream's locale, so the classic one keeps "Oct"
    // readable whatever the global locale is.
    text.imbue(std::locale::classic());
    std::tm date{};
    std::string zone;
    if (!(text >> std::get_time(&date, "%a, %d %b %Y %H:%M:%S") >> zone) || zone != "GMT") return std::nullopt;
    // tm counts years from 1900 and months from 0: "Wed, 21 Oct 2015 07:28:00 GMT" parses to 115
    // and 9, giving 2015 and 10.
    return DateTime::From(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
}

}  // namespace kova
