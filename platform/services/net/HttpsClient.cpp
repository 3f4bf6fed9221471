/*
 * Performs one libcurl GET and folds curl errors, oversized answers and non-2xx statuses into an
 * HttpsResponse. GetBlocking does the transfer on the calling thread; Get first turns away an
 * empty address or an unreachable network, then gives GetBlocking to a WorkerCompletion worker.
 * Those early failures go through MainThread::Post instead of calling the callback directly.
 */
#include "platform/services/net/HttpsClient.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/common/WorkerCompletion.h"

namespace platform::services {
namespace {

// curl_easy_init would otherwise run the global set-up by itself, which is not thread-safe in
// every libcurl; the once_flag lets requests on several threads meet here.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Body {
  std::string text;
  std::size_t limit;
  bool tooLarge = false;
};

// libcurl aborts when the returned count differs from the bytes offered. The limit is checked
// before appending: with limit 10 and 8 bytes held, 2 more fit but 3 abort. tooLarge tells
// GetBlocking why.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  std::size_t n = size * count;
  if (body->text.size() + n > body->limit) {
    body->tooLarge = true;
    return 0;  // aborts the transfer
  }
  body->text.append(data, n);
  return n;
}

HttpsResponse Failure(std::string error) {
  HttpsResponse r;
  r.error = std::move(error);
  return r;
}

}  // namespace

HttpsResponse HttpsClient::GetBlocking(const HttpsRequest& request) {
  if (request.url.empty()) return Failure("no address: no request made");
  GlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return Failure("could not create a request");

  // The floor gives 1 ms for a zero or negative time-out, because libcurl reads 0 as no time-out
  // at all.
  const long timeoutMs = static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000.0);
  const char* protocols = request.allowPlainHttp ? "http,https" : "https";
  Body body{{}, request.maxBytes};
  char errors[CURL_ERROR_SIZE] = {0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  // Keeps libcurl from using signals for time-outs, which would be unsafe on worker threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "verimo/1");

  CURLcode code = curl_easy_perform(c);
  HttpsResponse response;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (code != CURLE_OK) {
    // A transfer can break after its status line arrived, so a 200 may already be stored here.
    response.status = 0;
    response.error = body.tooLarge ? "answer longer than " + std::to_string(request.maxBytes) + " bytes"
                                   : std::string(errors[0] ? errors : curl_easy_strerror(code));
    return response;
  }
  response.body = std::move(body.text);
  response.ok = response.status >= 200 && response.status < 300;
  if (!response.ok) response.error = "status " + std::to_string(response.status);
  return response;
}

void HttpsClient::Get(const HttpsRequest& request, std::function<void(HttpsResponse)> done) {
  auto post = [&done](HttpsResponse r) {
    engine::MainThread::Post([done = std::move(done), r = std::move(r)] {
      if (done) done(r);
    });
  };
  if (request.url.empty()) return post(Failure("no address: no request made"));
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    return post(Failure("no network"));
  GlobalInit();
  // The request is captured by value, as the caller's reference may be gone when the worker runs.
  WorkerCompletion::Run<HttpsResponse>([request] { return GetBlocking(request); },
                                       [done = std::move(done)](HttpsResponse r) {
                                         if (done) done(std::move(r));
                                       },
                                       /*settle=*/false);
}

}  // namespace platform::services
