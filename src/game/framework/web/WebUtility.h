#pragma once

#include "engine/core/DateTime.h"
#include "engine/net/WebRequest.h"

namespace kova {

class WebUtility {
public:
    static constexpr char TestUrl[] = "https://example.com/";
    static constexpr float DefaultConnectionCheckTimeout = 10;

    /// Calls the handler exactly once. The time-out is in scaled time, so it waits through a pause.
    static Routine CheckInternetConnection(std::function<void(bool)> completionHandler, std::string url = TestUrl,
                                           float timeout = DefaultConnectionCheckTimeout);
};

class DownloadHelper {
public:
    /// None, or the size of the placeholder that stands in for a picture that failed to arrive.
    static bool IsInvalidTexture(const Asset<Texture>& texture);
    /// Percent-encoding, with "%20" for a space.
    static std::string EscapeURL(std::string_view url);
};

class DownloadExtensions {
public:
    static constexpr char HeaderLastModified[] = "LAST-MODIFIED";

    static std::optional<DateTime> GetLastModifiedDateTime(const WebRequest& request);  ///< UTC.
};

}  // namespace kova
