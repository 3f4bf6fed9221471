/*
 * Stores named callables in one map per shape and calls them by key. The typed templates in the
 * header wrap arguments and results in std::any, then land in the untyped functions here. Run and
 * Get throw when the key is missing from the map of their shape, while SafeRun returns false. The
 * state is one process-wide registry without a lock.
 */
#include "sdk/core/binder/FunctionBinder.h"

#include "sdk/core/TextMap.h"

namespace com::quillop::sdk {
namespace {

template <class F>
using Map = TextMap<F>;

// One key may sit in several maps at once: binding "X" as an action and as a function keeps both,
// and the call's form picks which one runs.
struct Registry {
  Map<FunctionBinder::Action00> action00;
  Map<FunctionBinder::Action01> action01;
  Map<FunctionBinder::Action02> action02;
  Map<FunctionBinder::Action03> action03;
  Map<FunctionBinder::Func00> func00;
  Map<FunctionBinder::Func01> func01;
  Map<FunctionBinder::Func02> func02;
  Map<FunctionBinder::Func03> func03;
};

// A function-local static, so the maps exist even if another static initializer binds first.
Registry& R() {
  static Registry registry;
  return registry;
}

// Returns the entry's address, so nullptr means not registered, whereas a pointer to an empty
// std::function means registered with nothing to call. Callers test the two cases separately.
template <class F>
const F* Find(const Map<F>& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// The shape text goes into the error because a key may exist under another arity: with "X" bound
// only as a one-argument action, Run("X") throws "nothing registered as an action without
// argument".
template <class F>
const F& Require(const Map<F>& map, std::string_view key, const char* shape) {
  if (const F* f = Find(map, key)) return *f;
  throw SDKException("FunctionBinder: nothing registered as " + std::string(shape) + " under \"" +
                     std::string(key) + "\"");
}

}  // namespace

// Type names come from type_info::name(), so their spelling depends on the compiler; GCC and Clang
// print int as "i".
std::string detail::TypeMismatch(std::string_view key, const std::type_info& wanted, const std::any& got) {
  return "FunctionBinder: \"" + std::string(key) + "\" expected a value of type " + wanted.name() + ", got " +
         (got.has_value() ? got.type().name() : "an empty value");
}

// Each of these overwrites only its own map; an entry of another shape under the same key stays.
void FunctionBinder::BindAction00(std::string key, Action00 f) { R().action00[std::move(key)] = std::move(f); }
void FunctionBinder::BindAction01(std::string key, Action01 f) { R().action01[std::move(key)] = std::move(f); }
void FunctionBinder::BindAction02(std::string key, Action02 f) { R().action02[std::move(key)] = std::move(f); }
void FunctionBinder::BindAction03(std::string key, Action03 f) { R().action03[std::move(key)] = std::move(f); }
void FunctionBinder::BindFunc00(std::string key, Func00 f) { R().func00[std::move(key)] = std::move(f); }
void FunctionBinder::BindFunc01(std::string key, Func01 f) { R().func01[std::move(key)] = std::move(f); }
void FunctionBinder::BindFunc02(std::string key, Func02 f) { R().func02[std::move(key)] = std::move(f); }
void FunctionBinder::BindFunc03(std::string key, Func03 f) { R().func03[std::move(key)] = std::move(f); }

void FunctionBinder::Run(std::string_view key) {
  const auto& f = Require(R().action00, key, "an action without argument");
  // A registered but empty callable is skipped silently, where calling it would throw
  // std::bad_function_call.
  if (f) f();
}
void FunctionBinder::RunAny(std::string_view key, const std::any& a1) {
  const auto& f = Require(R().action01, key, "an action with one argument");
  if (f) f(a1);
}
void FunctionBinder::RunAny(std::string_view key, const std::any& a1, const std::any& a2) {
  const auto& f = Require(R().action02, key, "an action with two arguments");
  if (f) f(a1, a2);
}
void FunctionBinder::RunAny(std::string_view key, const std::any& a1, const std::any& a2, const std::any& a3) {
  const auto& f = Require(R().action03, key, "an action with three arguments");
  if (f) f(a1, a2, a3);
}

// A call without arguments picks this overload over the variadic template.
bool FunctionBinder::SafeRun(std::string_view key) { return SafeRunAny(key); }
bool FunctionBinder::SafeRunAny(std::string_view key) {
  const auto* f = Find(R().action00, key);
  if (!f) return false;
  if (*f) (*f)();
  return true;
}
// True means an entry was found, even an empty one. Only absence is made safe: passing an int to
// an action bound with a std::string parameter still throws SDKException, and the callable's own
// errors pass through.
bool FunctionBinder::SafeRunAny(std::string_view key, const std::any& a1) {
  const auto* f = Find(R().action01, key);
  if (!f) return false;
  if (*f) (*f)(a1);
  return true;
}
bool FunctionBinder::SafeRunAny(std::string_view key, const std::any& a1, const std::any& a2) {
  const auto* f = Find(R().action02, key);
  if (!f) return false;
  if (*f) (*f)(a1, a2);
  return true;
}
bool FunctionBinder::SafeRunAny(std::string_view key, const std::any& a1, const std::any& a2, const std::any& a3) {
  const auto* f = Find(R().action03, key);
  if (!f) return false;
  if (*f) (*f)(a1, a2, a3);
  return true;
}

// An empty callable yields an empty std::any, which Get then judges by its result type: Get<int>
// throws, Get<std::string> returns an empty text.
std::any FunctionBinder::GetAny(std::string_view key) {
  const auto& f = Require(R().func00, key, "a function without argument");
  return f ? f() : std::any{};
}
std::any FunctionBinder::GetAny(std::string_view key, const std::any& a1) {
  const auto& f = Require(R().func01, key, "a function with one argument");
  return f ? f(a1) : std::any{};
}
std::any FunctionBinder::GetAny(std::string_view key, const std::any& a1, const std::any& a2) {
  const auto& f = Require(R().func02, key, "a function with two arguments");
  return f ? f(a1, a2) : std::any{};
}
std::any FunctionBinder::GetAny(std::string_view key, const std::any& a1, const std::any& a2, const std::any& a3) {
  const auto& f = Require(R().func03, key, "a function with three arguments");
  return f ? f(a1, a2, a3) : std::any{};
}

bool FunctionBinder::ContainsKey(std::string_view key) {
  auto& r = R();
  return Find(r.action00, key) || Find(r.func00, key) || Find(r.func01, key) || Find(r.func02, key);
}

// Destroys every stored callable, so it must not be called from inside one.
void FunctionBinder::ResetForTests() { R() = Registry{}; }

}  // namespace com::quillop::sdk
