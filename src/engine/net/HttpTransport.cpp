/*
 * Runs HTTP exchanges on one curl multi handle, which the transfers share and which each joins
 * with an easy handle of its own. No transfer advances between calls: `Poll` and `Drain` go
 * through `Perform`, during which curl calls back into the transfers with headers, body and
 * progress. Once curl reports an exchange as over, `Perform` finds its transfer again and has it
 * fill `reply`, which stays empty until then.
 */
#include "engine/net/HttpTransport.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Text.h"

namespace kova {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 20;
constexpr size_t kMaxHeaderBytes = 100'000;
constexpr int kFirstErrorStatus = 400;

// Names and values are escaped first, so that a "&" or "=" inside them is no separator: a = "1&2"
// and b = "x y" give "a=1%262&b=x+y".
std::string Encode(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeForUrl(name), EscapeForUrl(value));
    }
    return body;
}

float Share(curl_off_t done, curl_off_t total) {
    return total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0f) : 0;
}

class CurlTransfer : public HttpTransport::Transfer {
public:
    CurlTransfer(std::shared_ptr<void> multi, const std::string& url, const std::optional<WebForm>& form,
                 const WebLimits& limits)
        : multi_(std::move(multi)), maxSize_(limits.maxSize) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        // curl takes 0 as no limit, so a timeout that is cut down to it, such as 0.0004 seconds,
        // becomes one millisecond.
        Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(limits.timeout * 1000), 1L));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        if (form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());

        Set(CURLOPT_WRITEFUNCTION, OnBody);
        Set(CURLOPT_HEADERFUNCTION, OnHeader);
        Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
        Set(CURLOPT_NOPROGRESS, 0L);
        for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA})
            Set(option, this);
        curl_multi_add_handle(multi_.get(), easy_);
    }

    ~CurlTransfer() override {
        // curl wants the easy handle out of the multi handle before it is freed. `multi_` is
        // shared, so this works even after the `HttpTransport` is gone.
        curl_multi_remove_handle(multi_.get(), easy_);
        curl_easy_cleanup(easy_);
    }

    // A callback that refuses data shows up here as a general write error, so `isTooLarge_` picks
    // the clearer text. An error status keeps its body and headers beside the error; a failed
    // exchange keeps neither.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            reply = WebReply{.error = isTooLarge_ ? "The reply is too large" : curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        received_.status = static_cast<int>(status);
        if (status >= kFirstErrorStatus) received_.error = fmt::format("The server answered {}", status);
        reply = std::move(received_);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }

    static size_t OnBody(char* bytes, size_t, size_t count, CurlTransfer* self) {
        // Checked before the bytes are added: with a limit of 10 and 8 held, 3 more are refused
        // and 2 are taken. Returning less than `count` makes curl abort.
        self->isTooLarge_ = self->received_.body.size() + count > self->maxSize_;
        if (self->isTooLarge_) return 0;
        self->received_.body.append(bytes, count);
        return count;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, CurlTransfer* self) {
        self->headerBytes_ += count;
        self->isTooLarge_ = self->headerBytes_ > kMaxHeaderBytes;
        if (self->isTooLarge_) return 0;

        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            // Each reply of a chain of redirects starts anew.
            self->received_.headers.clear();
        } else if (const size_t colon = line.find(':'); colon != line.npos) {
            // Split at the first colon, so a URL as the value stays whole. A header that comes
            // twice keeps its last value.
            self->received_.headers[ToUpper(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        return count;
    }

    static int OnProgress(CurlTransfer* self, curl_off_t toGet, curl_off_t got, curl_off_t toSend, curl_off_t sent) {
        self->downloadProgress = Share(got, toGet);
        self->uploadProgress = Share(sent, toSend);
        return 0;
    }

    std::shared_ptr<void> multi_;
    CURL* easy_ = curl_easy_init();
    WebReply received_;
    size_t maxSize_;
    size_t headerBytes_ = 0;
    bool isTooLarge_ = false;
};

}  // namespace

std::string EscapeForUrl(std::string_view text) {
    constexpr std::string_view kSafeMarks = "-_.~";
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte < 0x80 && std::isalnum(byte)) || kSafeMarks.find(letter) != kSafeMarks.npos) {
            escaped += letter;
        } else {
            escaped += letter == ' ' ? "+" : fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

HttpTransport::HttpTransport() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init(), curl_multi_cleanup);
}

std::unique_ptr<HttpTransport::Transfer> HttpTransport::Begin(const std::string& url,
                                                              const std::optional<WebForm>& form,
                                                              const WebLimits& limits) {
    return std::make_unique<CurlTransfer>(multi_, url, form, limits);
}

// One round moves only a few buffers, which at one round a frame would throttle a download.
void HttpTransport::Poll() {
    constexpr int kMaxRounds = 16;
    // Starts at 1 so that the first round runs; the wait of 0 milliseconds only asks whether more
    // has come.
    int ready = 1;
    for (int round = 0; round < kMaxRounds && ready > 0 && Perform() > 0; ++round) {
        curl_multi_wait(multi_.get(), nullptr, 0, 0, &ready);
    }
}

// Ends even if a server stays silent, as each transfer has its own time limit.
void HttpTransport::Drain() {
    constexpr int kPatienceMilliseconds = 50;
    while (Perform() > 0) curl_multi_poll(multi_.get(), nullptr, 0, kPatienceMilliseconds, nullptr);
}

int HttpTransport::Perform() {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    int waiting = 0;
    // Destroying a transfer takes its handle and messages out of curl, so the pointer read here
    // belongs to a live one.
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &waiting)) {
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
    return running;
}

}  // namespace kova
