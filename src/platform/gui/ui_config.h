#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace audio {
class AudioClip;
}

namespace gui {

// Replaces a designed text while a package builds a component. `key` names the
// text: "<Item>/<child>/<child>" for an object's main text, with "#<property>"
// appended for the others ("Main/btnOk#selectedTitle"). Returns the text to use.
using StringSource =
    std::function<std::string(std::string_view package, std::string_view key, std::string_view designed)>;

// Process-wide toolkit settings. The game sets them once at start-up.
struct UIConfig {
  // Button click sounds: the global switch, its volume (0..1) and the default clip
  // (a button may name its own clip, or none).
  static inline bool buttonSoundEnabled = true;
  static inline float buttonSoundVolumeScale = 1.0f;
  static inline std::shared_ptr<audio::AudioClip> buttonSound;

  static inline float defaultFontSize = 24;
  static inline platform::Color defaultTextColor = platform::Color::Rgb(0x333333);
  static inline platform::Color modalLayerColor{0, 0, 0, 0.4f};
  static inline bool bringWindowToFrontOnClick = true;
  // Right-to-left base text direction (mirrors default alignment of texts).
  static inline bool rightToLeft = false;

  // A touch that ends within this many pixels of where it began still clicks the
  // object it began on, even when the end point is off it.
  static inline float clickTolerance = 12;
  // How far a pointer travels before a draggable object starts to follow it.
  static inline float touchDragSensitivity = 10;

  static inline StringSource stringSource;

  // The component shown inside GRoot::ShowModalWait's cover ("ui://Pkg/Item"; empty: none).
  static inline std::string modalWaitingURL;
  // Called with true when a text input takes the keyboard focus and false when it
  // loses it; the host starts and stops the platform's text input here.
  static inline std::function<void(bool)> textInputActive;
};

}  // namespace gui
