// The bus half of the facade: listener tables, emitted names, raises and invokers.
#include <exception>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/TextMap.h"

namespace com::quillop::sdk {
namespace {


// Records live in map nodes, whose addresses stay put: invokers keep pointers to them.
struct Bus {
  // Keyed by event name, then by filter. A record appears with its first listener or invoker and
  // stays after its last callback is removed.
  TextMap<TextMap<EventRecord>> eventListeners;
  TextSet eventStore;
  // Names marked for removal. They still count as emitted until RemoveConsumedEvents runs, so
  // several callers can consume the same event before that.
  TextSet consumedEvents;
};

// Built on first use, so code that runs during static initialisation can already add listeners.
Bus& B() {
  static Bus bus;
  return bus;
}

void MarkEmitted(std::string_view name) {
  auto& store = B().eventStore;
  if (store.find(name) == store.end()) store.emplace(name);
}

EventRecord& FindOrCreate(std::string_view eventName, std::string_view filterName) {
  auto& listeners = B().eventListeners;
  auto filters = listeners.find(eventName);
  if (filters == listeners.end()) filters = listeners.emplace(std::string(eventName), TextMap<EventRecord>{}).first;
  auto record = filters->second.find(filterName);
  if (record == filters->second.end())
    record = filters->second.emplace(std::string(filterName), EventRecord{}).first;
  return record->second;
}

// A listener error is logged with its own text.
void LogListenerError() {
  // Rethrows the exception being handled to find its type. Call this only from inside a catch
  // block; without an active exception, the bare throw ends the program.
  try {
    throw;
  } catch (const std::exception& e) {
    QuillopSDK::LogError(e.what());
  } catch (...) {
    QuillopSDK::LogError("unknown error in a bus listener");
  }
}

// Used for removal, where an unknown event or filter is an error, logged and then thrown to the
// caller. A known record that lacks the callback is left unchanged without an error.
EventRecord& RequireRecord(std::string_view eventName, std::string_view filterName) {
  auto& listeners = B().eventListeners;
  auto filters = listeners.find(eventName);
  if (filters == listeners.end()) {
    std::string message = "No listeners for event \"" + std::string(eventName) + "\"";
    QuillopSDK::LogError(message);
    throw SDKException(message);
  }
  auto record = filters->second.find(filterName);
  if (record == filters->second.end()) {
    std::string message =
        "No listeners for event \"" + std::string(eventName) + "\" with filter \"" + std::string(filterName) + "\"";
    QuillopSDK::LogError(message);
    throw SDKException(message);
  }
  return record->second;
}

std::any NormalisePayload(std::any data) {
  // A text literal put into std::any is held as const char*, which any_cast<std::string> would not
  // match. Converting it lets listeners cast to one text type and own the characters; a null
  // pointer becomes empty text.
  if (const auto* text = std::any_cast<const char*>(&data)) return std::any(std::string(*text ? *text : ""));
  return data;
}

}  // namespace

void QuillopSDK::AddPlain(std::string_view eventName, std::string_view filterName, Callback callback, bool triggerOnce,
                          std::optional<std::size_t> position) {
  EventRecord& record = FindOrCreate(eventName, filterName);
  // The flag belongs to the record, not to this callback, so the latest add decides for all: after
  // one add with true and another with false, both callbacks repeat. It does not reset the
  // triggered state.
  record.SetTriggerOnce(triggerOnce);
  record.AddCallback(std::move(callback), position);
}

void QuillopSDK::AddObject(std::string_view eventName, std::string_view filterName, ObjectCallback callback,
                           bool triggerOnce, std::optional<std::size_t> position) {
  EventRecord& record = FindOrCreate(eventName, filterName);
  record.SetTriggerOnce(triggerOnce);
  record.AddObjectCallback(std::move(callback), position);
}

void QuillopSDK::AddListener(std::string_view eventName, std::string_view filterName, Callback callback,
                             bool triggerOnce) {
  AddPlain(eventName, filterName, std::move(callback), triggerOnce, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, Callback callback) {
  AddPlain(eventName, NO_FILTER_KEY, std::move(callback), false, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, std::string_view filterName, Callback callback) {
  AddPlain(eventName, filterName, std::move(callback), false, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, ObjectCallback callback) {
  AddObject(eventName, NO_FILTER_KEY, std::move(callback), false, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, ObjectCallback callback, bool triggerOnce) {
  AddObject(eventName, NO_FILTER_KEY, std::move(callback), triggerOnce, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, std::string_view filterName, ObjectCallback callback) {
  AddObject(eventName, filterName, std::move(callback), false, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, std::string_view filterName, ObjectCallback callback,
                             bool triggerOnce) {
  AddObject(eventName, filterName, std::move(callback), triggerOnce, std::nullopt);
}
void QuillopSDK::AddListener(std::string_view eventName, std::string_view filterName, StringCallback callback,
                             bool triggerOnce) {
  EventRecord& record = FindOrCreate(eventName, filterName);
  record.SetTriggerOnce(triggerOnce);
  record.AddStringCallback(std::move(callback));
}

void QuillopSDK::RemoveListener(std::string_view eventName, std::string_view filterName, const Callback& callback) {
  RequireRecord(eventName, filterName).RemoveCallback(callback);
}
void QuillopSDK::RemoveListener(std::string_view eventName, std::string_view filterName,
                                const ObjectCallback& callback) {
  RequireRecord(eventName, filterName).RemoveObjectCallback(callback);
}
void QuillopSDK::RemoveListener(std::string_view eventName, const Callback& callback) {
  RemoveListener(eventName, NO_FILTER_KEY, callback);
}
void QuillopSDK::RemoveListener(std::string_view eventName, const ObjectCallback& callback) {
  RemoveListener(eventName, NO_FILTER_KEY, callback);
}

void QuillopSDK::SendSDKEvent(std::string_view eventName) { SendSDKEvent(eventName, NO_FILTER_KEY, std::any{}); }
void QuillopSDK::SendSDKEvent(std::string_view eventName, std::any data) {
  SendSDKEvent(eventName, NO_FILTER_KEY, std::move(data));
}

void QuillopSDK::SendSDKEvent(std::string_view eventName, std::string_view filterName, std::any data) {
  // Comes first, so the event counts as emitted even without listeners, and a callback that asks
  // IsEventEmitted sees true.
  MarkEmitted(eventName);
  try {
    auto& listeners = B().eventListeners;
    auto filters = listeners.find(eventName);
    // An event without any record is normal and returns silently. If the event has records but
    // none for this filter, the exception below is thrown, and it is caught and logged here, so
    // the caller does not see it.
    if (filters == listeners.end()) return;
    auto record = filters->second.find(filterName);
    if (record == filters->second.end())
      throw SDKException("No listener record for event \"" + std::string(eventName) + "\" with filter \"" +
                         std::string(filterName) + "\"");
    // One raise reaches one list only: object callbacks with a payload, plain callbacks without. A
    // callback that throws ends the walk, so those after it miss this raise.
    if (data.has_value())
      record->second.Invoke(NormalisePayload(std::move(data)));
    else
      record->second.Invoke();
  } catch (...) {
    LogListenerError();
  }
}

bool QuillopSDK::IsEventEmitted(std::string_view eventName) {
  const auto& store = B().eventStore;
  return store.find(eventName) != store.end();
}

void QuillopSDK::DoIfOrWhenOccured(std::string_view eventName, Callback callback) {
  // In this case the callback runs once, inside this call, is not stored, and its exceptions reach
  // the caller. Otherwise it is stored as a repeating listener and runs on each later raise
  // without payload, not just the first.
  if (IsEventEmitted(eventName)) {
    if (callback) callback();
    return;
  }
  AddPlain(eventName, NO_FILTER_KEY, std::move(callback), false, std::nullopt);
}

// Checks all names before marking any, so it is all or nothing: with A emitted and B not, it
// returns false and A stays unmarked. An empty list returns true.
bool QuillopSDK::ConsumeIfEmitted(std::initializer_list<std::string_view> names) {
  for (auto name : names)
    if (!IsEventEmitted(name)) return false;
  for (auto name : names) B().consumedEvents.emplace(name);
  return true;
}

void QuillopSDK::RemoveConsumedEvents() {
  auto& bus = B();
  for (const auto& name : bus.consumedEvents) bus.eventStore.erase(name);
  bus.consumedEvents.clear();
}

// Binding already marks the event as emitted, before the invoker has raised anything. The record
// is created if needed, so the invoker can be bound before any listener exists. On an error the
// result is a default invoker.
SDKEventInvoker QuillopSDK::BindSDKEventInvoker(std::string_view eventName, std::string_view filterName) {
  try {
    MarkEmitted(eventName);
    return SDKEventInvoker(&FindOrCreate(eventName, filterName));
  } catch (...) {
    LogListenerError();
    return {};
  }
}

SDKEventObjectInvoker QuillopSDK::BindSDKEventObjectInvoker(std::string_view eventName, std::string_view filterName) {
  try {
    MarkEmitted(eventName);
    return SDKEventObjectInvoker(&FindOrCreate(eventName, filterName));
  } catch (...) {
    LogListenerError();
    return {};
  }
}

// Looks up without creating, logging or throwing; null means no such record.
EventRecord* QuillopSDK::FindEventRecord(std::string_view eventName, std::string_view filterName) {
  auto& listeners = B().eventListeners;
  auto filters = listeners.find(eventName);
  if (filters == listeners.end()) return nullptr;
  auto record = filters->second.find(filterName);
  return record == filters->second.end() ? nullptr : &record->second;
}

void QuillopSDK::ResetForTests() {
  // Destroys the records, so invokers bound earlier hold dangling pointers and must be bound
  // again.
  B() = Bus{};
  FunctionBinder::ResetForTests();
  Pipeline::ResetForTests();
}

}  // namespace com::quillop::sdk
