/*
 * Holds asset factories by address and a queue of started loads. StartLoad only queues an
 * operation with a due frame; CompleteDueLoads later hands it to Complete, which looks up the
 * factory, makes the asset and runs the completions. An address, its type and its failure switch
 * are therefore judged at completion, while the delay is read at the start. Registrations and test
 * switches per address survive ResetRun, which clears only the queue and the hold state.
 */
#include "platform/engine/Assets.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

struct Entry {
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<void>()> make;
};

// The transparent std::less<> lets find take a string_view without building a string.
struct Registry {
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, bool, std::less<>> failing;
  std::map<std::string, int, std::less<>> delays;
};

Registry& R() {
  static Registry r;
  return r;
}

// Text resources are read off the main thread too (the tester console's gate).
std::mutex& TextsMutex() {
  static std::mutex m;
  return m;
}

struct RunState {
  std::vector<std::shared_ptr<detail::LoadOperation>> pending;
  std::uint64_t sequence = 0;
  bool hold = false;
  std::vector<std::string> releaseOrder;
  bool released = false;
};

RunState& Run() {
  static RunState s;
  return s;
}

// Checks run in order: unknown address, forced failure, wrong type, then the factory. Types must
// match exactly, so an asset registered under a derived type fails when loaded as its base.
void Complete(detail::LoadOperation& op) {
  auto& r = R();
  auto it = r.entries.find(op.address);
  auto fail = r.failing.find(op.address);
  if (it == r.entries.end()) {
    op.status = AsyncStatus::Failed;
    op.error = "Invalid address '" + op.address + "'";
  } else if (fail != r.failing.end() && fail->second) {
    op.status = AsyncStatus::Failed;
    op.error = "Load of '" + op.address + "' failed";
  } else if (it->second.type != op.type) {
    op.status = AsyncStatus::Failed;
    op.error = "Asset at '" + op.address + "' has another type";
  } else {
    std::shared_ptr<void> value;
    // A factory that throws and one that returns null both end as Failed.
    bool ok = Guarded([&] { value = it->second.make(); });
    op.status = ok && value ? AsyncStatus::Succeeded : AsyncStatus::Failed;
    if (op.status == AsyncStatus::Succeeded) op.result = std::move(value);
    else op.error = "Asset at '" + op.address + "' could not be made";
  }
  // The status is final by now, so a completion sees IsDone() as true, and one it adds runs at
  // once.
  detail::RunCompletionsOf(op);
}

}  // namespace

void detail::RunCompletionsOf(LoadOperation& op) {
  // Each completion runs once; completions added while running join this walk.
  while (!op.completions.empty()) {
    // Taken off the list before the call, because the call may add or remove completions and so
    // move the vector's elements. If the first removes the second, the second never runs.
    auto c = std::move(op.completions.front());
    op.completions.erase(op.completions.begin());
    Guarded([&] { c.call(); });
  }
}

// Registering an address again replaces its earlier entry.
void Assets::RegisterAny(std::string address, std::type_index type, std::function<std::shared_ptr<void>()> make) {
  R().entries[std::move(address)] = Entry{type, std::move(make)};
}

void Assets::RegisterTemplate(std::string address, TemplateFactory factory) {
  // Copies the address here because the next statement moves it away. All loads of this address
  // share this one Template.
  auto tmpl = std::make_shared<Template>(Template{address, std::move(factory)});
  RegisterData<Template>(std::move(address), tmpl);
}

void Assets::Unregister(std::string_view address) {
  auto& r = R();
  if (auto it = r.entries.find(address); it != r.entries.end()) r.entries.erase(it);
}

bool Assets::IsValid(std::string_view address) { return R().entries.find(address) != R().entries.end(); }

std::shared_ptr<detail::LoadOperation> Assets::StartLoad(std::string_view address, std::type_index type) {
  auto op = std::make_shared<detail::LoadOperation>();
  op->address = std::string(address);
  op->type = type;
  auto& r = R();
  int delay = 0;
  if (auto it = r.delays.find(address); it != r.delays.end()) delay = std::max(0, it->second);
  // A load waits at least until the next frame: started in frame 10 with a delay of 2, it is due
  // in frame 13. Negative delays count as 0.
  op->dueFrame = Time::frameCount() + 1 + static_cast<std::uint64_t>(delay);
  op->sequence = ++Run().sequence;
  Run().pending.push_back(op);
  return op;
}

void Assets::CompleteDueLoads() {
  auto& run = Run();
  if (run.pending.empty()) return;
  if (run.hold && !run.released) return;
  const auto frame = Time::frameCount();
  std::vector<std::shared_ptr<detail::LoadOperation>> due, later;
  // A release takes the whole queue, including loads whose due frame has not come.
  for (auto& op : run.pending) (op->dueFrame <= frame || run.released ? due : later).push_back(op);
  if (run.released) {
    // Addresses missing from the order share the last rank, and the stable sort keeps them in
    // start order. With loads a, b, c and the order {b}, the ranks are 1, 0, 1 and the result is
    // b, a, c.
    auto rank = [&](const detail::LoadOperation& op) {
      auto it = std::find(run.releaseOrder.begin(), run.releaseOrder.end(), op.address);
      return it == run.releaseOrder.end() ? run.releaseOrder.size() : static_cast<std::size_t>(it - run.releaseOrder.begin());
    };
    std::stable_sort(due.begin(), due.end(), [&](const auto& a, const auto& b) { return rank(*a) < rank(*b); });
    // A release works once and also ends the hold, so later loads follow their due frames again.
    run.released = false;
    run.hold = false;
    run.releaseOrder.clear();
  }
  // The queue is replaced before any completion runs, since a completion may start a load, which
  // appends to pending. Doing this afterwards would lose that load.
  run.pending = std::move(later);
  for (auto& op : due) Complete(*op);
}

GameObject* Assets::Instantiate(const Template& tmpl, Transform* parent, bool worldPositionStays) {
  if (!tmpl.factory) {
    Debug::LogError("Template '" + tmpl.address + "' has no factory");
    return nullptr;
  }
  GameObject* root = nullptr;
  {
    // The scope stays open past SetParent, so objects wake only once they are built and under
    // their parent.
    BuildScope scope;
    // If the factory throws, root stays null and the caller gets null.
    Guarded([&] { root = tmpl.factory(parent); });
    // Needed only when the factory did not attach the root to the given parent itself.
    if (root && parent && root->transform()->parent() != parent) root->transform()->SetParent(parent, worldPositionStays);
  }
  return root;
}

GameObject* Assets::InstantiateAddress(std::string_view address, Transform* parent) {
  auto& r = R();
  auto it = r.entries.find(address);
  if (it == r.entries.end() || it->second.type != typeid(Template)) {
    Debug::LogError("No template at '" + std::string(address) + "'");
    return nullptr;
  }
  // The void pointer carries no type, so this cast relies on the type check above.
  auto tmpl = std::static_pointer_cast<Template>(it->second.make());
  return Instantiate(*tmpl, parent);
}

void Assets::SetLoadFailure(std::string_view address, bool fail) { R().failing[std::string(address)] = fail; }
void Assets::SetLoadDelayFrames(std::string_view address, int frames) { R().delays[std::string(address)] = frames; }
void Assets::HoldLoads(bool hold) {
  Run().hold = hold;
  // Ending the hold also drops a release that has not been used yet.
  if (!hold) Run().released = false;
}
void Assets::ReleaseHeld(const std::vector<std::string>& order) {
  Run().releaseOrder = order;
  Run().released = true;
}

void Assets::ResetRun() {
  // A pending load's completions hold its handle, so the load would keep itself alive: a load
  // dropped unfinished drops its completions.
  for (auto& op : Run().pending) op->completions.clear();
  Run() = RunState{};
}

void Assets::ResetRegistry() {
  {
    // Assigning a new Registry also replaces the texts, which other threads may be reading.
    std::lock_guard lock(TextsMutex());
    R() = Registry{};
  }
  ResetRun();
}

BuildScope::BuildScope() {
  if (Engine::Exists()) Engine::Instance().scene().BeginBuild();
}
BuildScope::~BuildScope() {
  if (Engine::Exists()) Engine::Instance().scene().EndBuild();
}

void Resources::RegisterText(std::string path, std::string text) {
  std::lock_guard lock(TextsMutex());
  R().texts[std::move(path)] = std::move(text);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::lock_guard lock(TextsMutex());
  auto& r = R();
  auto it = r.texts.find(path);
  if (it == r.texts.end()) return std::nullopt;
  // Returns a copy made under the lock, so the caller's text does not depend on later changes to
  // the registry.
  return it->second;
}

}  // namespace engine
