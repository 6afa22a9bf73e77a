/*
 * Registers the FillOneLine views in two separate passes: one binds the view classes, the other
 * declares what they expect of the package. Both passes name the same eight classes, so a new view
 * belongs in both lists.
 */
#include "modes/colorfill/views/fillone_binder.h"

#include "modes/colorfill/views/fillone_views.h"

namespace game::colorfill {

using namespace fillone;

void FillOneLineBinder::BindAll() {
  game::detail::BindView<UIFillOneLineFrame>();
  game::detail::BindView<UIFillOneLinePlayFrame>();
  game::detail::BindView<UIFillOneLineGrid>();
  game::detail::BindView<UIFillOneLineBgGrid>();
  game::detail::BindView<UIFillOneLineShapeGrid>();
  game::detail::BindView<UIFillOneLineShapeOntologyGrid>();
  game::detail::BindView<UIFillOneLineShapeShadowGrid>();
  game::detail::BindView<UIBottomAreaFrame>();
}

void FillOneLineBinder::DeclareBindings() {
  // A function-local static is initialised once, even with several threads, so later calls declare
  // nothing again. BindAll has no such guard and repeats its work on each call.
  static const bool declared = [] {
    game::detail::DeclareView<UIFillOneLineFrame>();
    game::detail::DeclareView<UIFillOneLinePlayFrame>();
    game::detail::DeclareView<UIFillOneLineGrid>();
    game::detail::DeclareView<UIFillOneLineBgGrid>();
    game::detail::DeclareView<UIFillOneLineShapeGrid>();
    game::detail::DeclareView<UIFillOneLineShapeOntologyGrid>();
    game::detail::DeclareView<UIFillOneLineShapeShadowGrid>();
    game::detail::DeclareView<UIBottomAreaFrame>();
    // The dock under the controls, whose theme page the bar keeps.
    gui::PackageChecker::Declare(fillone::kPackage, "BottomDock", {game::detail::ThemeController()});
    // The value only gives the static something to hold.
    return true;
  }();
  (void)declared;
}

}  // namespace game::colorfill
