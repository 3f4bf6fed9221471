/*
 * Runs the stored action through engine::Guarded on each enable, or nothing if none is set.
 */
#include "tools/console/viewelements/utils/OnEnableCallback.h"

#include "platform/engine/Guard.h"

namespace com::Quillop::InGameConsole::ViewElements::Utils {

void OnEnableCallback::OnEnable() {
  if (_onEnable) engine::Guarded(_onEnable);
}

}  // namespace com::Quillop::InGameConsole::ViewElements::Utils
