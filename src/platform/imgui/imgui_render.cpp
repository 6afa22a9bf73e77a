/*
 * Converts each ImGui draw list to renderer vertices once, then draws one clipped mesh per command
 * from them. Positions and clip rectangles both have DisplayPos subtracted, so they stay aligned.
 * The two buffers are reused between lists and commands, so their contents last only until the
 * next one.
 */
#include "platform/imgui/imgui_render.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "platform/gfx/renderer.h"

namespace platform {

void RenderImGuiDrawData(const ImDrawData& data, gfx::Renderer& renderer) {
  if (!data.Valid || data.CmdListsCount <= 0) return;
  const ImVec2 origin = data.DisplayPos;
  std::vector<gfx::Vertex> vertices;
  std::vector<int> indices;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    vertices.resize(static_cast<size_t>(list.VtxBuffer.Size));
    for (int i = 0; i < list.VtxBuffer.Size; ++i) {
      const ImDrawVert& v = list.VtxBuffer[i];
      const ImU32 c = v.col;
      vertices[static_cast<size_t>(i)] = {
          {v.pos.x - origin.x, v.pos.y - origin.y},
          {static_cast<float>((c >> IM_COL32_R_SHIFT) & 0xFF) / 255.0f,
           static_cast<float>((c >> IM_COL32_G_SHIFT) & 0xFF) / 255.0f,
           static_cast<float>((c >> IM_COL32_B_SHIFT) & 0xFF) / 255.0f,
           static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f},
          {v.uv.x, v.uv.y}};
    }
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // No render state of ours to reset; other callbacks are the caller's business.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      if (cmd.ElemCount == 0) continue;
      // Left and top are cut at 0, while right and bottom are kept as given. A clip of (-10, 5) to
      // (50, 40) with origin 0 becomes x 0, y 5, width 50, height 35. A rectangle left empty is
      // skipped.
      const float x0 = std::max(cmd.ClipRect.x - origin.x, 0.0f);
      const float y0 = std::max(cmd.ClipRect.y - origin.y, 0.0f);
      const float x1 = cmd.ClipRect.z - origin.x, y1 = cmd.ClipRect.w - origin.y;
      if (x1 <= x0 || y1 <= y0) continue;
      const size_t first = cmd.IdxOffset;
      const size_t count = std::min<size_t>(cmd.ElemCount, static_cast<size_t>(list.IdxBuffer.Size) - first);
      indices.resize(count);
      // Indices count from the command's own vertex offset, but the whole list is passed to
      // DrawMesh, so the offset is added: index 10 with offset 65536 becomes 65546.
      for (size_t i = 0; i < count; ++i)
        indices[i] = static_cast<int>(list.IdxBuffer[static_cast<int>(first + i)]) + static_cast<int>(cmd.VtxOffset);
      renderer.PushClip({x0, y0, x1 - x0, y1 - y0});
      renderer.DrawMesh(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), Matrix2D::Identity(),
                        static_cast<const gfx::Image*>(cmd.TextureId));
      renderer.PopClip();
    }
  }
}

}  // namespace platform
