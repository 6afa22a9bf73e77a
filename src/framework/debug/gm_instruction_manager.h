#pragma once
#include <string>

namespace game {

// The handler side of the console's instruction field. No instruction is defined
// yet, so every handler declines.
class GMInstructionManagerBase {
 public:
  virtual ~GMInstructionManagerBase() = default;
  virtual bool GMInstructionHandle(const std::string& gmInstruction);
};

class GMInstructionManager : public GMInstructionManagerBase {
 public:
  static GMInstructionManager inst;
  bool GMInstructionHandle(const std::string& gmInstruction) override;
};

}  // namespace game
