#pragma once
// The registry of named functions (QuillopSDK::FunctionBinder): eight maps by shape, actions
// and functions of zero to three arguments. Arguments and results travel as std::any; Bind
// takes a typed callable and casts each argument to the callable's parameter type, so
//
//   FunctionBinder::Bind("MediationQ_ShowRewardedAd", [](std::string placement) { ... });
//   FunctionBinder::Bind("MediationQ_IsRewardedAdReady", [] { return false; });
//
// register an action of one argument and a function of none. Texts travel as std::string
// (a literal or string_view argument is passed as one). A later bind replaces an earlier one
// of the same shape; a lookup sees only the map of the caller's shape. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "sdk/core/SDKException.h"

namespace com::quillop::sdk {

namespace detail {

template <class T>
struct CallableTraits : CallableTraits<decltype(&T::operator())> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <class R, class... A>
struct CallableTraits<R(A...)> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const noexcept> : CallableTraits<R (*)(A...)> {};

template <class T>
struct IsStdFunctionType : std::false_type {};
template <class S>
struct IsStdFunctionType<std::function<S>> : std::true_type {};

std::string TypeMismatch(std::string_view key, const std::type_info& wanted, const std::any& got);

// The argument as the callable's parameter type.
template <class P>
decltype(auto) ArgumentAs(std::string_view key, const std::any& value) {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<D, std::any>) {
    return (value);
  } else {
    const D* typed = std::any_cast<D>(&value);
    if (!typed) throw SDKException(TypeMismatch(key, typeid(D), value));
    return *typed;
  }
}

// Texts become std::string so that every key's users agree on one text type.
template <class T>
std::any ToArgument(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, std::any>)
    return std::forward<T>(value);
  else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                     std::is_same_v<D, std::string_view>)
    return std::any(std::string(value));
  else
    return std::any(std::forward<T>(value));
}

}  // namespace detail

class FunctionBinder {
 public:
  using Action00 = std::function<void()>;
  using Action01 = std::function<void(const std::any&)>;
  using Action02 = std::function<void(const std::any&, const std::any&)>;
  using Action03 = std::function<void(const std::any&, const std::any&, const std::any&)>;
  using Func00 = std::function<std::any()>;
  using Func01 = std::function<std::any(const std::any&)>;
  using Func02 = std::function<std::any(const std::any&, const std::any&)>;
  using Func03 = std::function<std::any(const std::any&, const std::any&, const std::any&)>;

  // Registers or replaces the entry of the callable's shape. An empty std::function still
  // counts as registered (calling it does nothing).
  template <class F>
  static void Bind(std::string key, F&& callable);

  static void Run(std::string_view key);
  template <class A1>
  static void Run(std::string_view key, A1&& a1) {
    RunAny(key, detail::ToArgument(std::forward<A1>(a1)));
  }
  template <class A1, class A2>
  static void Run(std::string_view key, A1&& a1, A2&& a2) {
    RunAny(key, detail::ToArgument(std::forward<A1>(a1)), detail::ToArgument(std::forward<A2>(a2)));
  }
  template <class A1, class A2, class A3>
  static void Run(std::string_view key, A1&& a1, A2&& a2, A3&& a3) {
    RunAny(key, detail::ToArgument(std::forward<A1>(a1)), detail::ToArgument(std::forward<A2>(a2)),
           detail::ToArgument(std::forward<A3>(a3)));
  }

  // False, calling nothing, when no action of that arity is registered under the key.
  static bool SafeRun(std::string_view key);
  template <class... A>
  static bool SafeRun(std::string_view key, A&&... args) {
    static_assert(sizeof...(A) <= 3, "actions take at most three arguments");
    return SafeRunAny(key, detail::ToArgument(std::forward<A>(args))...);
  }

  // The function's result as T. For bool and numbers the result must be exactly a T; for
  // other types an empty result gives T{}.
  template <class T, class... A>
  static T Get(std::string_view key, A&&... args) {
    static_assert(sizeof...(A) <= 3, "functions take at most three arguments");
    return ResultAs<T>(key, GetAny(key, detail::ToArgument(std::forward<A>(args))...));
  }

  // In the action map without argument or the function maps of zero, one or two arguments.
  static bool ContainsKey(std::string_view key);

  static void RunAny(std::string_view key, const std::any& a1);
  static void RunAny(std::string_view key, const std::any& a1, const std::any& a2);
  static void RunAny(std::string_view key, const std::any& a1, const std::any& a2, const std::any& a3);
  static bool SafeRunAny(std::string_view key);
  static bool SafeRunAny(std::string_view key, const std::any& a1);
  static bool SafeRunAny(std::string_view key, const std::any& a1, const std::any& a2);
  static bool SafeRunAny(std::string_view key, const std::any& a1, const std::any& a2, const std::any& a3);
  static std::any GetAny(std::string_view key);
  static std::any GetAny(std::string_view key, const std::any& a1);
  static std::any GetAny(std::string_view key, const std::any& a1, const std::any& a2);
  static std::any GetAny(std::string_view key, const std::any& a1, const std::any& a2, const std::any& a3);

  static void BindAction00(std::string key, Action00 f);
  static void BindAction01(std::string key, Action01 f);
  static void BindAction02(std::string key, Action02 f);
  static void BindAction03(std::string key, Action03 f);
  static void BindFunc00(std::string key, Func00 f);
  static void BindFunc01(std::string key, Func01 f);
  static void BindFunc02(std::string key, Func02 f);
  static void BindFunc03(std::string key, Func03 f);

  static void ResetForTests();

 private:
  template <class T>
  static T ResultAs(std::string_view key, std::any result);
  template <class F, class Traits, std::size_t... I>
  static void BindTyped(std::string key, F callable, std::index_sequence<I...>);
};

template <class T>
T FunctionBinder::ResultAs(std::string_view key, std::any result) {
  if constexpr (std::is_same_v<T, std::any>) {
    return result;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!result.has_value())
      throw SDKException("FunctionBinder: \"" + std::string(key) + "\" gave an empty result");
    const T* typed = std::any_cast<T>(&result);
    if (!typed) throw SDKException(detail::TypeMismatch(key, typeid(T), result));
    return *typed;
  } else {
    if (!result.has_value()) return T{};
    T* typed = std::any_cast<T>(&result);
    if (!typed) throw SDKException(detail::TypeMismatch(key, typeid(T), result));
    return std::move(*typed);
  }
}

template <class F, class Traits, std::size_t... I>
void FunctionBinder::BindTyped(std::string key, F callable, std::index_sequence<I...>) {
  using R = typename Traits::Result;
  using Args = typename Traits::Args;
  constexpr std::size_t N = sizeof...(I);
  static_assert(N <= 3, "named functions take at most three arguments");
  std::string name = key;
  auto call = [callable = std::move(callable), name](auto&&... a) -> decltype(auto) {
    return callable(detail::ArgumentAs<std::tuple_element_t<I, Args>>(name, a)...);
  };
  if constexpr (std::is_void_v<R>) {
    if constexpr (N == 0) BindAction00(std::move(key), call);
    if constexpr (N == 1) BindAction01(std::move(key), call);
    if constexpr (N == 2) BindAction02(std::move(key), call);
    if constexpr (N == 3) BindAction03(std::move(key), call);
  } else {
    auto boxed = [call](auto&&... a) -> std::any { return std::any(call(a...)); };
    if constexpr (N == 0) BindFunc00(std::move(key), boxed);
    if constexpr (N == 1) BindFunc01(std::move(key), boxed);
    if constexpr (N == 2) BindFunc02(std::move(key), boxed);
    if constexpr (N == 3) BindFunc03(std::move(key), boxed);
  }
}

template <class F>
void FunctionBinder::Bind(std::string key, F&& callable) {
  using D = std::decay_t<F>;
  using Traits = detail::CallableTraits<std::remove_pointer_t<D>>;
  constexpr std::size_t N = std::tuple_size_v<typename Traits::Args>;
  if constexpr (detail::IsStdFunctionType<D>::value) {
    if (!callable) {
      // Present but empty: the shape comes from the type.
      if constexpr (std::is_void_v<typename Traits::Result>) {
        if constexpr (N == 0) BindAction00(std::move(key), nullptr);
        if constexpr (N == 1) BindAction01(std::move(key), nullptr);
        if constexpr (N == 2) BindAction02(std::move(key), nullptr);
        if constexpr (N == 3) BindAction03(std::move(key), nullptr);
      } else {
        if constexpr (N == 0) BindFunc00(std::move(key), nullptr);
        if constexpr (N == 1) BindFunc01(std::move(key), nullptr);
        if constexpr (N == 2) BindFunc02(std::move(key), nullptr);
        if constexpr (N == 3) BindFunc03(std::move(key), nullptr);
      }
      return;
    }
  }
  BindTyped<D, Traits>(std::move(key), D(std::forward<F>(callable)), std::make_index_sequence<N>{});
}

}  // namespace com::quillop::sdk
