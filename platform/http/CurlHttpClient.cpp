// CurlHttpClient: transfers on a curl multi handle in a worker thread, outcomes queued for the
// main thread.
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "platform/base/FileBytes.h"
#include "platform/base/Log.h"

namespace qb {

// One request from send() to the end of its callback. The worker owns it while it runs; the
// callback is only ever touched on the main thread.
struct CurlHttpClient::Transfer {
    HttpRequest request;
    Callback onOutcome;
    // Created in begin() and cleaned up in run(); it is also the key under which run() finds this
    // transfer again.
    CURL* curl = nullptr;
    std::size_t maxBodyBytes = 0;
    std::string formBody;         // must live as long as the easy handle
    std::string statusLine;       // of the last response, for the error text of an HTTP error
    std::string formOrigin;       // of a form's address: the only place its redirects may lead
    std::string refusedRedirect;  // where a form was redirected and did not go
    // Set by the write callback, because curl itself reports only a write error, which settle()
    // could not tell from other write failures.
    bool overCap = false;
    // curl writes its message here during the transfer, so the buffer lives in the Transfer; an
    // empty first character means there is no message.
    char curlError[CURL_ERROR_SIZE] = {};
    // The body grows here while the transfer runs, and settle() fills in the rest before the main
    // thread sees it.
    HttpOutcome outcome;
};

namespace {

// Global setup must happen once per process, however many clients are created.
std::once_flag curlGlobalInit;

// Scheme, host and port of an address, resolved against base when it is relative; empty when it
// cannot be read.
std::string origin(const char* url, const char* base = nullptr) {
    // Builds lower-case text of the form scheme|host|port. The default port is filled in, so an
    // https address with an explicit 443 compares equal to one without a port.
    CURLU* u = curl_url();
    std::string out;
    // Setting the base first makes curl resolve a relative url against it in the second call.
    if ((!base || curl_url_set(u, CURLUPART_URL, base, 0) == CURLUE_OK) &&
        curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK) {
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            if (curl_url_get(u, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
                // A partly read address must not compare equal to anything, so it becomes the
                // empty result.
                out.clear();
                break;
            }
            for (const char* c = text; *c; ++c)
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
            out += part == CURLUPART_PORT ? "" : "|";
            curl_free(text);
        }
    }
    curl_url_cleanup(u);
    return out;
}

// Escaping names and values keeps their own '&' and '=' apart from the separators: the field "a b"
// with value "1&2" becomes "a%20b=1%262".
std::string encodeForm(CURL* curl, const std::vector<HttpRequest::Field>& fields) {
    std::string body;
    auto append = [&](const std::string& text) {
        // Given length 0, curl measures the text with strlen; an empty string's data starts with
        // its terminator, so an empty value stays empty.
        char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
        body += escaped;
        curl_free(escaped);
    };
    for (const auto& field : fields) {
        if (!body.empty()) body += '&';
        append(field.name);
        body += '=';
        append(field.value);
    }
    return body;
}

// The status code of a status line ("HTTP/1.1 307 Temporary Redirect"), or 0.
long statusCode(std::string_view statusLine) {
    // Parsing stops at the first character that is not a digit, and code stays 0 when no number
    // follows the space.
    const size_t space = statusLine.find(' ');
    long code = 0;
    if (space != std::string_view::npos)
        std::from_chars(statusLine.data() + space + 1, statusLine.data() + statusLine.size(), code);
    return code;
}

// The value of a header line when it is the named header (name in lower case), else nothing.
std::optional<std::string> headerValue(std::string_view line, std::string_view name) {
    // The size test also makes reading the character after the name valid. For "location", the
    // line "Location: /next\r\n" gives "/next".
    if (line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != name[i]) return std::nullopt;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return std::string(line);
}

// settle() comes here only when the size cap was not the cause, so a write error at this point is
// some other trouble with the data.
HttpOutcome::Kind classifyFailure(CURLcode code) {
    switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpOutcome::Kind::DataProcessingError;
        default:
            return HttpOutcome::Kind::ConnectionError;
    }
}

}  // namespace

CurlHttpClient::CurlHttpClient(Config config, Log& log)
    : limits_(config.limits), caBundle_(loadCaBundle(config.extraCaFile, log)) {
    std::call_once(curlGlobalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // The worker starts last because run() uses multi_, and begin() reads limits_ and caBundle_
    // without a lock.
    worker_ = std::thread([this] { run(); });
}

// The order matters: set the flag under the lock, wake the worker from its poll, join it, and only
// then free the multi handle it was using. Requests that are still queued, running or undelivered
// are dropped without their callback being called.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

std::string CurlHttpClient::loadCaBundle(const std::string& extraCaFile, Log& log) {
    // An empty result means that begin() sets no blob and curl keeps its default certificates.
    if (extraCaFile.empty()) return {};
    std::string extra;
    switch (readFileBytes(extraCaFile, kMaxCaFileBytes, extra)) {
        case FileRead::Ok:
            break;
        case FileRead::Missing:
            log.write("HTTP: cannot read the extra CA file " + extraCaFile +
                      "; using the system certificates only");
            return {};
        case FileRead::TooLarge:
            log.write("HTTP: the extra CA file " + extraCaFile + " is larger than " +
                      std::to_string(kMaxCaFileBytes) +
                      " bytes; using the system certificates only");
            return {};
    }
    // A CA blob replaces curl's bundle, so the system bundle goes into the blob too.
    std::string bundle;
    const char* systemBundle = curl_version_info(CURLVERSION_NOW)->cainfo;
    if (!systemBundle || readFileBytes(systemBundle, kMaxCaFileBytes, bundle) != FileRead::Ok)
        log.write("HTTP: no system CA bundle found; trusting the extra CA file only");
    // The newline keeps the last line of one bundle from joining the first line of the next when
    // the system file does not end with one.
    return bundle + "\n" + extra;
}

void CurlHttpClient::start(HttpRequest request, Callback onOutcome) {
    auto transfer = std::make_unique<Transfer>();
    // Must come before the move below, which empties request.
    transfer->maxBodyBytes = request.maxBodyBytes(limits_);
    transfer->request = std::move(request);
    transfer->onOutcome = std::move(onOutcome);
    ++pending_;
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(transfer));
    }
    // Without the wake-up an idle worker could sit in its poll for up to a second before it
    // noticed the request.
    curl_multi_wakeup(multi_);
}

// Takes the finished list under the lock and calls back after releasing it. A callback can
// therefore call start(), which locks the same mutex; the worker is not held up by slow callbacks
// either.
void CurlHttpClient::deliverCompleted() {
    std::vector<std::unique_ptr<Transfer>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (auto& transfer : done) {
        // Lowered before the callback, so the callback no longer sees its own request as pending.
        --pending_;
        transfer->onOutcome(transfer->outcome);
        // Frees the body and whatever the callback captured before the next callback runs.
        transfer.reset();
    }
}

// Runs on the worker. The handle receives raw pointers into t, so the Transfer must stay at its
// address until the handle is cleaned up.
void CurlHttpClient::begin(Transfer& t) {
    CURL* curl = t.curl = curl_easy_init();
    const HttpLimits& limits = t.request.limits ? *t.request.limits : limits_;
    curl_easy_setopt(curl, CURLOPT_URL, t.request.url.c_str());
    // Keeps curl from using signals for timeouts, which does not work well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, t.curlError);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(limits.totalTimeoutSeconds * 1000));
    // Addresses come from fetched records: nothing but the web protocols, also on redirects.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A longer chain makes curl fail, and classifyFailure reports that as a ConnectionError.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) {
        // With NOCOPY curl reads caBundle_ in place, so the string must stay unchanged while
        // transfers run. The blob struct itself may be a local.
        curl_blob blob{const_cast<char*>(caBundle_.data()), caBundle_.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "qimbrel");
    // Catches a response whose declared length is over the cap; the write callback counts the
    // bytes that really arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    // The unary plus turns the lambda into a plain function pointer, which the variadic
    // curl_easy_setopt needs.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION,
        +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto& tr = *static_cast<Transfer*>(user);
            const size_t n = size * count;
            // Tested before appending, so the body never exceeds the cap: with a cap of 10 and 8
            // bytes held, 2 more are accepted and 3 are refused.
            if (tr.outcome.body.size() + n > tr.maxBodyBytes) {
                tr.overCap = true;
                return CURL_WRITEFUNC_ERROR;
            }
            tr.outcome.body.append(data, n);
            return n;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(
        curl, CURLOPT_HEADERFUNCTION,
        +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto& tr = *static_cast<Transfer*>(user);
            const size_t n = size * count;
            std::string_view line(data, n);
            // Each response in a redirect chain begins with its own status line, so the stored one
            // belongs to the headers that follow.
            if (line.starts_with("HTTP/")) {
                while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                    line.remove_suffix(1);
                tr.statusLine = line;
                return n;
            }
            const long status = statusCode(tr.statusLine);
            // Only a form's redirects are checked; other requests follow them under the protocol
            // and count limits set above.
            if (tr.request.method != HttpRequest::Method::Post || status < 300 || status > 399)
                return n;
            const std::optional<std::string> location = headerValue(line, "location");
            if (!location) return n;
            // Checked before curl follows it: the form is never sent on to another server.
            const char* current = nullptr;
            // The address of the current response, not of the original request, is the base for a
            // relative Location such as "/next".
            curl_easy_getinfo(tr.curl, CURLINFO_EFFECTIVE_URL, &current);
            const std::string target = origin(location->c_str(), current);
            // A target that cannot be read is refused as well.
            if (!target.empty() && target == tr.formOrigin) return n;
            tr.refusedRedirect = *location;
            // Returning fewer bytes than were given makes curl abort with a write error; settle()
            // looks at refusedRedirect first and so reports the real cause.
            return 0;  // ends the transfer
        });
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    if (t.request.method == HttpRequest::Method::Post) {
        // Must be set before the transfer starts, since the header callback compares against it.
        t.formOrigin = origin(t.request.url.c_str());
        t.formBody = encodeForm(curl, t.request.form);
        // curl does not copy this body, hence the formBody member. Setting it also makes the
        // request a POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, t.formBody.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t.formBody.size()));
    }
    // Nothing is sent yet: the transfer advances in run()'s calls to curl_multi_perform.
    curl_multi_add_handle(multi_, curl);
}

// Turns curl's result into the outcome, with the most specific cause first. A refused redirect or
// an exceeded cap also shows up as a curl error, so both are looked at before the general failure
// branch. A 404 with a complete body is a ProtocolError that keeps its body, while a 404 cut off
// by a lost connection is a ConnectionError without one.
void CurlHttpClient::settle(Transfer& t, int result) {
    const auto code = static_cast<CURLcode>(result);
    const bool overCap = t.overCap || code == CURLE_FILESIZE_EXCEEDED;
    HttpOutcome& out = t.outcome;
    // Stays 0 when no response arrived.
    curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &out.status);
    if (!t.refusedRedirect.empty()) {
        out.kind = HttpOutcome::Kind::ProtocolError;
        out.status = statusCode(t.statusLine);
        out.error = "redirect to " + t.refusedRedirect +
                    " refused: a form is sent only to the server it was addressed to";
        out.body.clear();
    } else if (out.status >= 400 && (code == CURLE_OK || overCap)) {
        // An error status is a protocol error even when its body is over the cap.
        out.kind = HttpOutcome::Kind::ProtocolError;
        out.error = t.statusLine.empty() ? "HTTP " + std::to_string(out.status) : t.statusLine;
        if (overCap) out.body.clear();
    } else if (code == CURLE_OK) {
        out.kind = HttpOutcome::Kind::Success;
    } else {
        out.kind = overCap ? HttpOutcome::Kind::DataProcessingError : classifyFailure(code);
        // The cap's own text comes first, then curl's detailed message, then the generic text for
        // the code.
        out.error = overCap ? "response larger than " + std::to_string(t.maxBodyBytes) + " bytes"
                    : t.curlError[0] ? t.curlError
                                     : curl_easy_strerror(code);
        out.body.clear();
    }
}

// The worker's loop: take over new requests, let curl advance all transfers, hand over the
// finished ones, then wait. running is local to this thread and needs no lock; only queued_,
// finished_ and stopping_ are shared through mutex_.
void CurlHttpClient::run() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            incoming.swap(queued_);
        }
        for (auto& transfer : incoming) {
            begin(*transfer);
            // begin() has set the key by now. Moving the unique_ptr leaves the Transfer where it
            // is on the heap, so the pointers given to curl stay valid.
            running.emplace(transfer->curl, std::move(transfer));
        }
        int active = 0;
        curl_multi_perform(multi_, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* curl = msg->easy_handle;
            // Copied out now because msg is no longer valid once the handle is removed.
            const CURLcode code = msg->data.result;
            // Takes the entry out of the map together with its ownership; t stays valid while the
            // node, and later finished_, holds the Transfer.
            auto node = running.extract(curl);
            Transfer& t = *node.mapped();
            // Must run before the cleanup, since it still queries the easy handle.
            settle(t, code);
            curl_multi_remove_handle(multi_, curl);
            curl_easy_cleanup(curl);
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(node.mapped()));
        }
        // Sleeps until there is socket activity, a wake-up or one second has passed. A wake-up
        // sent before this call makes it return at once, so a request queued since the swap above
        // is not left waiting.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // On shutdown the unfinished handles must leave the multi handle before the destructor cleans
    // it up.
    for (auto& [curl, transfer] : running) {
        curl_multi_remove_handle(multi_, curl);
        curl_easy_cleanup(curl);
    }
}

}  // namespace qb
