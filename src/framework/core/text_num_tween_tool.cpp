/*
 * Counts a number on a text field, with the steps driven by a TimeManager timer. SetNumberTween
 * stores the range and starts the timer, OnTick writes the intermediate values and finally the end
 * value, and StopTime is the common way out: it removes the timer and forgets the field.
 */
#include "framework/core/text_num_tween_tool.h"

#include <string>

#include "platform/gui/gobject.h"

namespace game {

void TextNumTweenTool::SetNumberTween(gui::GObject* textField, int startNum, int endNum, float second,
                                      int frequency) {
  if (!textField) return;
  StopTime();
  if (frequency < 1) {
    textField->SetText(std::to_string(endNum));
    return;
  }
  textField_ = textField;
  startNum_ = startNum;
  endNum_ = endNum;
  frequency_ = frequency;
  currUpdateTime_ = 1;
  textField->SetText(std::to_string(startNum));
  timer_ = TimeManager::Add(second / static_cast<float>(frequency), this, &TextNumTweenTool::OnTick, true);
}

void TextNumTweenTool::StopTime() {
  if (timer_ != 0) TimeManager::Remove(timer_);
  timer_ = 0;
  textField_ = nullptr;
}

void TextNumTweenTool::OnTick() {
  gui::GObject* field = textField_.get();
  if (!field) {  // disposed while counting
    StopTime();
    return;
  }
  if (currUpdateTime_ >= frequency_) {
    int end = endNum_;
    StopTime();
    field->SetText(std::to_string(end));
    return;
  }
  // The cast drops the fraction: 0 to 10 in 4 steps shows 2, 5 and 7, and the branch above then
  // writes exactly 10.
  float value = static_cast<float>(endNum_ - startNum_) / static_cast<float>(frequency_) *
                    static_cast<float>(currUpdateTime_) +
                static_cast<float>(startNum_);
  field->SetText(std::to_string(static_cast<int>(value)));
  ++currUpdateTime_;
}

}  // namespace game
