#pragma once
// The four markers that make a static member a console command. Their values are read-only;
// a module attaches them when it registers its members (see MemberRegistry::RegisterStatics).
#include <string>
#include <utility>

namespace com::Quillop::InGameConsole {

class InGameConsoleBindMethodAttribute {
 public:
  InGameConsoleBindMethodAttribute(std::string label, std::string group)
      : _label(std::move(label)), _group(std::move(group)) {}
  const std::string& Label() const { return _label; }
  const std::string& Group() const { return _group; }

 private:
  std::string _label;
  std::string _group;
};

class InGameConsoleBindPropertyAttribute {
 public:
  InGameConsoleBindPropertyAttribute(std::string label, std::string group)
      : _label(std::move(label)), _group(std::move(group)) {}
  const std::string& Label() const { return _label; }
  const std::string& Group() const { return _group; }

 private:
  std::string _label;
  std::string _group;
};

class InGameConsoleBindAutoCallPropertyAttribute {
 public:
  InGameConsoleBindAutoCallPropertyAttribute(std::string label, std::string group, bool updateOnUpdate,
                                             bool updateOnEnable)
      : _label(std::move(label)), _group(std::move(group)), _updateOnUpdate(updateOnUpdate),
        _updateOnEnable(updateOnEnable) {}
  const std::string& Label() const { return _label; }
  const std::string& Group() const { return _group; }
  bool UpdateOnUpdate() const { return _updateOnUpdate; }
  bool UpdateOnEnable() const { return _updateOnEnable; }

 private:
  std::string _label;
  std::string _group;
  bool _updateOnUpdate;
  bool _updateOnEnable;
};

class InGameConsoleBindFieldAttribute {
 public:
  InGameConsoleBindFieldAttribute(std::string label, std::string group)
      : _label(std::move(label)), _group(std::move(group)) {}
  const std::string& Label() const { return _label; }
  const std::string& Group() const { return _group; }

 private:
  std::string _label;
  std::string _group;
};

}  // namespace com::Quillop::InGameConsole
