#pragma once
// The four markers that make a static member a console command. Their values are read-only;
// a module attaches them when it registers its members (see MemberRegistry::RegisterStatics).
#include <string>
#include <utility>

namespace com::Quillop::InGameConsole {

// What every marker holds: the command's label and its group.
class InGameConsoleBindAttribute {
 public:
  InGameConsoleBindAttribute(std::string label, std::string group)
      : _label(std::move(label)), _group(std::move(group)) {}
  const std::string& Label() const { return _label; }
  const std::string& Group() const { return _group; }

 private:
  std::string _label;
  std::string _group;
};

class InGameConsoleBindMethodAttribute : public InGameConsoleBindAttribute {
 public:
  using InGameConsoleBindAttribute::InGameConsoleBindAttribute;
};

class InGameConsoleBindPropertyAttribute : public InGameConsoleBindAttribute {
 public:
  using InGameConsoleBindAttribute::InGameConsoleBindAttribute;
};

class InGameConsoleBindAutoCallPropertyAttribute : public InGameConsoleBindAttribute {
 public:
  InGameConsoleBindAutoCallPropertyAttribute(std::string label, std::string group, bool updateOnUpdate,
                                             bool updateOnEnable)
      : InGameConsoleBindAttribute(std::move(label), std::move(group)), _updateOnUpdate(updateOnUpdate),
        _updateOnEnable(updateOnEnable) {}
  bool UpdateOnUpdate() const { return _updateOnUpdate; }
  bool UpdateOnEnable() const { return _updateOnEnable; }

 private:
  bool _updateOnUpdate;
  bool _updateOnEnable;
};

class InGameConsoleBindFieldAttribute : public InGameConsoleBindAttribute {
 public:
  using InGameConsoleBindAttribute::InGameConsoleBindAttribute;
};

}  // namespace com::Quillop::InGameConsole
