#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/window/window_extend.h"
#include "modes/mazedash/rules/editor_model.h"
#include "playkit/bottom_bar.h"

namespace gui {
class GComponent;
class GGraph;
class GList;
class GObject;
}  // namespace gui

namespace game::mazedash {

class UIMazeDashEditorFrame;
class UIMazeDashEditorMapRender;
class UIMazeDashEditorPlayFrame;
class UIMazeDashEditorPlayerRender;

// The line the panel shows for a text of the editor model: its texts are Chinese, which
// the panel's font cannot draw; other texts pass unchanged.
std::string MazeDashEditorDisplayText(std::string_view text);

// The MazeDash level editor (MAZE_DASH_EDITOR), a developer tool: mode, level, board
// size and players, opening or starting a level, painting the floor, placing items and
// players, linking portals and locks, generating answers and saving. The editing is the
// editor model's; the window reads the inputs, draws the board and reads and writes only
// inside its folder (a level not saved there yet is opened from the pack).
class MazeDashEditorWindow : public WindowExtend {
 public:
  static constexpr float kCellSize = 100.0f, kCellGap = 2.0f;
  static constexpr float kLinkWidth = 4.0f;
  static constexpr uint32_t kTipColor = 0x000000, kErrorColor = 0xE0283C, kLinkColor = 0xE0283C;

  MazeDashEditorWindow();
  // Opened with the folder of the editor's start-up (MazeDashEditorManager::folder()).

  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return model_.folder(); }

  // The buttons.
  void OnConfirm();
  void OnGenerateAnswer();
  void OnGenerateAllAnswer();
  void OnSaveLevel();
  void OnCellClick(int cell);

  MazeDashEditorModel& model() { return model_; }
  UIMazeDashEditorFrame* view() const { return _frmMazeDashEditor; }
  UIMazeDashEditorMapRender* CellView(int cell) const;
  gui::GComponent* ItemView(int cell) const;
  UIMazeDashEditorPlayerRender* PlayerView(int player) const;
  int LinkLineCount() const { return static_cast<int>(_lstRelationLine.size()); }
  // What the tip line shows, as the model worded it.
  const MazeDashEditorTip& lastTip() const { return tip_; }
  // The catalogue's stage count of every MazeDash tier.
  static std::vector<int> CatalogueStageCounts();

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitControl();
  void InitPalettes();
  void RenderPalette(gui::GList* list, int index, gui::GObject* obj);
  void RerenderPalette(gui::GList* list);
  void OnPaletteClick(gui::GList* list, gui::GObject* item);
  void RefreshLevelView();
  void RefreshPalettes();
  void RenderCell(int index, gui::GObject* obj);
  void DrawItems();
  void DrawPlayers();
  void DrawRelations();
  void ClearBoardViews();
  gui::GObject* PlaceOnCell(const std::shared_ptr<gui::GObject>& view, int cell, gui::GObject* below);
  void ShowInputs();
  void ShowState();
  void ShowTip(const MazeDashEditorTip& tip);
  MazeDashLevelRead ReadLevel(int mode, int level) const;

  MazeDashEditorModel model_;
  UIMazeDashEditorFrame* _frmMazeDashEditor = nullptr;
  UIMazeDashEditorPlayFrame* _frmPlay = nullptr;
  std::vector<MazeDashMapState> _arrMapState{MazeDashMapState::CAN_PASS, MazeDashMapState::CANT_PASS};
  std::map<int, UIMazeDashEditorMapRender*> _dicCellRender;
  std::map<int, std::shared_ptr<gui::GComponent>> _lstItemRender;
  std::vector<std::shared_ptr<UIMazeDashEditorPlayerRender>> _lstPlayerRender;
  std::vector<std::shared_ptr<gui::GGraph>> _lstRelationLine;
  playkit::ButtonLinks clicks_;
  std::vector<std::pair<gui::GList*, uint64_t>> listClicks_;
  MazeDashEditorTip tip_;
};

}  // namespace game::mazedash
