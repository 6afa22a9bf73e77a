#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/gtextfield.h"
#include "platform/gui/timers.h"

namespace platform {
class InputState;
}

namespace gui {

// An editable text field. A tap focuses it (InputRouter::SetFocus) and puts the
// caret under the finger; while focused it reads the frame's keyboard from the
// running application's InputState: committed UTF-8 text, Backspace, Delete,
// Left, Right and Return (onSubmit in a single-line field, a line break
// otherwise). Focus goes when another object is tapped or the field leaves the
// stage. UIConfig::textInputActive hears when the keyboard is wanted.
//
// Lengths and caret positions count characters (code points). Typed text is cut to
// maxLength and filtered by the restriction; text set from code is taken as is
// (and fires no onChanged). Markup is never parsed.
class GTextInput : public GTextField {
 public:
  GTextInput();
  ~GTextInput() override;

  // Moves the caret to the end.
  void SetText(std::string_view t) override;

  // Shown (in promptColor) while the text is empty.
  const std::string& promptText() const { return prompt_; }
  void SetPromptText(std::string_view p);
  Color promptColor() const { return promptColor_; }
  void SetPromptColor(Color c);
  // 0: no limit.
  int maxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  // Each character is shown as maskChar.
  bool password() const { return password_; }
  void SetPassword(bool p);
  const std::string& maskChar() const { return mask_; }
  void SetMaskChar(std::string_view oneCharacter);
  // The characters typing may add: single characters and ranges ("0-9a-fA-F"); a
  // leading '^' allows all but those; '\' escapes '-', '^' and '\'. Empty: any.
  const std::string& restrictPattern() const { return restrictText_; }
  void SetRestrict(std::string_view pattern);
  // False: taps do not focus it and the keyboard does not change it.
  bool editable() const { return editable_; }
  void SetEditable(bool e);

  bool focused() const;
  void RequestFocus();
  // Whether the caret is drawn now (focused, in the lit half of its blink).
  bool caretVisible() const { return editing_ && caretOn_; }
  int caretPosition() const;
  void SetCaretPosition(int chars);

  // Editing as the keyboard does it (restriction, length and line rules apply);
  // each fires onChanged when the text changed.
  void InsertText(std::string_view utf8);
  void DeleteBackward();
  void DeleteForward();
  void MoveCaret(int chars);
  // Return: onSubmit in a single-line field, a line break otherwise.
  void PressReturn();
  // Applies one frame of keyboard input: the text, then the editing keys pressed.
  void ProcessInput(const platform::InputState& input);

  EventListener onChanged;
  EventListener onSubmit;
  // Focus: GObject::onFocusIn / onFocusOut.

  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;
  // The <input> element of packages.
  static std::shared_ptr<GObject> FromPackage(const pugi::xml_node& xml, BuildContext& ctx);

  static constexpr float kCaretWidth = 2;
  static constexpr float kBlinkInterval = 0.5f;

 protected:
  void BuildLayout() override;
  void Draw(gfx::Renderer& r, const RenderState& state) override;
  bool BoundedByRect() const override { return true; }
  void HandleTouchBegin(EventContext& ctx) override;
  void HandleStageChanged(bool onStage) override;
  void HandleDispose() override;

 private:
  struct CaretBox {
    float x = 0, y = 0, h = 0;
  };
  // What is laid out: the prompt, the mask, or the text.
  std::string DisplayText() const;
  bool showingPrompt() const { return text_.empty() && !prompt_.empty(); }
  size_t DisplayOffset(size_t textByte) const;
  size_t TextByte(size_t displayOffset) const;
  CaretBox CaretAt(size_t textByte);
  size_t ByteAtPoint(Vec2 local);
  bool Allowed(uint32_t cp) const;
  void Changed();
  void BeginEditing();
  void EndEditing();
  void RestartBlink();

  std::string prompt_;
  Color promptColor_ = Color::Rgb(0x999999);
  int maxLength_ = 0;
  bool password_ = false;
  std::string mask_ = "*";
  std::string restrictText_;
  std::vector<std::pair<uint32_t, uint32_t>> allowed_;  // inclusive ranges
  bool restrictInverted_ = false;
  bool editable_ = true;

  size_t caret_ = 0;  // byte offset into text_, on a character boundary
  float scrollX_ = 0;  // single line: how far the text is shifted left to show the caret
  bool editing_ = false;
  bool caretOn_ = false;
  Timers::Token blinkTimer_ = 0, keyTimer_ = 0;
  EventListener::Token focusInToken_ = 0, focusOutToken_ = 0;
};

}  // namespace gui
