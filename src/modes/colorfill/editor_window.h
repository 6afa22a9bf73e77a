#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/window/window_extend.h"
#include "modes/colorfill/rules/colorfill_editor.h"
#include "playkit/bottom_bar.h"

namespace gui {
class GButton;
class GObject;
}  // namespace gui

namespace game::colorfill {

class UIColorFillEditor;
class UIColorGridRender;

// The line the panel shows for a text of the editor model: its texts are Chinese, which
// the panel's font cannot draw; other texts pass unchanged.
std::string EditorDisplayText(std::string_view text);

// The ColorFill level editor (COLORFILL_EDIT), a developer tool: class, level and board
// size, loading or starting a level, painting the paths, marking holes, keys, locks,
// number cells and arrows, and saving. Drawing and saving are the editor model's; the
// window reads and shows the inputs, draws the board and writes only into its folder,
// which it also reads first when it loads.
class ColorFillEditorWindow : public WindowExtend {
 public:
  static constexpr float kCellSize = 140.0f;
  static constexpr float kCellGap = -2.0f;
  static constexpr float kMaxBoardWidth = 560.0f, kMaxBoardHeight = 460.0f, kMaxScale = 0.8f;
  static constexpr uint32_t kTipColor = 0x000000, kErrorColor = 0xE0283C;

  ColorFillEditorWindow();

  // The user's data folder / "ColorFillLevels".
  static std::filesystem::path DefaultFolder();
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // The Load button: the four inputs, then the model's load.
  void OnLoadHandle();
  // The Save button: the model's checks and the file in the folder; the label says how it went.
  void OnSaveHandle();

  ColorFillEditorModel& model() { return model_; }
  UIColorFillEditor* view() const { return _frmColorFill; }
  UIColorGridRender* CellView(int index) const;
  // What the save label shows, as the model worded it.
  const SaveTip& saveTip() const { return saveTip_; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitControl();
  void Click(gui::GButton* button, std::function<void()> fn);
  void TouchBegin(gui::GButton* button, std::function<void()> fn);
  void InitList();
  void RenderColorGrid(int index, gui::GObject* obj);
  void SetGridColor(UIColorGridRender* view, int index);
  void SetRotation(UIColorGridRender* view, int index);
  void RefreshShapes();
  void DrawAllGridColor();
  // Takes the typed values into the model; false (the label says why, the inputs show
  // the model's values again) when one is not a whole number.
  bool ReadInputs();
  void ShowInputs();
  void ShowTip(const SaveTip& tip);
  std::optional<LevelData> ReadLevel(int classId, int levelId) const;

  ColorFillEditorModel model_;
  std::filesystem::path folder_;
  UIColorFillEditor* _frmColorFill = nullptr;
  std::map<int, UIColorGridRender*> _dicColorRender;
  std::map<gui::GObject*, int> rowIndex_;  // pooled rows are reused for other cells
  playkit::ButtonLinks clicks_;
  std::vector<std::pair<gui::GButton*, uint64_t>> touches_;
  uint64_t endToken_ = 0;
  SaveTip saveTip_;
  GridBoard shaped_;  // the board with each node's shape, for the orientation rule
};

}  // namespace game::colorfill
