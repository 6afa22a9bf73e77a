#include "framework/scene/screen_adapt.h"

#include <cmath>

#include "platform/core/application.h"
#include "platform/gui/groot.h"

namespace game {

int UnitCvtUtil::Pix2DP(float pix) {
  return static_cast<int>(static_cast<float>(ScreenAdaptUtil::StandDpi) * pix / platform::Screen::dpi());
}

SizeInt UnitCvtUtil::Size2DP(platform::Vec2 sizeInPix) {
  float k = static_cast<float>(ScreenAdaptUtil::StandDpi) / platform::Screen::dpi();
  return {static_cast<int>(k * sizeInPix.x + 0.5f), static_cast<int>(k * sizeInPix.y + 0.5f)};
}

platform::Vec2 UnitCvtUtil::UiSize2ActualPix(platform::Vec2 uiSize) {
  return uiSize * gui::GRoot::inst().contentScaleFactor();
}

void ScreenAdaptUtil::LayOutRoot() {
  // The host fits the design canvas into the window, so the canvas is the screen the
  // stage is laid out on.
  gui::GRoot& root = gui::GRoot::inst();
  float scale = root.contentScaleFactor();
  root.SetSize(std::ceil((static_cast<float>(platform::kDesignWidth) - static_cast<float>(cutoutSize_)) / scale),
               std::ceil(static_cast<float>(platform::kDesignHeight) / scale));
  root.SetXY(static_cast<float>(cutoutSize_), root.y());
  root.SetScale(scale, scale);
}

void ScreenAdaptUtil::AdaptCutoutScreen(int size) {
  static gui::EventListener::Token token = 0;
  cutoutSize_ = size;
  gui::GRoot& root = gui::GRoot::inst();
  if (token) root.onStageResized.Remove(token);
  token = root.onStageResized.Add([] { LayOutRoot(); });
  LayOutRoot();
}

bool ScreenAdaptUtil::AdaptWidthAspect() {
  int h = platform::Screen::height();
  // The host letterboxes the design canvas itself; there is no content scaler to
  // switch, so the choice is kept for whoever lays the stage out.
  if (h > 0 && platform::Screen::width() / h > 1) matchWidth_ = true;
  return matchWidth_;
}

}  // namespace game
