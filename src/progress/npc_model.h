#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// One non-player of the brain ranking.
struct NpcData {
  std::string name_t;  // the source text of the name
  // Its translation in the current language, or the source text when there is none.
  std::string name() const;
};

// The names of the non-players, loaded once from "bundle/RandomNameData".
class NpcModel {
 public:
  static constexpr const char* NAME_DATA_PATH = "bundle/RandomNameData";

  static NpcModel& inst();
  // Drops the loaded names; for tests.
  static void ResetInstance();

  // Loads the list; a missing resource logs "Load RandomNameData Fail!!!" and keeps
  // the list absent.
  void Init();

  // Absent until a successful load.
  std::optional<std::vector<NpcData>> arrNpcData;

 private:
  NpcModel() = default;
};

}  // namespace game
