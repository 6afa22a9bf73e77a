// PLACEHOLDER (branch base only): the window helper replaces this file with the kind's registration.
namespace game::foldingblocks {
void RegisterFoldingBlocks() {}
}  // namespace game::foldingblocks
