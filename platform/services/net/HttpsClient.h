#pragma once
// One GET request with a text answer, on libcurl: certificates and host names checked, a
// time-out (10 s by default), redirects only to https. The request runs on an engine worker
// thread and the response is posted to the main thread. An empty address makes no request,
// nor does an unreachable network (Application::internetReachability); both answer with a
// failure all the same, so every Get ends in exactly one response.
#include <cstddef>
#include <functional>
#include <string>

namespace platform::services {

struct HttpsRequest {
  std::string url;
  double timeoutSeconds = 10.0;
  std::size_t maxBytes = 1 << 20;  // a longer answer is a failure
  bool allowPlainHttp = false;     // loopback tests only
};

struct HttpsResponse {
  bool ok = false;  // transfer done and status 2xx
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // when not ok
};

class HttpsClient {
 public:
  static void Get(const HttpsRequest& request, std::function<void(HttpsResponse)> done);
  // The same request on the calling thread.
  static HttpsResponse GetBlocking(const HttpsRequest& request);
};

}  // namespace platform::services
