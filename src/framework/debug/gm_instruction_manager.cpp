#include "framework/debug/gm_instruction_manager.h"

namespace game {

GMInstructionManager GMInstructionManager::inst;

bool GMInstructionManagerBase::GMInstructionHandle(const std::string& /*gmInstruction*/) { return false; }

bool GMInstructionManager::GMInstructionHandle(const std::string& /*gmInstruction*/) { return false; }

}  // namespace game
