#pragma once
#include <vector>

#include "platform/gfx/renderer.h"

// Triangle builders shared by the backends.
namespace gfx::detail {

// Appends the triangles of a wide line to `vertices`/`indices` (indices relative to
// the first appended vertex are offset by the current vertex count). Repeated points
// are skipped; joins are mitred, or bevelled where the miter would exceed twice the
// half-width, so corners never leave a gap.
void BuildPolyline(const Vec2* points, int count, float width, Color start, Color end, bool closed,
                   std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace gfx::detail
