// PLACEHOLDER (branch base only): the window helper replaces this file with the kind's registration.
namespace game::moonie {
void RegisterMoonie() {}
}  // namespace game::moonie
