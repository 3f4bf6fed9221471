/*
 * Two process-wide maps hold values by text key, one for observable entries and one for plain
 * session values without listeners. A write through GlobalData finds or creates the entry, moves
 * its state on and then calls the listeners of the new state. Callers share ownership of an entry,
 * so one they still hold outlives its removal from the map but stays Deleted. A later Get on that
 * key makes a fresh Empty entry without the old listeners.
 */
#include "sdk/core/data/GlobalData.h"

#include <algorithm>
#include <map>

namespace com::quillop::sdk {
namespace {

std::map<std::string, std::shared_ptr<GlobalDataObject>, std::less<>>& KeyValueStore() {
  static std::map<std::string, std::shared_ptr<GlobalDataObject>, std::less<>> store;
  return store;
}

std::map<std::string, std::any, std::less<>>& SessionValues() {
  static std::map<std::string, std::any, std::less<>> values;
  return values;
}

}  // namespace

void GlobalDataObject::Set(std::any value) {
  // The state follows writes and does not compare values: setting 5 twice gives Created, then
  // Updated, and an empty value also turns Empty into Created. Data and state are stored before
  // Notify, so listeners read the new ones.
  switch (_dataState) {
    case GlobalDataState::Empty:
      _data = std::move(value);
      _dataState = GlobalDataState::Created;
      Notify(GlobalDataState::Created);
      break;
    case GlobalDataState::Created:
    case GlobalDataState::Updated:
      _data = std::move(value);
      _dataState = GlobalDataState::Updated;
      Notify(GlobalDataState::Updated);
      break;
    case GlobalDataState::Deleted:
      break;
  }
}

void GlobalDataObject::Delete() {
  // The value is cleared after the listeners ran, so they can still read it, while a Set from one
  // of them is already ignored.
  _dataState = GlobalDataState::Deleted;
  Notify(GlobalDataState::Deleted);
  _data.reset();
  _stateListeners[static_cast<std::size_t>(GlobalDataState::Deleted)].clear();
}

void GlobalDataObject::Notify(GlobalDataState state) {
  // A listener removed during the round still gets its call, and one added waits for the next
  // round.
  auto listeners = _stateListeners[static_cast<std::size_t>(state)];  // listeners may change the lists
  for (const auto& listener : listeners)
    if (listener) listener(*this);
}

void GlobalDataObject::SetListener(GlobalDataState state, Listener listener) {
  _stateListeners[static_cast<std::size_t>(state)].push_back(std::move(listener));
}

void GlobalDataObject::SetListener(Listener listener) {
  for (auto& list : _stateListeners) list.push_back(listener);
}

void GlobalDataObject::RemoveListener(const Listener& listener) {
  for (auto& list : _stateListeners) {
    // Takes out one equal entry per list, so a listener added twice needs two removals.
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
  }
}

void GlobalDataObject::RemoveListener(GlobalDataState state, const Listener& listener) {
  auto& list = _stateListeners[static_cast<std::size_t>(state)];
  auto it = std::find(list.begin(), list.end(), listener);
  if (it != list.end()) list.erase(it);
}

std::shared_ptr<GlobalDataObject> GlobalData::Get(std::string_view key) {
  auto& store = KeyValueStore();
  auto it = store.find(key);
  if (it == store.end()) it = store.emplace(std::string(key), std::make_shared<GlobalDataObject>()).first;
  return it->second;
}

std::shared_ptr<GlobalDataObject> GlobalData::Set(std::string_view key, std::any data) {
  auto entry = Get(key);
  entry->Set(std::move(data));
  return entry;
}

bool GlobalData::Contains(std::string_view key) { return KeyValueStore().find(key) != KeyValueStore().end(); }

void GlobalData::Delete(std::string_view key) {
  auto& store = KeyValueStore();
  auto it = store.find(key);
  if (it == store.end()) throw SDKException("GlobalData: no entry \"" + std::string(key) + "\" to delete");
  // This copy keeps the object alive while its listeners run. They may change the map, so the
  // entry is then erased by key, not through the iterator.
  auto entry = it->second;
  entry->Delete();
  store.erase(std::string(key));
}

void GlobalData::ResetForTests() { KeyValueStore().clear(); }

const std::any* UserSessionData::Find(std::string_view key) {
  auto& values = SessionValues();
  auto it = values.find(key);
  // Null means an absent key. A stored empty value gives a pointer instead, and the typed getter
  // then throws rather than answering its default.
  return it == values.end() ? nullptr : &it->second;
}

void UserSessionData::SetUserSessionValue(std::string_view key, std::any value) {
  auto& values = SessionValues();
  auto it = values.find(key);
  if (it == values.end())
    values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

void UserSessionData::ResetForTests() { SessionValues().clear(); }

}  // namespace com::quillop::sdk
