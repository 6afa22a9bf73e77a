#pragma once
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "modes/plumber/rules/plumber_editor.h"

namespace game::plumber {

// Every control of the level editor's panel.
enum class EditorControl {
  LAST_MODE, NEXT_MODE, LAST_LEVEL, NEXT_LEVEL, LAST_MAP, NEXT_MAP,
  START_LAST_COLOR, START_NEXT_COLOR, END_LAST_COLOR, END_NEXT_COLOR,
  START_PIPE, END_PIPE, STRAIGHT_PIPE, KNEED_PIPE, TMODE_PIPE, DOUBLE_STRAIGHT_PIPE, DOUBLE_KNEED_PIPE,
  CREATE_MAP, LOAD_MAP, CLEAR, CLEAR_MAP, TEST, RANDOM, RANDOM_SP, SAVE_LEVEL, INIT_ANSWER, LOAD_ANSWER,
  LEFT_TRANS_RIGHT, UP_TRANS_DOWN, CREATE_STEP_DATA, RE_CREATE_ALL, ANSWER_BATCH, MERGE_BATCH,
};

// A control and the name of the panel child that runs it.
struct EditorControlName {
  EditorControl control;
  const char* name;
};
const std::vector<EditorControlName>& EditorControls();

// The palette kind a control selects, with the pipes placed per tap; DEFAULT for other controls.
struct EditorKind {
  PipeType type = PipeType::DEFAULT;
  int num = 0;
};
EditorKind KindOf(EditorControl control);
// Keys 1 to 5: straight, elbow, T-piece, cross, double elbow.
EditorKind KindOfKey(int digit);

// The English line the panel shows for a text of the editor model (its source texts
// are Chinese, which the panel's font cannot draw); other texts pass unchanged.
std::string EditorDisplayText(std::string_view text);

// The level editor panel's behaviour, apart from its views: the controls, the folder
// its files go to and come from, and the jobs over many levels. The panel reads the
// levels back from its own folder ("{mode}_{level}.json" and its "_answer" file), so
// what it loads is what it saved.
class PlumberEditorPanel {
 public:
  static constexpr int kMaxMode = 10;
  static constexpr int kReportLevels = 40;  // stages per mode in the step report
  static constexpr int kResaveLevels = 39;  // stages per mode re-saved by "re-save all"
  static constexpr const char* kBatchFolder = "temp";

  explicit PlumberEditorPanel(PlumberEditorModel& model, uint64_t seed = 1);

  // The user's data folder / "PlumberLevels".
  static std::filesystem::path DefaultFolder();
  // An empty name means the default folder.
  void SetFolder(std::string_view folder);
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path batchFolder() const { return folder_ / kBatchFolder; }

  void Apply(EditorControl control);
  void PressKey(int digit);
  EditorTap TapCell(int index);
  // The stage typed into the level field; false (nothing changes) when it is no integer.
  bool SubmitLevelText(std::string_view text);

  // The level and answer records saved for mode_level in the folder (either may be absent).
  PlumberLoadedLevel ReadLevel(int mode, int level) const;
  // Clears the board and loads mode_level from the folder; false (the tip says so) without one.
  bool LoadLevel(int mode, int level);

  // The batch answer job: one entry of the batch folder per step, started by ANSWER_BATCH.
  bool batchRunning() const { return batchNext_ < batchEntries_.size(); }
  void StepBatch();
  int batchAnswered() const { return batchAnswered_; }
  int batchFailed() const { return batchFailed_; }

  PlumberEditorModel& model() { return model_; }
  PlumberEditorTool& tool() { return tool_; }
  // The last result of a control, as the model words it (EditorDisplayText shows it).
  const std::string& tip() const { return tip_; }
  // The result of the last answer write.
  const std::string& answers() const { return answers_; }
  EditorStats stats() const { return model_.Stats(); }
  // Grows whenever the board's cells are replaced as a whole, so views know to rebuild.
  int boardVersion() const { return boardVersion_; }

 private:
  void Select(EditorKind kind);
  void CreateStepData();
  void ReCreateAll();
  void StartBatch();
  void BoardReplaced() { ++boardVersion_; }

  PlumberEditorModel& model_;
  PlumberEditorTool tool_;
  std::mt19937_64 rng_;
  std::filesystem::path folder_;
  std::string tip_, answers_;
  int boardVersion_ = 0;
  std::vector<std::filesystem::path> batchEntries_;
  size_t batchNext_ = 0;
  int batchAnswered_ = 0, batchFailed_ = 0;
};

}  // namespace game::plumber
