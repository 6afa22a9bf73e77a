#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/window/window_extend.h"
#include "modes/tangram/rules/tangram_level.h"
#include "playkit/bottom_bar.h"

namespace game::tangram {

class TangramModel;
class UITangramEditorFrame;

// The editor's own texts; the panel shows them through TangramEditorDisplayText.
struct TangramEditorText {
  static constexpr const char* SAVED = "关卡{0}_{1}保存成功！";        // mode, level
  static constexpr const char* SAVE_EMPTY = "保存失败！关卡数据为空！";
};

// The line the panel shows for a text of the editor: its texts are Chinese, which the
// panel's font cannot draw; other texts pass unchanged.
std::string TangramEditorDisplayText(std::string_view text);

// A whole number, nothing else (blanks around it allowed).
std::optional<int> ParseTangramEditorInt(std::string_view text);

// Where the level being edited came from.
enum class TangramEditorSource { NONE = 0, FOLDER, PACK, NEW };

struct TangramEditorTip {
  bool ok = true;
  std::string text;
};

// The Tangram level editor (TANGRAM_EDITOR), a developer tool: a typed tier and stage
// open that level (from the editor's folder, else from the pack) or start an empty one of
// the typed size, and the save button writes it into the folder. The level lives in
// TangramModel's levelData; the pieces and the container are made outside the editor,
// which draws no level, and the random-piece button makes nothing.
class TangramEditorWindow : public WindowExtend {
 public:
  static constexpr uint32_t kTipColor = 0x000000, kErrorColor = 0xE0283C;
  // Tiers and stages the editor opens: file names stay plain numbers.
  static constexpr int kMaxNumber = 999;

  TangramEditorWindow();
  // Opened with the folder of the editor's start-up (TangramEditorManager::folder()).

  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }
  // The folder's file of a level: folder / "bundle/Tangram/" + mode "_" level ".json".
  std::filesystem::path LevelFile(int mode, int level) const;

  // The buttons.
  void OnConfirmClick();
  void OnSaveLevelDataClick();
  void OnRandomShapeClick();
  // Hands the typed piece count to the generator, which makes nothing; false when the
  // count is not a whole number or no level is open.
  bool RandomHandle();

  UITangramEditorFrame* view() const { return _frmTangramEditor; }
  TangramEditorSource source() const { return source_; }
  // What the tip strip shows.
  const TangramEditorTip& lastTip() const { return tip_; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitControl();
  void ShowInputs();
  void ShowState(std::string_view text);
  void ShowTip(TangramEditorTip tip);
  // The level of the folder, else of the pack; nothing when neither has it. False (the
  // tip says why) when a file is there and cannot be opened.
  bool ReadLevel(int mode, int level, std::optional<TangramLevelData>& out);

  TangramModel* _modelTangram = nullptr;
  UITangramEditorFrame* _frmTangramEditor = nullptr;
  std::filesystem::path folder_;
  TangramEditorSource source_ = TangramEditorSource::NONE;
  playkit::ButtonLinks clicks_;
  TangramEditorTip tip_;
};

}  // namespace game::tangram
