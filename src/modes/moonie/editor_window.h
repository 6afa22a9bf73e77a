#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modes/moonie/rules/editor_model.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace game::moonie {

class UIMoonieEditorCell;
class UIMoonieEditorFrame;

// The line the panel shows for a text of the editor model: its texts are Chinese, which
// the panel's font cannot draw; other texts pass unchanged.
std::string MoonieEditorDisplayText(std::string_view text);

// The Moonie level editor, a developer tool on its own scene: the panel's five buttons,
// the map of cells (a click paints walls, walkable cells and the start), the solver run a
// frame after its message, and saving into and loading from its folder (the user's data
// folder / "MoonieLevels", named on the panel; a level not saved there is loaded from the
// pack). The editing is the model's; this draws it.
class CreateMoonieLevel : public platform::Component {
 public:
  static constexpr const char* kPackagePath = "Ui/MoonieEditor";
  // The map's width on the panel for the 980 scene units, and the space under the panel.
  static constexpr float kMapPixels = 600.0f, kMapSpace = 760.0f;
  static constexpr uint32_t kLogColor = 0x000000, kRefusalColor = 0xE0283C;
  static constexpr platform::Color CanWalk = platform::Color::Rgb(0xBCBCBC);     // (188, 188, 188)
  static constexpr platform::Color NoWalk = platform::Color::Rgb(0xFFFFFF);      // (255, 255, 255)
  static constexpr platform::Color HintNoWalk = platform::Color::Rgb(0x646464);  // (100, 100, 100)
  static constexpr platform::Color Player = platform::Color(1, 0, 0, 1);
  static platform::Color ColorOf(MoonieEditorCell cell);

  static std::filesystem::path DefaultFolder();
  // The editor of the scene now running, if any.
  static CreateMoonieLevel* Current();

  CreateMoonieLevel();

  void Awake() override;
  void Start() override;
  void Update() override {}
  void OnDestroy() override;

  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return model_.folder(); }

  // The buttons and a click on an inner cell.
  void OnClickButtonCreateMap();
  void OnClickButtonLoadLevel();
  void OnClickButtonSetPlayer();
  void OnClickButtonFindPath();
  void OnClickButtonSaveLevel();
  void OnClickML(int x, int y);
  // The batch conversion (no control runs it): every grid text of the packaged folder
  // "bundle/Moonie/TextAsset", in name order, written as "3_<n>" into the folder.
  MoonieEditorModel::BatchResult CreateLevels();

  MoonieEditorModel& model() { return model_; }
  UIMoonieEditorFrame* frame() const { return frame_.get(); }
  // The cell view of (x, y); null off the map.
  UIMoonieEditorCell* CellView(int x, int y) const;
  // What the log line shows, as the model worded it.
  const MoonieEditorLog& lastLog() const { return log_; }

 private:
  void BindControls();
  void CreateMap();
  void ClearMap();
  void Recolour();
  void ShowSetPlayer();
  void ShowLog(const MoonieEditorLog& log);
  void RunLater();

  MoonieEditorModel model_;
  std::shared_ptr<UIMoonieEditorFrame> frame_;
  std::vector<std::shared_ptr<UIMoonieEditorCell>> mapData_;  // y * W + x
  uint64_t runTimer_ = 0;
  MoonieEditorLog log_;
};

}  // namespace game::moonie
