/*
 * Each object shares a life record with its Refs; destruction nulls it, so surviving Refs test
 * false.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : _life(std::make_shared<detail::Life>()), _instanceId(g_nextInstanceId++) {
  _life->object = this;
}

Object::~Object() { _life->object = nullptr; }

}  // namespace engine
