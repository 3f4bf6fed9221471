#pragma once
// Every SDK registration of the app in its listed order: the foundation's first, then each
// service. Within a start-up stage the registrations run in this order, so a service hears
// the bus after the foundation's own listeners.
#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

struct SdkServicesBootstrap {
  static void Register(engine::Bootstrap& bootstrap);
  // Forgets the process-wide state of the foundation, every service and the stand-ins.
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
