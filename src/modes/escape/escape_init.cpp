// PLACEHOLDER (branch base only): the window helper replaces this file with the kind's registration.
namespace game::escape {
void RegisterEscape() {}
}  // namespace game::escape
