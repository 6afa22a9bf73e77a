/*
 * Builds, tests and saves Plumber levels. A tap changes a cell of board_, and RequestRefresh then
 * runs the water through the solver, whose tally gathers the answer paths. answerPathList holds
 * what the last trace found, while storedAnswers holds what was loaded or saved and is the base of
 * the step count and of SetAnswer. After the cells change, Adopt must run before the board's lists
 * are read. The tool turns, swaps and shuffles the model's pipes, and the save functions write
 * levels and answers as JSON files.
 */
#include "modes/plumber/rules/plumber_editor.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"

namespace game::plumber {

namespace fs = std::filesystem;

std::string EditorText::MissingPaths(int n) { return "答案设置不正确，缺少" + std::to_string(n) + "条路线"; }

namespace {
// Appends sep + label + value; built by appending, as gcc 12 misreads `"x" + to_string(...)`.
void Field(std::string& s, const char* sep, const char* label, int value) {
  s.append(sep);
  s.append(label);
  s.append(std::to_string(value));
}
// A colour that is not in the map counts as 0.
int CountOf(const std::map<PipeColor, int>& m, PipeColor c) {
  auto it = m.find(c);
  return it == m.end() ? 0 : it->second;
}
}  // namespace

std::string EditorStats::InfoText() const {
  std::string s;
  Field(s, "", "S:", straight);
  Field(s, "\n", "DS:", doubleStraight);
  Field(s, "\n", "K:", kneed);
  Field(s, "\n", "DK:", doubleKneed);
  Field(s, "\n", "T:", tmode);
  Field(s, "\n", "ALL:", all());
  Field(s, "\n", "DIF:", difficulty());
  return s;
}

// One tab-separated row for a level: mode and level as in 1_2, the step count, then the labelled
// counts. The step count is -1 when no answers are stored.
std::string EditorStats::ReportLine(int mode, int level) const {
  std::string s = std::to_string(mode);
  Field(s, "_", "", level);
  Field(s, "\t", "", steps);
  Field(s, "\t", "S:", straight);
  Field(s, "\t", "DS:", doubleStraight);
  Field(s, "\t", "K:", kneed);
  Field(s, "\t", "DK:", doubleKneed);
  Field(s, "\t", "T:", tmode);
  Field(s, "\t", "ALL:", all());
  Field(s, "\t", "DIF:", difficulty());
  Field(s, "\t", "RED_S:", CountOf(start, PipeColor::RED));
  Field(s, "\t", "BLUE_S:", CountOf(start, PipeColor::BLUE));
  Field(s, "\t", "GREEN_S:", CountOf(start, PipeColor::GREEN));
  Field(s, "\t", "RED_E:", CountOf(end, PipeColor::RED));
  Field(s, "\t", "BLUE_E:", CountOf(end, PipeColor::BLUE));
  Field(s, "\t", "GREEN_E:", CountOf(end, PipeColor::GREEN));
  Field(s, "\t", "PURPLE_E:", CountOf(end, PipeColor::PURPLE));
  Field(s, "\t", "YELLOW_E:", CountOf(end, PipeColor::YELLOW));
  Field(s, "\t", "CYAN_E:", CountOf(end, PipeColor::CYAN));
  s.append("\r\n");
  return s;
}

// ---- files ----

bool PlumberSaveTool::IsPlainFileName(std::string_view name) {
  // Separators and dot names would lead out of the folder, a colon can name a drive, and a zero
  // byte would cut the name short when the file is opened.
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

bool PlumberSaveTool::WriteText(const fs::path& folder, std::string_view name, std::string_view text) {
  if (!IsPlainFileName(name)) {
    platform::Log::Error("Plumber editor refuses the file name \"" + std::string(name) + "\": it leaves its folder");
    return false;
  }
  // The error code only keeps this call from throwing. If the folder is missing afterwards, the
  // open below fails and is logged.
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / fs::path(std::string(name));
  // Binary mode keeps line breaks as given, and trunc replaces an older file of the same name.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) {
    platform::Log::Error("Plumber editor could not write " + file.string());
    return false;
  }
  return true;
}

std::string PlumberSaveTool::LevelFileName(int mode, int level) {
  return std::to_string(mode) + "_" + std::to_string(level) + ".json";
}

std::string PlumberSaveTool::AnswerFileName(int mode, int level) {
  return std::to_string(mode) + "_" + std::to_string(level) + "_answer.json";
}

bool PlumberSaveTool::SaveLevelData(const PlumberLevelData& data, const fs::path& folder) {
  return WriteText(folder, LevelFileName(data.mode, data.level), DumpLevelRecord(data));
}

bool PlumberSaveTool::SaveAnswerData(const PlumberAnswerData& data, const fs::path& folder) {
  return WriteText(folder, AnswerFileName(data.mode, data.level), DumpAnswerRecord(data));
}

// ---- helpers ----

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Adds up the fewest taps that bring the cells of the answer paths into place, or gives -1 without
// answers. Sources and sinks are skipped, since they are not turned to solve a level.
int ComputeAnswerStep(const PlumberBoard& board, const std::optional<std::vector<PlumberAnswerPath>>& answers) {
  if (!answers) return -1;
  std::map<int, int> taps;  // cell -> fewest quarter turns
  for (const PlumberAnswerPath& path : *answers)
    for (const PlumberAnswerNodeData& node : path.nodes) {
      const PipeList* cell = board.At(node.position);
      if (!cell || cell->front()->IsTerminal()) continue;
      const PipeModel& first = *cell->front();
      auto diff = [&](const PipeModel& p) {
        // Pipes turn only clockwise, so an answer of 90 with the pipe at 270 gives -180, then 180,
        // which is two taps.
        int d = node.rotation - static_cast<int>(p.rotation);
        if (d < 0) d += 360;
        return d;
      };
      int d = diff(first);
      if (cell->size() == 2) {
        // Two straight pipes form a cross that looks the same after each tap, so they need none.
        // Of two knees either may serve the path, so the nearer one counts.
        d = first.pipeType == PipeType::STRAIGHT ? 0 : std::min(d, diff(*(*cell)[1]));
      } else if (first.pipeType == PipeType::STRAIGHT) {
        // A straight pipe repeats after a half turn, so only the parity of its quarters matters:
        // 270 against an answer of 90 is 3 and 1, both odd, and costs nothing.
        d = (static_cast<int>(first.rotation) / 90) % 2 == (node.rotation / 90) % 2 ? 0 : 90;
      }
      const int t = d / 90;
      // A cell on several paths is counted once, with its smallest number of taps.
      auto it = taps.find(node.position);
      if (it == taps.end() || t < it->second) taps[node.position] = t;
    }
  int sum = 0;
  for (const auto& [cell, t] : taps) sum += t;
  return sum;
}

}  // namespace

// Draws a value from min up to but not including max; equal bits from the engine give equal draws.
float RandomRange(std::mt19937_64& rng, float min, float max) {
  // The shift leaves 53 random bits, as many as a double holds exactly, and the factor is 1 /
  // 2^53.
  const double u = static_cast<double>(rng() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
  float v = static_cast<float>(min + (static_cast<double>(max) - min) * u);
  // Rounding to float can land on max itself, so the value is moved back to the float just below
  // it.
  if (v >= max) v = std::nextafter(max, min);
  return v;
}

// Reads mode and level from a file name: 3_12.json gives 3 and 12. Only the first two parts are
// looked at, so what follows a second underscore does not matter.
std::optional<std::pair<int, int>> ParseBatchEntryName(std::string_view name) {
  constexpr std::string_view ext = ".json";
  if (name.size() <= ext.size() || name.substr(name.size() - ext.size()) != ext) return std::nullopt;
  std::string_view stem = name.substr(0, name.size() - ext.size());
  int parts[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const size_t cut = stem.find('_');
    const std::string_view part = stem.substr(0, cut);
    // The number must fill its whole part, so 1a is refused, as are an empty part and a value too
    // large for int.
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    if (part.empty() || ec != std::errc() || p != part.data() + part.size()) return std::nullopt;
    if (i == 0) {
      // The mode needs an underscore behind it, so 12.json is refused.
      if (cut == std::string_view::npos) return std::nullopt;
      stem = stem.substr(cut + 1);
    }
  }
  return std::make_pair(parts[0], parts[1]);
}

// ---- PlumberEditorModel ----

PlumberEditorModel::PlumberEditorModel() { solver_.SetListener(&tally_); }

// Pipes are shared and may outlive the model, so their plain pointers back to it are cleared.
PlumberEditorModel::~PlumberEditorModel() {
  for (const PipeList& cell : board_.cells)
    for (const PipePtr& p : cell) p->SetRefreshSink(nullptr);
}

PlumberEditorModel& PlumberEditorModel::inst() {
  static PlumberEditorModel model;
  return model;
}

// Run after the cells change: it renews the board's lists and makes this model the sink of every
// pipe, so that a turn of a pipe leads to a new trace.
void PlumberEditorModel::Adopt() {
  board_.Relist();
  for (const PipeList& cell : board_.cells)
    for (const PipePtr& p : cell) p->SetRefreshSink(this);
}

// The old pipes are let go first, at the old size, and only then does the board take the chosen
// length. Answers of the old board would not fit, so both sets are dropped.
void PlumberEditorModel::CreateMap() {
  ClearMapInfo();
  board_.Reset(Clamp(mapLength, 0, maxMapLenth));
  answerPathList.clear();
  storedAnswers.reset();
}

// Holds the rule for a cell: one pipe of any real kind, or two straights or two knees. A refused
// pipe leaves the board unchanged, and the caller has to request the refresh.
bool PlumberEditorModel::AddPipe(const PipePtr& pipe, int index) {
  if (!pipe || !board_.InRange(index) || pipe->pipeType == PipeType::DEFAULT) return false;
  const PipeList& cell = board_.cells[index];
  if (cell.size() >= 2) return false;
  if (cell.size() == 1) {
    const PipeType t = cell.front()->pipeType;
    if (t != pipe->pipeType || (t != PipeType::STRAIGHT && t != PipeType::KNEED)) return false;
  }
  pipe->indexInMap = index;
  board_.cells[index].push_back(pipe);
  Adopt();
  return true;
}

void PlumberEditorModel::RemovePipe(int index) {
  if (!board_.InRange(index)) return;
  // The sink is cleared before the cell lets go, since someone else may still hold the pipe and
  // turn it.
  for (const PipePtr& p : board_.cells[index]) p->SetRefreshSink(nullptr);
  board_.cells[index].clear();
  Adopt();
}

PipePtr PlumberEditorModel::GetNormalPipe(int index) const {
  for (const PipePtr& p : board_.normalPipe)
    if (p->indexInMap == index) return p;
  return nullptr;
}

// The sinks must go before Reset drops the pipes. The solver and the tally are cleared too, so
// neither keeps results of the old board.
void PlumberEditorModel::ClearMapInfo() {
  for (const PipeList& cell : board_.cells)
    for (const PipePtr& p : cell) p->SetRefreshSink(nullptr);
  board_.Reset(board_.mapLength);
  solver_.ClearMap();
  tally_.Clear();
}

// Without level data the model stays as it was. The water is not traced here, so answerPathList
// stays empty until a refresh.
bool PlumberEditorModel::LoadLevel(const PlumberLoadedLevel& loaded) {
  if (!loaded.levelData) return false;
  ClearMapInfo();
  board_ = PlumberBoard::FromLevel(*loaded.levelData);
  Adopt();
  mapLength = board_.mapLength;
  modeNum = loaded.levelData->mode;
  levelNum = loaded.levelData->level;
  answerPathList.clear();
  storedAnswers.reset();
  // Answers that do not pass the check against this level are left out, and steps then becomes -1.
  if (loaded.answerData && PlumberLoadTool::CheckAnswers(*loaded.answerData, *loaded.levelData))
    storedAnswers = loaded.answerData->pathList;
  steps = ComputeAnswerStep(board_, storedAnswers);
  return true;
}

std::string PlumberEditorModel::SelectPipe(PipeType type, int n) {
  selectedPipe = type;
  num = n;
  return std::string("当前水管:") + PipeTypeName(type) + "颜色:" + PipeColorName(static_cast<PipeColor>(Clamp(color, 0, colorNum))) +
         "个数:" + std::to_string(n);
}

// Choosing another kind drops the colour to 0, white, while choosing the same kind again keeps it.
// It compares with the previous choice, so it must run before SelectPipe overwrites that.
void PlumberEditorModel::ClearSelectedPipeColor(PipeType type) {
  if (type != selectedPipe) color = 0;
}

// The lower bound is 1, so stepping cannot make a source or sink white.
void PlumberEditorModel::IncStartColorIndex() { startColorTemp = Clamp(startColorTemp + 1, 1, colorNum); }
void PlumberEditorModel::DecStartColorIndex() { startColorTemp = Clamp(startColorTemp - 1, 1, colorNum); }
void PlumberEditorModel::IncEndColorIndex() { endColorTemp = Clamp(endColorTemp + 1, 1, colorNum); }
void PlumberEditorModel::DecEndColorIndex() { endColorTemp = Clamp(endColorTemp - 1, 1, colorNum); }

// Sources and sinks take their own colour and go in singly, whatever n says. Any choice also
// leaves clear mode, so the next tap on an empty cell places a pipe.
std::string PlumberEditorModel::Choose(PipeType type, int n) {
  isClearMode = false;
  if (type == PipeType::START) {
    UseStartColor();
    return SelectPipe(type, 1);
  }
  if (type == PipeType::END) {
    UseEndColor();
    return SelectPipe(type, 1);
  }
  ClearSelectedPipeColor(type);
  return SelectPipe(type, n);
}

void PlumberEditorModel::StepModeNum(int delta) { modeNum = Clamp(modeNum + delta, 1, 10); }
void PlumberEditorModel::StepLevelNum(int delta) { levelNum = Clamp(levelNum + delta, 1, 999); }
// Only the number for the next CreateMap changes; the board in use keeps its own length.
void PlumberEditorModel::StepMapLength(int delta) { mapLength = Clamp(mapLength + delta, 0, maxMapLenth); }

// The whole text must be a number, so an empty text or 12x is refused and levelNum keeps its
// value.
bool PlumberEditorModel::SetLevelNumText(std::string_view text) {
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return false;
  levelNum = v;
  return true;
}

// A filled cell is cleared or turned, depending on the mode, and an empty one takes the selected
// pipe.
EditorTap PlumberEditorModel::TapCell(int index) {
  if (IsContainsPipe(index)) {
    if (isClearMode) {
      RemovePipe(index);
      // RemovePipe does not trace by itself, while the turn and the placing below request their
      // own refresh.
      RequestRefresh();
      return EditorTap::CLEARED;
    }
    PlumberEditorTool(*this).RotatePipe(index);
    return EditorTap::ROTATED;
  }
  return PlaceSelected(index) ? EditorTap::PLACED : EditorTap::NOTHING;
}

// Only an empty cell is filled, and a pair is allowed only for knees and straights, as AddPipe
// demands.
bool PlumberEditorModel::PlaceSelected(int index) {
  if (selectedPipe == PipeType::DEFAULT || !board_.InRange(index) || IsContainsPipe(index)) return false;
  const auto c = static_cast<PipeColor>(Clamp(color, 0, colorNum));
  auto make = [&](float rot) { return std::make_shared<PipeModel>(selectedPipe, index, rot, c); };
  if (num == 1) {
    AddPipe(make(0), index);
  } else if (num == 2 && (selectedPipe == PipeType::KNEED || selectedPipe == PipeType::STRAIGHT)) {
    AddPipe(make(0), index);
    // The second pipe takes the sides the first leaves free: a knee at 0 opens up and right, at
    // 180 down and left; a straight at 90 crosses the one at 0.
    AddPipe(make(selectedPipe == PipeType::KNEED ? 180.0f : 90.0f), index);
  } else {
    return false;
  }
  RequestRefresh();
  return true;
}

void PlumberEditorModel::Trace() {
  Adopt();
  // The tally listens to the solver, so it must know the board before RefreshMap runs.
  tally_.Bind(board_);
  if (board_.starts.empty()) {
    solver_.ClearMap();
    // With no source the solver does not run, so the water of the last trace is wiped here.
    for (const PipePtr& p : board_.normalPipe) p->ClearColor();
    answerPathList.clear();
    return;
  }
  solver_.BindMap(board_);
  solver_.RefreshMap();
  answerPathList = tally_.answers();
}

// Also called by a pipe when it turns. The order matters: the listeners are told last, so they
// read the new paths and step count.
void PlumberEditorModel::RequestRefresh() {
  Trace();
  steps = ComputeAnswerStep(board_, storedAnswers);
  refreshed_.Send();
}

// Answers with a message instead of tracing when the board lacks a source or an ordinary pipe.
std::string PlumberEditorModel::TestResult() {
  Adopt();
  if (board_.starts.empty()) return EditorText::NO_START;
  if (board_.normalPipe.empty()) return EditorText::NO_NORMAL_PIPE;
  RequestRefresh();
  return EditorText::TESTED;
}

// Saves the rotation each pipe has now. A cell with two pipes gives two records with the same
// index, in cell order.
PlumberLevelData PlumberEditorModel::BuildLevelData() const {
  PlumberLevelData d;
  d.mode = modeNum;
  d.level = levelNum;
  d.mapLength = board_.mapLength;
  for (const PipeList& cell : board_.cells)
    for (const PipePtr& p : cell)
      d.pipeList.push_back({p->indexInMap, static_cast<int32_t>(p->pipeType), static_cast<int32_t>(p->pipeColor),
                            static_cast<int32_t>(p->rotation)});
  return d;
}

// Takes the paths of the last trace, so the board must have been refreshed after its last change.
PlumberAnswerData PlumberEditorModel::BuildAnswerData() const {
  PlumberAnswerData d;
  d.mode = modeNum;
  d.level = levelNum;
  d.pathList = answerPathList;
  return d;
}

std::string PlumberEditorModel::CreateAnswerData(const fs::path& folder) {
  if (board_.starts.empty()) return EditorText::NO_START;
  const int needed = board_.AnswerCount();
  const int collected = static_cast<int>(answerPathList.size());
  // With 3 paths needed and 2 found, the message reports 1 missing and nothing is written.
  if (collected < needed) return EditorText::MissingPaths(needed - collected);
  if (!PlumberSaveTool::SaveAnswerData(BuildAnswerData(), folder)) return EditorText::SAVE_FAILED;
  // Replaced only after a successful save, so a failed one leaves the old answers and their step
  // count in force.
  storedAnswers = answerPathList;
  steps = ComputeAnswerStep(board_, storedAnswers);
  return EditorText::SAVED;
}

std::string PlumberEditorModel::CreateLevelData(const fs::path& folder) {
  if (board_.starts.empty()) return EditorText::NO_START;
  return PlumberSaveTool::SaveLevelData(BuildLevelData(), folder) ? EditorText::SAVED : EditorText::SAVE_FAILED;
}

// Makes the answer file for one level record: it loads the record into this model, replacing the
// board being edited, traces it as its pipes stand and saves the paths. A failure at any stage
// returns that stage's message.
std::string PlumberEditorModel::AnswerLevelRecord(std::string_view record, int mode, int level, const fs::path& folder) {
  PlumberLoadedLevel loaded;
  loaded.levelData = PlumberLoadTool::ParseLevelDataFromJson(record, mode, level);
  if (!LoadLevel(loaded)) return EditorText::NO_LEVEL;
  answerPathList.clear();
  const std::string tested = TestResult();
  if (tested != EditorText::TESTED) return tested;
  return CreateAnswerData(folder);
}

// Counts cells rather than pipes, so two knees in one cell add 1 to doubleKneed and nothing to
// kneed.
EditorStats PlumberEditorModel::Stats() const {
  EditorStats s;
  s.steps = ComputeAnswerStep(board_, storedAnswers);
  for (const PipeList& cell : board_.cells) {
    if (cell.empty()) continue;
    const PipeModel& first = *cell.front();
    const bool two = cell.size() == 2;
    switch (first.pipeType) {
      case PipeType::STRAIGHT: ++(two ? s.doubleStraight : s.straight); break;
      case PipeType::KNEED: ++(two ? s.doubleKneed : s.kneed); break;
      case PipeType::TMODE: ++s.tmode; break;
      case PipeType::START: ++s.start[first.pipeColor]; break;
      case PipeType::END: ++s.end[first.pipeColor]; break;
      case PipeType::DEFAULT: break;
    }
  }
  return s;
}

// ---- PlumberEditorTool ----

PlumberEditorTool& PlumberEditorTool::inst() {
  static PlumberEditorTool tool(PlumberEditorModel::inst());
  return tool;
}

// Turns both pipes of a cell together and makes the new angle their default, so a later reset
// returns to it.
void PlumberEditorTool::RotatePipe(int index) {
  const PipeList* cell = model_.GetPipeModels(index);
  if (!cell || cell->size() > 2) return;
  for (const PipePtr& p : *cell) {
    // With false the pipe asks for no trace of its own; the single refresh at the end sees the
    // whole cell turned.
    p->RotatePipe(PlumberDefine::ROTETION_PER_CLICK, false);
    p->SetDefaultRotation();
  }
  model_.RequestRefresh();
}

// The pipes carry their cell number themselves, so it has to follow the swap. No trace is run
// here; the mirror functions do that once after their last swap.
void PlumberEditorTool::SwapPipeModelIndex(int index1, int index2) {
  PlumberBoard& b = model_.board_;
  if (!b.InRange(index1) || !b.InRange(index2) || index1 == index2) return;
  std::swap(b.cells[index1], b.cells[index2]);
  for (const PipePtr& p : b.cells[index1]) p->indexInMap = index1;
  for (const PipePtr& p : b.cells[index2]) p->indexInMap = index2;
  model_.Adopt();
}

// Turns the ordinary pipes at random and makes the result their default, with one refresh at the
// end. With odd set, each straight pipe changes between upright and level.
void PlumberEditorTool::ShuffleWith(std::mt19937_64& rng, bool odd) {
  model_.Adopt();
  const PipeList pipes = model_.board_.normalPipe;
  for (size_t i = 0; i < pipes.size(); ++i) {
    float turn = 0;
    // The draw is cut to 1 or 2, giving 90 or 270. The other branch cuts to 0 through 3, so a pipe
    // may also stay as it is.
    if (odd) turn = static_cast<int>(RandomRange(rng, 1.0f, 2.9f)) == 1 ? 90.0f : 270.0f;
    else turn = static_cast<float>(static_cast<int>(RandomRange(rng, 0.0f, 3.9f)) * 90);
    PipeModel& p = *pipes[i];
    p.RotatePipe(turn, false);
    p.SetDefaultRotation();
    const bool pairs = p.pipeType == PipeType::STRAIGHT || p.pipeType == PipeType::KNEED;
    // The second pipe of a cell follows the first in the list. It gets the same turn, so the two
    // keep their angle to each other, and is then skipped.
    if (pairs && i + 1 < pipes.size() && pipes[i + 1]->indexInMap == p.indexInMap) {
      pipes[i + 1]->RotatePipe(turn, false);
      pipes[i + 1]->SetDefaultRotation();
      ++i;
    }
  }
  model_.RequestRefresh();
}

void PlumberEditorTool::Shuffle(std::mt19937_64& rng) { ShuffleWith(rng, false); }
void PlumberEditorTool::ShuffleSP(std::mt19937_64& rng) { ShuffleWith(rng, true); }

int PlumberEditorTool::AnswerStep() {
  model_.steps = ComputeAnswerStep(model_.board_, model_.storedAnswers);
  return model_.steps;
}

// Turns the cells along the stored paths to their answers, path by path, so a cell on two paths is
// handled twice. Without stored answers the board stays as it is.
void PlumberEditorTool::SetAnswer() {
  if (!model_.storedAnswers) return;
  for (const PlumberAnswerPath& path : *model_.storedAnswers)
    for (const PlumberAnswerNodeData& node : path.nodes)
      if (const PipeList* cell = model_.GetPipeModels(node.position)) PlumberTool::TurnCellTo(*cell, node);
  model_.RequestRefresh();
}

// Swaps whole cells while the pipes keep their rotation, then traces again. At length 5, columns 0
// and 4 and columns 1 and 3 change places, and column 2 stays.
std::string PlumberEditorTool::MirrorLeftRight() {
  const int L = model_.board_.mapLength;
  for (int r = 0; r < L; ++r)
    for (int c = 0; c < L / 2; ++c) SwapPipeModelIndex(r * L + c, r * L + (L - 1 - c));
  return model_.TestResult();
}

// At length 4, rows 0 and 3 and rows 1 and 2 change places.
std::string PlumberEditorTool::MirrorTopBottom() {
  const int L = model_.board_.mapLength;
  for (int c = 0; c < L; ++c)
    for (int r = 0; r < L / 2; ++r) SwapPipeModelIndex(r * L + c, (L - 1 - r) * L + c);
  return model_.TestResult();
}

// Replaces the whole file, so the text must hold the rows of all levels wanted in it.
bool PlumberEditorTool::CreateAnswerStepData(std::string_view stepData, const fs::path& folder) {
  return PlumberSaveTool::WriteText(folder, "stepData.txt", stepData);
}

}  // namespace game::plumber
