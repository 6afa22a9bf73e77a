// PLACEHOLDER (branch base only): the UI helper replaces this file with the kind's registration.
namespace game::colorfill {
void RegisterColorFill() {}
}  // namespace game::colorfill
