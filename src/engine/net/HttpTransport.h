#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

/// The fields of a form post, in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebLimits {
    float timeout = 30;           ///< Real seconds for the whole exchange.
    size_t maxSize = 16'000'000;  ///< Bytes of the reply, once unpacked.
};

struct WebReply {
    int status = 0;     ///< 0 when no whole answer came.
    std::string error;  ///< Empty on success.
    std::string body;
    std::map<std::string, std::string> headers;  ///< By upper-case name.
};

/// UTF-8 percent-encoding as forms use it: a space becomes "+".
std::string EscapeForUrl(std::string_view text);

/// Runs HTTP exchanges side by side without blocking. Game code uses `WebRequest`.
class HttpTransport {
public:
    /// One exchange. Destroying it hangs up.
    class Transfer {
    public:
        virtual ~Transfer() = default;

        std::optional<WebReply> reply;  ///< Set once it is over, for better or worse.
        float downloadProgress = 0;
        float uploadProgress = 0;
    };

    HttpTransport();

    /// A form makes it a POST.
    std::unique_ptr<Transfer> Begin(const std::string& url, const std::optional<WebForm>& form,
                                    const WebLimits& limits);
    /// Does what can be done without waiting.
    void Poll();
    /// Waits until every transfer is over.
    void Drain();

private:
    int Perform();

    std::shared_ptr<void> multi_;
};

}  // namespace kova
