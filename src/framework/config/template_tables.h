#pragma once
#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// The read-only design tables, filled once at start-up from the record lists that
// TemplateManager hands over. Each record is an element whose child elements carry
// the fields by name; a missing field reads as 0 (numbers) or empty (texts). A record
// with a field that is not a decimal integer, or whose key repeats an earlier one, is
// skipped with a Warning. Pointers from GetData stay valid until the table's next Init.

namespace game {

// One row of "template/CharExp".
struct CharLevelTemplate {
  int iCharLevel = 0;
  int iNeedExp = 0;
  int iGiveGold = 0;
};

class CharLevelTemplateData {
 public:
  // Level → row.
  static const std::map<int, CharLevelTemplate>& Data();
  // Replaces the table with the records under `xml`.
  static void Init(const pugi::xml_node& xml);
  // The row of a level, or null; when missing and `className` is given, logs the error
  // "CharLevelTemplate is null, Id = iCharLevel=<level> @ <className>".
  static const CharLevelTemplate* GetData(int iCharLevel, std::string_view className = {});
};

// One row of "template/StageExp_table".
struct StageExpTemplate {
  int iGameType = 0;
  int iStageLevel = 0;
  int iGiveExp = 0;
};

class StageExpTemplateData {
 public:
  // iGameType × 100 + iStageLevel: room for stage levels 0 to 99 per game. Rows
  // outside these ranges would collide or overflow the key and are refused.
  static constexpr int kMaxGameType = (2147483647 - 99) / 100;
  static bool ValidKey(int iGameType, int iStageLevel);
  // Only for a ValidKey pair.
  static int Key(int iGameType, int iStageLevel) { return iGameType * 100 + iStageLevel; }
  static const std::map<int, StageExpTemplate>& Data();
  static void Init(const pugi::xml_node& xml);
  // The row of a game's stage level, or null; when missing and `className` is given,
  // logs the error "StageExpTemplate is null, Id = iGameType=<game> , <stage level>".
  static const StageExpTemplate* GetData(int iGameType, int iStageLevel, std::string_view className = {});
};

// The filter groups of the achievement list.
enum class AchievementSort { All = 0, Common = 1, ColorFill = 2, Oneline = 3, Sudoku = 4 };

// One row of "template/AchievementTemplate_table".
struct AchievementTemplate {
  int iAchieveID = 0;
  std::string szName;  // shown as stored
  std::string szDesc;
  int nAchieveType = -1;  // an AchievementSort value; -1 when the field is missing
  int nCheckType = 0;     // the kind of event counted
  int nCheckId = 0;       // which instance of that event
  int nCheckId2 = 0;      // the target count, or the tier number plus one to clear
  int nRewardGolden = 0;
  int nRewardAchieve = 0;
  int nLinkPage = 0;
};

class AchievementTemplateData {
 public:
  // Id → row; the rows carry the ids 1 to N.
  static const std::map<int, AchievementTemplate>& Data();
  static void Init(const pugi::xml_node& xml);
  // The row with that id, or null after logging an error.
  static const AchievementTemplate* GetData(int index);
  static int GetAchievementCount();
};

}  // namespace game
