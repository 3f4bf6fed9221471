#pragma once
// The social platform's place in the SDK: nothing is initialised and nothing refers to it.

namespace com::quillop::sdk {

class QuillopFacebook {
 public:
  static void InitializeApp() {}
};

}  // namespace com::quillop::sdk
