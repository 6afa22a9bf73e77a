#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modes/plumber/rules/pipe_model.h"
#include "modes/plumber/rules/plumber_level.h"
#include "modes/plumber/rules/plumber_model.h"
#include "modes/plumber/rules/plumber_solver.h"

namespace game::plumber {

// Texts the editor shows.
struct EditorText {
  static constexpr const char* NO_START = "未设置任何起点";
  static constexpr const char* NO_NORMAL_PIPE = "未添加任何普通水管";
  static constexpr const char* TESTED = "地图信息已提交缓存";
  static constexpr const char* SAVED = "保存成功";
  static constexpr const char* SAVE_FAILED = "保存失败";
  static constexpr const char* NO_LEVEL = "没查到该关地图";
  // "答案设置不正确，缺少" + n + "条路线"
  static std::string MissingPaths(int n);
};

// Cells counted by their first pipe, and the difficulty figure built from them.
struct EditorStats {
  int steps = -1;
  int straight = 0, doubleStraight = 0, kneed = 0, doubleKneed = 0, tmode = 0;
  std::map<PipeColor, int> start, end;
  int all() const { return straight + doubleStraight + kneed + doubleKneed + tmode; }
  int difficulty() const { return steps + kneed + 2 * (doubleKneed + tmode); }
  // "S:..\nDS:..\nK:..\nDK:..\nT:..\nALL:..\nDIF:.."
  std::string InfoText() const;
  // One line of the step report, tab-separated, ending in CR LF.
  std::string ReportLine(int mode, int level) const;
};

// What a tap on an editor cell did.
enum class EditorTap { NOTHING, CLEARED, ROTATED, PLACED };

// Writes the editor's files, only ever into the folder it is given.
class PlumberSaveTool {
 public:
  // A plain file name: not empty, no separator, not "." or "..", no NUL.
  static bool IsPlainFileName(std::string_view name);
  // Writes `text` to folder/name (creating the folder), replacing the file.
  static bool WriteText(const std::filesystem::path& folder, std::string_view name, std::string_view text);
  static std::string LevelFileName(int mode, int level);   // "{mode}_{level}.json"
  static std::string AnswerFileName(int mode, int level);  // "{mode}_{level}_answer.json"
  static bool SaveLevelData(const PlumberLevelData& data, const std::filesystem::path& folder);
  static bool SaveAnswerData(const PlumberAnswerData& data, const std::filesystem::path& folder);
};

// The board being built in the level editor. Sinks count as the game counts them
// (a blend sink twice), so the answers it asks for are the answers the game needs.
class PlumberEditorModel : public RefreshSink {
 public:
  static constexpr int colorNum = 6;
  static constexpr int maxMapLenth = PlumberDefine::MAX_MAP_LENGTH;

  PlumberEditorModel();
  ~PlumberEditorModel() override;
  PlumberEditorModel(const PlumberEditorModel&) = delete;
  PlumberEditorModel& operator=(const PlumberEditorModel&) = delete;
  static PlumberEditorModel& inst();

  // -- the board --
  void CreateMap();  // an empty board of mapLength × mapLength
  // False when the cell is off the board or the pipe would break the cell rules.
  bool AddPipe(const PipePtr& pipe, int index);
  void RemovePipe(int index);
  const PipeList* GetPipeModels(int index) const { return board_.At(index); }
  bool IsContainsPipe(int index) const { return board_.At(index) != nullptr; }
  PipePtr GetNormalPipe(int index) const;
  void ClearMapInfo();
  // Loads a level (and its stored answers) to edit; false, with nothing changed, without a level.
  bool LoadLevel(const PlumberLoadedLevel& loaded);
  const PlumberBoard& board() const { return board_; }
  int32_t endNum() const { return board_.endNum; }

  // -- the palette --
  std::string SelectPipe(PipeType type, int num);
  void ClearSelectedPipeColor(PipeType type);
  void IncStartColorIndex();
  void DecStartColorIndex();
  void IncEndColorIndex();
  void DecEndColorIndex();
  void UseStartColor() { color = startColorTemp; }
  void UseEndColor() { color = endColorTemp; }
  // A palette choice as the panel makes it: the colour rule of its kind, then the selection;
  // clear mode ends.
  std::string Choose(PipeType type, int num);

  // -- steppers --
  void StepModeNum(int delta);     // within 1..10
  void StepLevelNum(int delta);    // within 1..999
  bool SetLevelNumText(std::string_view text);  // any integer is taken
  void StepMapLength(int delta);   // within 0..maxMapLenth

  // -- cells --
  EditorTap TapCell(int index);
  // Places the selected kind on an empty cell: a cross is two straights at 0 and 90,
  // a double elbow two elbows at 0 and 180.
  bool PlaceSelected(int index);

  // -- testing and saving --
  std::string TestResult();
  void ClearAnswer() { answerPathList.clear(); }
  // The verdict the game would give the board as it stands (after the last trace).
  bool solvedByLastTrace() const { return tally_.solved(); }
  PlumberLevelData BuildLevelData() const;
  PlumberAnswerData BuildAnswerData() const;
  std::string CreateAnswerData(const std::filesystem::path& folder);
  std::string CreateLevelData(const std::filesystem::path& folder);
  // Loads a bare level record, tests it and writes its answers; writes nothing for
  // a record that does not load.
  std::string AnswerLevelRecord(std::string_view levelRecord, int mode, int level, const std::filesystem::path& folder);

  EditorStats Stats() const;
  void RequestRefresh() override;

  std::vector<PlumberAnswerPath> answerPathList;                   // collected by the last trace
  std::optional<std::vector<PlumberAnswerPath>> storedAnswers;     // of the loaded (or saved) level
  int32_t mapLength = 0;
  int32_t modeNum = 1;
  int32_t levelNum = 1;
  bool isClearMode = false;
  PipeType selectedPipe = PipeType::DEFAULT;
  int32_t num = 0;
  int32_t color = 0;
  int32_t startColorTemp = 1;
  int32_t endColorTemp = 1;
  int32_t steps = 0;

  // After every refresh (the panel's statistics).
  Signal<>& refreshed() { return refreshed_; }

 private:
  friend class PlumberEditorTool;
  void Trace();
  void Adopt();

  PlumberBoard board_;
  PlumberSolver solver_;
  TraceTally tally_;
  Signal<> refreshed_;
};

// Parses a batch entry name "{mode}_{stage}[...].json".
std::optional<std::pair<int, int>> ParseBatchEntryName(std::string_view fileName);

// A uniform float in [min, max) from a seeded engine, the same on every platform.
float RandomRange(std::mt19937_64& rng, float min, float max);

class PlumberEditorTool {
 public:
  explicit PlumberEditorTool(PlumberEditorModel& model) : model_(model) {}
  static PlumberEditorTool& inst();

  // Turns a cell a quarter and makes that its start rotation.
  void RotatePipe(int index);
  void SwapPipeModelIndex(int index1, int index2);
  // Random quarter turns of every ordinary pipe (the two pipes of a cell together).
  void Shuffle(std::mt19937_64& rng);
  // The same, with an odd number of quarter turns for every pipe.
  void ShuffleSP(std::mt19937_64& rng);
  // The fewest taps from the board to the stored answers; -1 without them.
  int AnswerStep();
  // Turns the board to the stored answers.
  void SetAnswer();
  // Mirror the cells (pipes keep their rotations), then test.
  std::string MirrorLeftRight();
  std::string MirrorTopBottom();
  static bool CreateAnswerStepData(std::string_view stepData, const std::filesystem::path& folder);

 private:
  void ShuffleWith(std::mt19937_64& rng, bool odd);
  PlumberEditorModel& model_;
};

}  // namespace game::plumber
