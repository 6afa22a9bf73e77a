#pragma once

struct ImDrawData;

namespace gfx {
class Renderer;
}

namespace platform {

// Draws one finished ImGui frame through our renderer: every command becomes a
// textured, coloured triangle mesh inside its clip rectangle. Texture ids are
// `const gfx::Image*` (the font atlas is one). Coordinates are the renderer's own
// (design units on the screen), so the GUI looks the same in a window and headless.
void RenderImGuiDrawData(const ImDrawData& data, gfx::Renderer& renderer);

}  // namespace platform
