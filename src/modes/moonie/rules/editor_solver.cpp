/*
 * Copies an editor board into a solver grid with no cell painted, validates it, runs the path
 * search and moves the outcome into the editor's own result type.
 */
#include "modes/moonie/rules/editor_model.h"
#include "modes/moonie/rules/moonie_solver.h"

namespace game::moonie {

MoonieEditorSolver MoonieEditorSolverOfRules() {
  return [](const MoonieEditorBoard& board) {
    MoonieSolverGrid grid;
    grid.width = board.width;
    grid.height = board.height;
    grid.type = board.types;
    grid.painted.assign(board.types.size(), 0);  // the editor paints none
    grid.start = board.start;
    MoonieEditorSolve out;
    out.error = ValidateSolverGrid(grid);
    // A refused grid returns with only its error set, before the search sees it.
    if (!out.error.empty()) return out;
    MoonieSolveResult result = FindPath(grid, MoonieSolveOptions{.shortestRouteStart = 100});
    out.passed = result.solved;
    out.path = std::move(result.path);
    out.unreached = result.unreachable;
    out.error = std::move(result.error);
    return out;
  };
}

}  // namespace game::moonie
