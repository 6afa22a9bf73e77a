#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/mazedash/rules/mazedash_defs.h"

// The configuration and level records, their readers and writers, and the checks that
// keep a record the rules cannot play from ever reaching them.
namespace game::mazedash {

struct MazeDashItemEffectData {
  MazeDashItemEffect itemEffect = MazeDashItemEffect::NONE;
  MazeDashItemTriggerCondition itemTriggerCondition = MazeDashItemTriggerCondition::NONE;
  uint32_t itemEffectObject = 0;  // MazeDashItemEffectObject bits
  bool operator==(const MazeDashItemEffectData&) const = default;
};

struct MazeDashItemData {
  uint32_t itemId = 0;
  std::string itemName;
  std::string idleTransition;
  std::string disappearEffect;
  EffectType disappearEffectType = EffectType::None;
  std::string disappearSound;
  std::vector<MazeDashItemEffectData> lstItemEffectData;
  bool operator==(const MazeDashItemData&) const = default;

  bool HasEffect(MazeDashItemEffect effect) const;
  // A STOP item that never vanishes by itself: its cell is never to be covered.
  bool IsPermanent() const;
};

struct MazeDashGuideData {
  int guideTextId = 0;
  int guideTransitionId = 0;  // "tGuide" + N; -1 shows no hand
  bool operator==(const MazeDashGuideData&) const = default;
};

struct MazeDashConfigData {
  int decorationTypeCount = 0;
  std::map<uint32_t, MazeDashItemData> dicItemData;
  int colorCount = 0;
  double moveTime = 0;
  int tipStep = 0;
  std::map<std::string, std::vector<MazeDashGuideData>> dicGuide;  // "mode_level" -> steps
  std::string firstEnterRewardTip;
  bool operator==(const MazeDashConfigData&) const = default;

  // Structure only (keys, JSON types, strings holding JSON); nothing when it does not
  // parse, with the reason in `error`. Use ParseConfig for a checked record.
  static std::optional<MazeDashConfigData> FromJson(std::string_view text, std::string* error = nullptr);
  std::string ToJson() const;
  void Dispose();

  const MazeDashItemData* FindItem(uint32_t itemId) const;
  // The tutorial steps of a level, or null.
  const std::vector<MazeDashGuideData>* FindGuide(int mode, int level) const;
};

struct MazeDashPos {
  float x = 0;
  float y = 0;
  bool operator==(const MazeDashPos&) const = default;
};

struct MazeDashLevelDecorationData {
  int decorationType = 0;
  MazeDashPos decorationPos;
  bool operator==(const MazeDashLevelDecorationData&) const = default;
};

struct MazeDashLevelItemData {
  uint32_t itemId = 0;
  // One list per effect of the item type, in its order: STOP lists the stopped
  // directions of travel, CHANGE_DIRECTION holds the new direction first.
  std::vector<std::vector<int>> lstItemEffectParam;
  bool operator==(const MazeDashLevelItemData&) const = default;
};

struct MazeDashLevelPlayerData {
  int initIndex = 0;
  bool operator==(const MazeDashLevelPlayerData&) const = default;
};

struct MazeDashLevelData {
  int mode = 1;
  int level = 1;
  int rowCount = 1;
  int colCount = 1;
  std::vector<MazeDashLevelDecorationData> lstDecoration;
  std::vector<MazeDashMapState> lstMapData;               // by cell index
  std::map<int, MazeDashLevelItemData> dicItemData;       // cell -> item
  int playerColorIndex = 0;
  std::vector<MazeDashLevelPlayerData> lstPlayerData;     // in order of movement
  std::map<int, std::vector<int>> dicPosRelation;         // cell -> linked cells
  // The stored solution as a stack: back() is the top, the first move.
  std::vector<MazeDashDirection> staAnswer;
  bool operator==(const MazeDashLevelData&) const = default;

  static std::optional<MazeDashLevelData> FromJson(std::string_view text, std::string* error = nullptr);
  std::string ToJson() const;
  void Dispose();

  int CellCount() const { return rowCount * colCount; }
  // The stored solution first move first; SetAnswer takes that order.
  std::vector<MazeDashDirection> AnswerMoves() const;
  void SetAnswer(const std::vector<MazeDashDirection>& firstMoveFirst);
};

// Largest board side the reader accepts; bigger boards are refused, not clamped.
inline constexpr int kMazeDashMaxSide = 32;
// Longest stored answer the reader accepts.
inline constexpr int kMazeDashMaxAnswer = 4096;

// A checked record, or the reason it was refused.
template <class T>
struct MazeDashParsed {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

// Empty when the configuration can drive the rules; otherwise the first fault
// (moveTime not above 0, enumerations out of range, guide ids out of range, ...).
std::string ValidateConfig(const MazeDashConfigData& config);
// Empty when the level can be played under `config`; otherwise the first fault
// (sizes, map length, cells, items, relations, parameters, answers, players).
std::string ValidateLevel(const MazeDashLevelData& level, const MazeDashConfigData& config);
// Checks that need no configuration (used when none is at hand yet).
std::string ValidateLevelShape(const MazeDashLevelData& level);

// Read and check; these never log.
MazeDashParsed<MazeDashConfigData> ParseConfig(std::string_view text);
MazeDashParsed<MazeDashLevelData> ParseLevel(std::string_view text, const MazeDashConfigData* config = nullptr);

// The shipped configuration: the six item types, the guide steps and the timing.
MazeDashConfigData MakeStandardConfigData();

// Shipped item ids.
enum class MazeDashItemId : uint32_t { NORMAL_WALL = 1, BREAKABLE_WALL, DIRECTION, TRANSFER, KEY, LOCK };

struct MazeDashLevelRead;   // editor_io.h
struct MazeDashConfigRead;  // editor_io.h

// Loads the packaged records through the resource store; each callback runs once, before
// the call returns, with the record or nothing. A refused record logs one Error line
// naming it and is handed on as missing.
class MazeDashIOTool {
 public:
  using ConfigCallback = std::function<void(std::optional<MazeDashConfigData>)>;
  using LevelCallback = std::function<void(std::optional<MazeDashLevelData>)>;

  static constexpr const char* CONFIG_PATH = "bundle/MazeDash/Config";
  static std::string LevelPath(int mode, int level);  // "bundle/MazeDash/" + mode + "_" + level

  static void LoadConfigData(const ConfigCallback& callback);
  // With `config`, the level is also checked against its item table.
  static void LoadLevelData(int mode, int level, const LevelCallback& callback,
                            const MazeDashConfigData* config = nullptr);

  static std::optional<MazeDashConfigData> LoadConfigData();
  static std::optional<MazeDashLevelData> LoadLevelData(int mode, int level, const MazeDashConfigData* config = nullptr);

  // The editor's source files under a folder of its own (editor_io.cpp): every read,
  // parse and write failure is reported, never taken for success.
  static MazeDashLevelRead ReadLevelData(const std::filesystem::path& folder, int mode, int level,
                                         const MazeDashConfigData* config);
  static std::string SaveLevelData(const std::filesystem::path& folder, const MazeDashLevelData& level);
  static MazeDashConfigRead ReadConfigData(const std::filesystem::path& folder);
  static std::string SaveConfigData(const std::filesystem::path& folder, const MazeDashConfigData& config);
};

}  // namespace game::mazedash
