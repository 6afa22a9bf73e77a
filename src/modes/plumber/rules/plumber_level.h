#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/plumber/rules/plumber_defs.h"

namespace game::plumber {

struct PipeData {
  int32_t index = 0;
  int32_t pipetype = 0;
  int32_t pipecolor = 0;
  int32_t defaultRotation = 0;
};

struct PlumberLevelData {
  int32_t mode = 0;
  int32_t level = 0;
  int32_t mapLength = 0;
  std::vector<PipeData> pipeList;
};

struct PlumberAnswerNodeData {
  int32_t position = 0;
  int32_t rotation = 0;
  PlumberAnswerNodeData() = default;
  PlumberAnswerNodeData(int32_t p, int32_t r) : position(p), rotation(r) {}
  bool operator==(const PlumberAnswerNodeData&) const = default;
};

struct PlumberAnswerPath {
  std::vector<PlumberAnswerNodeData> nodes;
};

struct PlumberAnswerData {
  int32_t mode = 0;
  int32_t level = 0;
  std::vector<PlumberAnswerPath> pathList;
};

// Both halves of one packaged level; either may be absent.
struct PlumberLoadedLevel {
  std::optional<PlumberLevelData> levelData;
  std::optional<PlumberAnswerData> answerData;
};

// Reads the packaged level files. Every value is checked: a level the game could
// not play (bad size, cell, kind, colour or rotation, or a cell breaking the
// one-or-two-pipe rules) is refused with an Error line and gives no level.
class PlumberLoadTool {
 public:
  using CallBack = std::function<void(const std::optional<PlumberLevelData>&, const std::optional<PlumberAnswerData>&)>;

  static PlumberLoadTool& inst();

  // Reads "bundle/Plumber/stage{mode}_{level}" and calls back once, before returning.
  void LoadLevel(int mode, int level, const CallBack& callBack, bool useBetaData = false);
  // The same, returning both halves.
  PlumberLoadedLevel LoadLevel(int mode, int level, bool useBetaData = false);

  // The wrapper {"levelData": "...", "answerData": "..."}; mode and level come from the caller.
  static PlumberLoadedLevel ParseLevelFile(std::string_view text, int mode, int level);
  // The level record; nothing for an empty text or a refused record.
  static std::optional<PlumberLevelData> ParseLevelDataFromJson(std::string_view json, int mode, int level);
  // The answer record; nothing for an empty text or a malformed one.
  static std::optional<PlumberAnswerData> ParseLevelAnswerFromJson(std::string_view json, int mode, int level);
  // True when every node of every path lies on a cell of `level` that holds a pipe and
  // carries a quarter-turn rotation in [0, 360); logs an Error line naming the first fault.
  static bool CheckAnswers(const PlumberAnswerData& answers, const PlumberLevelData& level);

  int mode() const { return mode_; }
  int level() const { return level_; }

 private:
  int mode_ = 0;
  int level_ = 0;
};

// Writers of the same records, in the member order the editor uses.
std::string DumpLevelRecord(const PlumberLevelData& data);
std::string DumpAnswerRecord(const PlumberAnswerData& data);
// Joins the two halves into one packaged level file.
std::string DumpLevelFile(std::string_view levelRecord, std::string_view answerRecord);

}  // namespace game::plumber
