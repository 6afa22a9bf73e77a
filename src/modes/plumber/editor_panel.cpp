/*
 * Runs the level editor's commands on a PlumberEditorModel owned by the caller and leaves a
 * one-line result in tip_. Buttons arrive through Apply and digit keys through PressKey; both pick
 * a palette kind through Select. LoadLevel clears the board and fills it from the files in
 * folder_, and the report and re-save jobs call it for one level after another. The batch job is
 * split instead: StartBatch lists the entries, then each StepBatch call answers at most one level.
 * Steps that replace the whole board also raise boardVersion_, which tells views to rebuild.
 */
#include "modes/plumber/editor_panel.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace game::plumber {

namespace fs = std::filesystem;

const std::vector<EditorControlName>& EditorControls() {
  using C = EditorControl;
  // Built on the first call and kept for the whole run, so callers may hold on to the reference.
  // The names have to match the children of the panel's view exactly.
  static const std::vector<EditorControlName> table{
      {C::LAST_MODE, "btnLastMode"},
      {C::NEXT_MODE, "btnNextMode"},
      {C::LAST_LEVEL, "btnLastLevel"},
      {C::NEXT_LEVEL, "btnNextLevel"},
      {C::LAST_MAP, "btnLastMap"},
      {C::NEXT_MAP, "btnNextMap"},
      {C::START_LAST_COLOR, "btnStartLastColor"},
      {C::START_NEXT_COLOR, "btnStartNextColor"},
      {C::END_LAST_COLOR, "btnEndLastColor"},
      {C::END_NEXT_COLOR, "btnEndNextColor"},
      {C::START_PIPE, "startPipe"},
      {C::END_PIPE, "endPipe"},
      {C::STRAIGHT_PIPE, "straightPipe"},
      {C::KNEED_PIPE, "kneedPipe"},
      {C::TMODE_PIPE, "tModePipe"},
      {C::DOUBLE_STRAIGHT_PIPE, "doubleStraightPipe"},
      {C::DOUBLE_KNEED_PIPE, "doubleKneedPipe"},
      {C::CREATE_MAP, "btnCreateMap"},
      {C::LOAD_MAP, "btnLoadMap"},
      {C::CLEAR, "btnClear"},
      {C::CLEAR_MAP, "btnClearMap"},
      {C::TEST, "btnTest"},
      {C::RANDOM, "btnRandom"},
      {C::RANDOM_SP, "btnRandomSP"},
      {C::SAVE_LEVEL, "btnSaveLevel"},
      {C::INIT_ANSWER, "btnInitAnswer"},
      {C::LOAD_ANSWER, "btnLoadAnswer"},
      {C::LEFT_TRANS_RIGHT, "btnLeftTransRight"},
      {C::UP_TRANS_DOWN, "btnUpTransDown"},
      {C::CREATE_STEP_DATA, "btnCreateStepData"},
      {C::RE_CREATE_ALL, "btnReCreateAll"},
      {C::ANSWER_BATCH, "btnAnswerBatch"},
      {C::MERGE_BATCH, "btnMergeBatch"},
  };
  return table;
}

// The number is how many pipes one tap puts on a cell, so the two double kinds reuse the single
// type with 2: a cross is {STRAIGHT, 2}. Other controls give DEFAULT with 0, which Select ignores.
EditorKind KindOf(EditorControl control) {
  switch (control) {
    case EditorControl::START_PIPE: return {PipeType::START, 1};
    case EditorControl::END_PIPE: return {PipeType::END, 1};
    case EditorControl::STRAIGHT_PIPE: return {PipeType::STRAIGHT, 1};
    case EditorControl::KNEED_PIPE: return {PipeType::KNEED, 1};
    case EditorControl::TMODE_PIPE: return {PipeType::TMODE, 1};
    case EditorControl::DOUBLE_STRAIGHT_PIPE: return {PipeType::STRAIGHT, 2};
    case EditorControl::DOUBLE_KNEED_PIPE: return {PipeType::KNEED, 2};
    default: return {};
  }
}

// Goes through KindOf so that a key and its button cannot choose different kinds. Sources and
// sinks have no key.
EditorKind KindOfKey(int digit) {
  switch (digit) {
    case 1: return KindOf(EditorControl::STRAIGHT_PIPE);
    case 2: return KindOf(EditorControl::KNEED_PIPE);
    case 3: return KindOf(EditorControl::TMODE_PIPE);
    case 4: return KindOf(EditorControl::DOUBLE_STRAIGHT_PIPE);
    case 5: return KindOf(EditorControl::DOUBLE_KNEED_PIPE);
    default: return {};
  }
}

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since it would match at every position and the
// loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

std::optional<std::string> ReadText(const fs::path& file) {
  std::error_code ec;
  // The error_code overload reports a missing or unreachable path as false instead of throwing,
  // and directories are turned away too. An existing but empty file still yields an empty string,
  // not nullopt.
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

// Tries whole-text matches first, then the message with a path count, and last swaps the labels
// inside a pipe description. Text that fits none of these comes back unchanged.
std::string EditorDisplayText(std::string_view text) {
  struct Known {
    const char* source;
    const char* english;
  };
  static const Known kKnown[] = {
      {EditorText::NO_START, "No source on the board"},
      {EditorText::NO_NORMAL_PIPE, "No ordinary pipe on the board"},
      {EditorText::TESTED, "Board tested"},
      {EditorText::SAVED, "Saved"},
      {EditorText::SAVE_FAILED, "Saving failed"},
      {EditorText::NO_LEVEL, "No such level in the folder"},
  };
  for (const Known& k : kKnown)
    if (text == k.source) return k.english;
  std::string s(text);
  // "答案设置不正确，缺少" + n + "条路线"
  const std::string missing = EditorText::MissingPaths(0);
  // The message for 0 serves as a template, cut at its digit into the text before and after the
  // count. A message for 3 missing paths then leaves "3" between head and tail.
  const std::string head = missing.substr(0, missing.find('0'));
  const std::string tail = missing.substr(missing.find('0') + 1);
  // The strict size comparison guarantees at least one character for the count and keeps the
  // length computed below from wrapping around.
  if (s.rfind(head, 0) == 0 && s.size() > head.size() + tail.size() && s.ends_with(tail)) {
    const std::string n = s.substr(head.size(), s.size() - head.size() - tail.size());
    return "Answers incomplete: " + n + " more path(s) needed";
  }
  // "当前水管:" + kind + "颜色:" + colour + "个数:" + n
  ReplaceAll(s, "当前水管:", "Pipe: ");
  ReplaceAll(s, "颜色:", "   colour: ");
  ReplaceAll(s, "个数:", "   per tap: ");
  return s;
}

// ---- PlumberEditorPanel

PlumberEditorPanel::PlumberEditorPanel(PlumberEditorModel& model, uint64_t seed)
    : model_(model), tool_(model), rng_(seed), folder_(DefaultFolder()) {}

fs::path PlumberEditorPanel::DefaultFolder() { return platform::UserDataDir() / "PlumberLevels"; }

void PlumberEditorPanel::SetFolder(std::string_view folder) {
  folder_ = folder.empty() ? DefaultFolder() : fs::path(std::string(folder));
}

// An unmapped key such as 7 arrives here as DEFAULT and leaves both the current choice and the tip
// as they were.
void PlumberEditorPanel::Select(EditorKind kind) {
  if (kind.type == PipeType::DEFAULT) return;
  tip_ = model_.Choose(kind.type, kind.num);
}

void PlumberEditorPanel::PressKey(int digit) { Select(KindOfKey(digit)); }

EditorTap PlumberEditorPanel::TapCell(int index) { return model_.TapCell(index); }

bool PlumberEditorPanel::SubmitLevelText(std::string_view text) { return model_.SetLevelNumText(text); }

PlumberLoadedLevel PlumberEditorPanel::ReadLevel(int mode, int level) const {
  PlumberLoadedLevel out;
  if (auto text = ReadText(folder_ / PlumberSaveTool::LevelFileName(mode, level)))
    out.levelData = PlumberLoadTool::ParseLevelDataFromJson(*text, mode, level);
  // Answers are read only once the level itself has parsed, so a result never holds answers
  // without their level.
  if (!out.levelData) return out;
  if (auto text = ReadText(folder_ / PlumberSaveTool::AnswerFileName(mode, level)))
    out.answerData = PlumberLoadTool::ParseLevelAnswerFromJson(*text, mode, level);
  return out;
}

// The board is emptied before the files are read, so a failed load leaves it cleared, not showing
// the previous level. The version therefore rises on failure as well.
bool PlumberEditorPanel::LoadLevel(int mode, int level) {
  model_.ClearMapInfo();
  model_.ClearAnswer();
  BoardReplaced();
  const PlumberLoadedLevel loaded = ReadLevel(mode, level);
  if (!model_.LoadLevel(loaded)) {
    tip_ = EditorText::NO_LEVEL;
    return false;
  }
  model_.RequestRefresh();
  tip_ = "Loaded " + std::to_string(mode) + "_" + std::to_string(level);
  return true;
}

// The stepping controls leave the tip alone; most other controls replace it with their own result.
void PlumberEditorPanel::Apply(EditorControl control) {
  using C = EditorControl;
  PlumberEditorModel& m = model_;
  switch (control) {
    case C::LAST_MODE: m.StepModeNum(-1); break;
    case C::NEXT_MODE: m.StepModeNum(+1); break;
    case C::LAST_LEVEL: m.StepLevelNum(-1); break;
    case C::NEXT_LEVEL: m.StepLevelNum(+1); break;
    case C::LAST_MAP: m.StepMapLength(-1); break;
    case C::NEXT_MAP: m.StepMapLength(+1); break;
    case C::START_LAST_COLOR: m.DecStartColorIndex(); break;
    case C::START_NEXT_COLOR: m.IncStartColorIndex(); break;
    case C::END_LAST_COLOR: m.DecEndColorIndex(); break;
    case C::END_NEXT_COLOR: m.IncEndColorIndex(); break;
    case C::START_PIPE:
    case C::END_PIPE:
    case C::STRAIGHT_PIPE:
    case C::KNEED_PIPE:
    case C::TMODE_PIPE:
    case C::DOUBLE_STRAIGHT_PIPE:
    case C::DOUBLE_KNEED_PIPE: Select(KindOf(control)); break;
    case C::CREATE_MAP:
      m.CreateMap();
      m.RequestRefresh();
      BoardReplaced();
      tip_ = "Empty " + std::to_string(m.board().mapLength) + " x " + std::to_string(m.board().mapLength) + " board";
      break;
    case C::LOAD_MAP: LoadLevel(m.modeNum, m.levelNum); break;
    case C::CLEAR:
      m.isClearMode = true;
      tip_ = "Clear mode: tap a cell to empty it";
      break;
    case C::CLEAR_MAP:
      m.ClearMapInfo();
      m.ClearAnswer();
      m.RequestRefresh();
      BoardReplaced();
      tip_ = "Board cleared";
      break;
    case C::TEST:
      m.ClearAnswer();
      tip_ = m.TestResult();
      break;
    // Both shuffles draw from rng_, seeded in the constructor, and are followed by the same
    // clearing and test as TEST.
    case C::RANDOM:
    case C::RANDOM_SP:
      if (control == C::RANDOM) tool_.Shuffle(rng_);
      else tool_.ShuffleSP(rng_);
      m.ClearAnswer();
      tip_ = m.TestResult();
      break;
    case C::SAVE_LEVEL: tip_ = m.CreateLevelData(folder_); break;
    // Test and write report separately: the test result goes to tip_, the result of writing the
    // answers to answers_.
    case C::INIT_ANSWER:
      m.ClearAnswer();
      tip_ = m.TestResult();
      answers_ = m.CreateAnswerData(folder_);
      break;
    case C::LOAD_ANSWER:
      if (!m.storedAnswers) {
        tip_ = "No stored answers";
        break;
      }
      tool_.SetAnswer();
      tip_ = "Turned to the stored answers";
      break;
    // Mirroring affects the whole board, so the version rises and views rebuild, whatever the tip
    // says.
    case C::LEFT_TRANS_RIGHT:
      tip_ = tool_.MirrorLeftRight();
      BoardReplaced();
      break;
    case C::UP_TRANS_DOWN:
      tip_ = tool_.MirrorTopBottom();
      BoardReplaced();
      break;
    case C::CREATE_STEP_DATA: CreateStepData(); break;
    case C::RE_CREATE_ALL: ReCreateAll(); break;
    case C::ANSWER_BATCH: StartBatch(); break;
    case C::MERGE_BATCH: break;  // nothing to merge: each level keeps its own two files
  }
}

// Tries 10 modes of 40 levels, 400 loads in a single call, and skips those without a file. The
// board being edited is replaced on the way, so unsaved changes to it are lost.
void PlumberEditorPanel::CreateStepData() {
  const int mode = model_.modeNum, level = model_.levelNum;
  std::string report;
  int lines = 0;
  for (int m = 1; m <= kMaxMode; ++m)
    for (int l = 1; l <= kReportLevels; ++l) {
      if (!LoadLevel(m, l)) continue;
      report += model_.Stats().ReportLine(m, l);
      ++lines;
    }
  const bool written = PlumberEditorTool::CreateAnswerStepData(report, folder_);
  // The loads above go through the shared model, so the selected mode and level are put back
  // before that level is read again from the folder.
  model_.modeNum = mode;
  model_.levelNum = level;
  LoadLevel(mode, level);
  // Has to come after the last LoadLevel, which writes its own tip.
  tip_ = written ? "Step report: " + std::to_string(lines) + " levels in stepData.txt" : EditorText::SAVE_FAILED;
}

// Works like CreateStepData, over at most 390 levels, and writes each loaded level back to the
// same folder. The reload at the end again discards unsaved edits.
void PlumberEditorPanel::ReCreateAll() {
  const int mode = model_.modeNum, level = model_.levelNum;
  int saved = 0, failed = 0;
  for (int m = 1; m <= kMaxMode; ++m)
    for (int l = 1; l <= kResaveLevels; ++l) {
      if (!LoadLevel(m, l)) continue;
      // Any text other than SAVED counts as a failure, and the loop carries on with the next
      // level.
      if (model_.CreateLevelData(folder_) == std::string(EditorText::SAVED)) ++saved;
      else ++failed;
    }
  model_.modeNum = mode;
  model_.levelNum = level;
  LoadLevel(mode, level);
  tip_ = "Re-saved " + std::to_string(saved) + " levels" + (failed ? ", " + std::to_string(failed) + " failed" : "");
}

// Only prepares the queue; the answering happens in StepBatch. Starting again during a batch drops
// the remaining entries and resets both counts.
void PlumberEditorPanel::StartBatch() {
  model_.ClearMapInfo();
  model_.ClearAnswer();
  BoardReplaced();
  batchEntries_.clear();
  batchNext_ = 0;
  batchAnswered_ = batchFailed_ = 0;
  std::error_code ec;
  // A missing folder sets ec and gives an empty range, which ends in the "Nothing to answer" tip.
  for (const auto& entry : fs::directory_iterator(batchFolder(), ec)) batchEntries_.push_back(entry.path());
  // Directory iteration has no specified order, so sorting makes the run repeatable.
  std::sort(batchEntries_.begin(), batchEntries_.end());
  tip_ = batchEntries_.empty() ? "Nothing to answer in " + batchFolder().string()
                               : "Answering " + std::to_string(batchEntries_.size()) + " entries";
}

// Handles one level per call so that the caller can do other work between levels. Call it only
// while batchRunning() holds, because a call with nothing queued still overwrites the tip with the
// batch summary.
void PlumberEditorPanel::StepBatch() {
  // Entries that are no level files are passed over without spending a step.
  while (batchRunning()) {
    // The index moves on before the name is checked, so skipped entries cannot stall the loop and
    // failed ones are not retried.
    const fs::path file = batchEntries_[batchNext_++];
    const auto name = ParseBatchEntryName(file.filename().string());
    if (!name) continue;
    const auto text = ReadText(file);
    model_.ClearMapInfo();
    model_.ClearAnswer();
    model_.modeNum = name->first;
    model_.levelNum = name->second;
    // A file that cannot be read is given NO_LEVEL and so counts as failed.
    const std::string result =
        text ? model_.AnswerLevelRecord(*text, name->first, name->second, folder_) : std::string(EditorText::NO_LEVEL);
    if (result == EditorText::SAVED) {
      ++batchAnswered_;
    } else {
      ++batchFailed_;
      platform::Log::Warning("Plumber editor batch: " + file.filename().string() + ": " + EditorDisplayText(result));
    }
    BoardReplaced();
    break;
  }
  // Checked after the loop, so the summary also appears when the last entries were all skipped.
  // With one level followed by one other file, the first call answers the level and the second
  // only skips and sums up.
  if (!batchRunning())
    tip_ = "Batch: " + std::to_string(batchAnswered_) + " answered, " + std::to_string(batchFailed_) + " failed";
}

}  // namespace game::plumber
