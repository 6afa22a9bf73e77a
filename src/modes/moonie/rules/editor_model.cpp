/*
 * Keeps the map being edited, has a solver try a snapshot of it, and turns a passed run into a
 * saved level. RequestRun copies the cells into board_, RunPending solves that copy, and Save
 * writes it with the path found; run_ enforces this order. Later clicks change cells_ alone, so
 * the saved level is the map as it stood at the request. Loading replaces the map and drops the
 * run, while the batch conversion goes from text to file without touching either.
 */
#include "modes/moonie/rules/editor_model.h"

#include <charconv>

#include "modes/moonie/rules/editor_io.h"

namespace game::moonie {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

MoonieEditorLog Refuse(const char* text, std::string detail = "") { return {text, std::move(detail), false}; }

}  // namespace

MoonieEditorModel::MoonieEditorModel(MoonieEditorSolver solver) : solver_(std::move(solver)) {}

std::optional<int> MoonieEditorModel::ParseNumber(std::string_view text, int lo, int hi) {
  text = Trim(text);
  // Nine characters at most keep the value within int: 999999999 is below 2147483647. Leading
  // zeros count towards the nine.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must use up the whole text: "12a" stops at the 'a' and is refused. A leading '+' is
  // refused too, as from_chars does not take it.
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
  return value;
}

// ---- the map

MoonieEditorLog MoonieEditorModel::CreateMap(std::string_view widthText, std::string_view heightText) {
  if (Trim(widthText).empty() || Trim(heightText).empty()) return {MoonieEditorText::ENTER_SIZE, "", false};
  const std::optional<int> w = ParseNumber(widthText, kMinSide, kMaxSide);
  const std::optional<int> h = ParseNumber(heightText, kMinSide, kMaxSide);
  if (!w || !h) return Refuse(MoonieEditorText::BAD_SIZE);
  CreateMap(*w, *h);
  return {MoonieEditorText::MAP_CREATED, "", true};
}

bool MoonieEditorModel::CreateMap(int width, int height) {
  if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) return false;
  width_ = width;
  height_ = height;
  // The last run was of another map: it is no longer saved.
  run_ = RunState::NONE;
  board_ = {};
  path_.clear();
  // Fills everything as walkable, then walls the frame: 3 x 3 leaves the single cell (1, 1), 16 x
  // 16 leaves 14 x 14 = 196.
  cells_.assign(static_cast<size_t>(width * height), MoonieEditorCell::CAN_WALK);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (IsBorder(x, y)) At(x, y) = MoonieEditorCell::NO_WALK;
  return true;
}

MoonieEditorCell MoonieEditorModel::Cell(int x, int y) const {
  // Off the map counts as wall, and so does every position while there is no map, since both sides
  // are 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return MoonieEditorCell::NO_WALK;
  return cells_[static_cast<size_t>(y * width_ + x)];
}

bool MoonieEditorModel::IsBorder(int x, int y) const { return x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1; }

bool MoonieEditorModel::ClickCell(int x, int y) {
  // The range test must come first: At indexes cells_ unchecked.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || IsBorder(x, y)) return false;
  MoonieEditorCell& cell = At(x, y);
  // In start mode a click toggles red and leaves other red cells alone, so several can exist until
  // a run picks one. In the other mode only a walkable cell becomes a wall; a wall, a dark cell or
  // a red one becomes walkable.
  if (setPlayer_) cell = cell == MoonieEditorCell::PLAYER ? MoonieEditorCell::CAN_WALK : MoonieEditorCell::PLAYER;
  else cell = cell == MoonieEditorCell::CAN_WALK ? MoonieEditorCell::NO_WALK : MoonieEditorCell::CAN_WALK;
  return true;
}

// ---- the solver run

MoonieEditorLog MoonieEditorModel::RequestRun() {
  // The marks of the previous run go first, so those cells are counted as walkable again and the
  // switch below meets none of them.
  for (MoonieEditorCell& cell : cells_)
    if (cell == MoonieEditorCell::HINT_NO_WALK) cell = MoonieEditorCell::CAN_WALK;
  board_ = MoonieEditorBoard{width_, height_, std::vector<int>(cells_.size(), 0), {-1, -1}, 0};
  path_.clear();
  run_ = RunState::NONE;
  // x-major, so with several red cells the last in this order is the start.
  bool start = false;
  // With red cells at (1, 3) and (2, 1) the start is (2, 1), as column 2 is read later. The other
  // red cell stays in the board as an ordinary walkable one.
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y) {
      int& type = board_.types[static_cast<size_t>(y * width_ + x)];
      switch (Cell(x, y)) {
        case MoonieEditorCell::CAN_WALK: type = 2; ++board_.walkable; break;
        case MoonieEditorCell::NO_WALK: type = 1; break;
        case MoonieEditorCell::PLAYER:
          type = 2;
          ++board_.walkable;
          board_.start = {x, y};
          start = true;
          break;
        case MoonieEditorCell::HINT_NO_WALK: break;
      }
    }
  if (!start) return Refuse(MoonieEditorText::NO_START);
  run_ = RunState::PENDING;
  return {MoonieEditorText::SOLVING, "", true};
}

MoonieEditorLog MoonieEditorModel::RunPending() {
  if (run_ != RunState::PENDING) return Refuse(MoonieEditorText::RUN_FIRST);
  // An empty solver gives a default result, which counts as a failed run.
  MoonieEditorSolve solve = solver_ ? solver_(board_) : MoonieEditorSolve{};
  // Kept for a failed run too; LevelOfLastRun looks at run_, not at whether a path is there.
  path_ = std::move(solve.path);
  // A run is good only when its path starts at the start and covers every walkable
  // cell: a solver's claim alone does not make a level.
  bool covers = solve.passed && !path_.empty() && path_.front() == board_.start;
  if (covers) {
    std::vector<bool> seen(board_.types.size(), false);
    int count = 0;
    // The piece may cross a cell again, so only first visits count: with 3 walkable cells, a path
    // A, B, A counts 2 and fails. A step off the board or onto a wall fails at once.
    for (const auto [x, y] : path_) {
      if (x < 0 || y < 0 || x >= board_.width || y >= board_.height || board_.At(x, y) != 2) {
        covers = false;
        break;
      }
      const size_t at = static_cast<size_t>(y * board_.width + x);
      if (!seen[at]) ++count, seen[at] = true;
    }
    covers = covers && count == board_.walkable;
  }
  if (covers) {
    run_ = RunState::PASSED;
    return {MoonieEditorText::PASSABLE, "", true};
  }
  run_ = RunState::FAILED;
  if (solve.unreached) {
    const auto [x, y] = *solve.unreached;
    // Tests the live map, not the snapshot, since a click may have come between request and run: a
    // cell that is now a wall or red keeps its look.
    if (x >= 0 && y >= 0 && x < width_ && y < height_ && Cell(x, y) == MoonieEditorCell::CAN_WALK)
      At(x, y) = MoonieEditorCell::HINT_NO_WALK;
  }
  return Refuse(MoonieEditorText::NOT_PASSABLE, solve.error);
}

// ---- saving

std::optional<MoonieLevelData> MoonieEditorModel::LevelOfLastRun() const {
  if (run_ != RunState::PASSED) return std::nullopt;
  std::vector<int> codes;
  codes.reserve(board_.types.size());
  // Row by row, the order of board_.types. Only the chosen start gets the player code; further red
  // cells are saved as plain walkable ones.
  for (int y = 0; y < board_.height; ++y)
    for (int x = 0; x < board_.width; ++x)
      codes.push_back(MoonieCell{x, y} == board_.start ? static_cast<int>(LatticeType::PLAYER_POS) : board_.At(x, y));
  MoonieLevelData level = MoonieLevelData::FromCells(board_.width, board_.height, codes, path_);
  level.hintType = 1;
  return level;
}

MoonieEditorLog MoonieEditorModel::Save(std::string_view name) {
  if (name.empty()) return Refuse(MoonieEditorText::NO_NAME);
  if (std::string why = MoonieEditorFiles::CheckName(name); !why.empty()) return Refuse(MoonieEditorText::BAD_NAME, why);
  // A pending run has no verdict yet, so it gets the same answer as no run at all.
  if (run_ == RunState::NONE || run_ == RunState::PENDING) return Refuse(MoonieEditorText::RUN_FIRST);
  if (run_ == RunState::FAILED) return Refuse(MoonieEditorText::LAST_RUN_FAILED);
  const std::optional<MoonieLevelData> level = LevelOfLastRun();
  if (!level) return Refuse(MoonieEditorText::RUN_FIRST);
  if (std::string why = MoonieEditorFiles::WriteLevel(folder_, name, level->ToJson()); !why.empty())
    return Refuse(MoonieEditorText::SAVE_FAILED, why);
  return {MoonieEditorText::SAVED, MoonieEditorFiles::LevelFile(folder_, name).string()};
}

// ---- loading

bool MoonieEditorModel::LoadLevelData(const std::vector<int>& levelData, std::string& why) {
  if (levelData.size() < 2) {
    why = "levelData holds no cells";
    return false;
  }
  // The last number is the width, the rest are cells: 10 numbers ending in 3 are 9 cells, so 3
  // rows.
  const int width = levelData.back();
  const size_t count = levelData.size() - 1;
  // The test for a width below 1 must stay first, as it keeps the remainder from dividing by zero.
  if (width < 1 || count % static_cast<size_t>(width) != 0) {
    why = "levelData does not end in a width that divides its cells";
    return false;
  }
  const size_t rows = count / static_cast<size_t>(width);
  // Caps a huge row count before it is narrowed to int; 17 is enough to fail the size test below,
  // and the message still prints the true count.
  const int height = rows > static_cast<size_t>(kMaxSide) ? kMaxSide + 1 : static_cast<int>(rows);
  if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) {
    why = "the board is " + std::to_string(width) + " x " + std::to_string(rows) + ", out of the editor's sizes";
    return false;
  }
  // All codes are checked before CreateMap, so a refused record leaves the current map and its run
  // as they were.
  for (size_t k = 0; k < count; ++k) {
    const int code = levelData[k];
    if (code != 1 && code != 2 && code != 9) {
      why = "cell " + std::to_string(k) + " has the code " + std::to_string(code);
      return false;
    }
  }
  // Sets the size and clears the last run. The wall frame it draws is then overwritten by the
  // record, so a border cell can become walkable or red here, which no click can do.
  CreateMap(width, height);
  for (size_t k = 0; k < count; ++k) {
    // With width 3, cell 7 is x = 7 % 3 = 1, y = 7 / 3 = 2.
    const int x = static_cast<int>(k % static_cast<size_t>(width)), y = static_cast<int>(k / static_cast<size_t>(width));
    const int code = levelData[k];
    At(x, y) = code == 1 ? MoonieEditorCell::NO_WALK : code == 2 ? MoonieEditorCell::CAN_WALK : MoonieEditorCell::PLAYER;
  }
  return true;
}

MoonieEditorLog MoonieEditorModel::Load(std::string_view tierText, std::string_view stageText,
                                        const std::function<std::optional<std::string>(const std::string&)>& packaged) {
  if (Trim(tierText).empty() || Trim(stageText).empty()) return Refuse(MoonieEditorText::ENTER_TIER_STAGE);
  const std::optional<int> tier = ParseNumber(tierText, 1, kMaxTierStage);
  const std::optional<int> stage = ParseNumber(stageText, 1, kMaxTierStage);
  if (!tier || !stage) return Refuse(MoonieEditorText::BAD_TIER_STAGE);
  // Built from the parsed numbers, so " 02" and "5" give "2_5".
  const std::string name = std::to_string(*tier) + "_" + std::to_string(*stage);
  MoonieEditorFiles::Read saved = MoonieEditorFiles::ReadLevel(folder_, name);
  // A saved level that is there but unreadable ends the load; falling back to the packaged one
  // would hide it.
  if (!saved.error.empty()) return Refuse(MoonieEditorText::LEVEL_REFUSED, saved.error);
  std::optional<std::string> text = std::move(saved.text);
  std::string from = MoonieEditorFiles::LevelFile(folder_, name).string();
  if (!text && packaged) {
    text = packaged(name);
    from = "bundle/Moonie/" + name;
  }
  if (!text) return Refuse(MoonieEditorText::NO_LEVEL, name);
  // The map as it is now stays when the file is refused.
  const MoonieParsed parsed = ParseLevel(*text);
  if (!parsed) return Refuse(MoonieEditorText::LEVEL_REFUSED, from + ": " + parsed.error);
  std::string why;
  if (!LoadLevelData(parsed.value->levelData, why)) return Refuse(MoonieEditorText::LEVEL_REFUSED, from + ": " + why);
  return {MoonieEditorText::MAP_CREATED, from};
}

// ---- the batch conversion

std::optional<MoonieLevelData> MoonieEditorModel::ConvertGridText(std::string_view text, std::string& why) {
  std::vector<std::string_view> pieces;
  // A text with n line breaks gives n + 1 pieces, so a break at the very end adds an empty last
  // piece, which counts among the trailing lines.
  for (size_t from = 0;;) {
    const size_t at = text.find('\n', from);
    pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  const auto fields = [](std::string_view row) {
    std::vector<std::string_view> out;
    for (size_t from = 0;;) {
      const size_t at = row.find(',', from);
      out.push_back(row.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
      if (at == std::string_view::npos) break;
      from = at + 1;
    }
    return out;
  };
  if (pieces.size() < 10) {
    why = "the text has no grid rows between its five leading and four trailing lines";
    return std::nullopt;
  }
  // The comma ending a row leaves an empty last field: "1,0,1," splits into 4 fields, so the width
  // is 3.
  const int width = static_cast<int>(fields(pieces[5]).size()) - 1;
  if (width < 1) {
    why = "its first grid row holds no field before a comma";
    return std::nullopt;
  }
  std::vector<int> values;
  // The bound leaves out the last four pieces: of 12 pieces, 5, 6 and 7 are rows, and the minimum
  // of 10 gives one row.
  for (size_t r = 5; r + 5 <= pieces.size(); ++r)
    for (std::string_view field : fields(pieces[r])) {
      // Must come before Trim, which strips only spaces and tabs and would stop at the '\r' of a
      // Windows line break.
      if (!field.empty() && field.back() == '\r') field.remove_suffix(1);
      field = Trim(field);
      int value = 0;
      const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      // Drops the empty field after each closing comma. Any other field that is not a number is
      // skipped as well and leaves no gap, so the cells after it move up by one.
      if (field.empty() || ec != std::errc() || end != field.data() + field.size()) continue;
      values.push_back(value == 0 ? static_cast<int>(LatticeType::NO_WALK) : static_cast<int>(LatticeType::CAN_WALK));
    }
  // The cells are one flat run cut by the width, and an incomplete last row is dropped: 11 values
  // at width 4 give 2 rows, and the resize removes 3.
  const int height = static_cast<int>(values.size() / static_cast<size_t>(width));
  if (height < 1) {
    why = "the grid holds fewer cells than one row";
    return std::nullopt;
  }
  values.resize(static_cast<size_t>(width * height));
  bool start = false;
  // If (0, 2) and (0, 1) are walls in a grid of 3 rows, the search goes on to (1, 2), even when
  // (0, 0) is walkable. With nothing walkable below row 0, the layout reaches ValidateLayout
  // without a start.
  for (int x = 0; x < width && !start; ++x)
    for (int y = height - 1; y >= 1 && !start; --y) {
      int& code = values[static_cast<size_t>(y * width + x)];
      if (code == static_cast<int>(LatticeType::CAN_WALK)) {
        code = static_cast<int>(LatticeType::PLAYER_POS);
        start = true;
      }
    }
  MoonieLevelData level = MoonieLevelData::FromCells(width, height, values);
  level.hintType = 1;
  if (std::string bad = ValidateLayout(level); !bad.empty()) {
    why = bad;
    return std::nullopt;
  }
  return level;
}

MoonieEditorModel::BatchResult MoonieEditorModel::CreateLevels(const std::vector<std::string>& texts) const {
  BatchResult out;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Numbers follow the position in `texts`, so a refused text leaves a gap: if the second of
    // three fails, "3_1" and "3_3" are written.
    const std::string name = "3_" + std::to_string(i + 1);
    std::string why;
    const std::optional<MoonieLevelData> level = ConvertGridText(texts[i], why);
    // On success this leaves `why` empty; a failed conversion has already filled it, so one test
    // below covers both.
    if (level) why = MoonieEditorFiles::WriteLevel(folder_, name, level->ToJson());
    if (why.empty()) ++out.written;
    else out.refused.push_back(name + ": " + why);
  }
  return out;
}

}  // namespace game::moonie
