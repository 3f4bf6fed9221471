/*
 * Writes each address passed to OpenUrl to the call log, the opened list and the debug log; Reset
 * empties the first two.
 */
#include "platform/services/store/UrlOpener.h"

#include "platform/engine/Log.h"

namespace platform::services {

UrlOpener& UrlOpener::Instance() {
  static UrlOpener opener;
  return opener;
}

void UrlOpener::OpenUrl(const std::string& url) {
  _calls.Record("OpenUrl", {url});
  _opened.push_back(url);
  engine::Debug::Log("[UrlOpener] open " + url);
}

void UrlOpener::Reset() {
  _opened.clear();
  _calls.Clear();
}

}  // namespace platform::services
