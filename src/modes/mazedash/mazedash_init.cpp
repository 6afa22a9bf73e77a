// PLACEHOLDER (branch base only): the window helper replaces this file with the kind's registration.
namespace game::mazedash {
void RegisterMazeDash() {}
}  // namespace game::mazedash
