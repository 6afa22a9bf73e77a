/*
 * Connects the level editor's panel to its model. A button or a cell click goes to the model,
 * which answers with a log line or a yes or no, and the views are then redrawn from the model's
 * state. Awake binds the view classes and Start puts the panel on the GUI root; until that
 * succeeds frame_ is null, and the handlers that read the panel's fields return early. The solver
 * runs from a timer instead of the click itself, and OnDestroy cancels that timer before it takes
 * the views down.
 */
#include "modes/moonie/editor_window.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "framework/resource/asset_manager.h"
#include "modes/moonie/views/editor_views.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package.h"
#include "platform/gui/relations.h"
#include "platform/gui/timers.h"

namespace game::moonie {

namespace fs = std::filesystem;
using platform::Color;

namespace {

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again: "X" to "XX" turns "aXb" into "aXXb" and stops. The searched text must not be
// empty, since an empty string is found at each position and the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

// Replaces known phrases wherever they occur in the text, so words around a phrase are kept.
// Phrases are tried in table order; if one were part of another, the longer would have to come
// first.
std::string MoonieEditorDisplayText(std::string_view text) {
  struct Known {
    const char* source;
    const char* shown;
  };
  using T = MoonieEditorText;
  static const Known kKnown[] = {
      {T::ENTER_SIZE, "Type a width and a height, then New map"},
      {T::MAP_CREATED, "Map ready: click cells to lay out the level"},
      {T::SOLVING, "Solving..."},
      {T::NO_START, "No start cell set"},
      {T::NOT_PASSABLE, "Not solvable"},
      {T::PASSABLE, "Solvable: ready to save"},
      {T::NO_NAME, "No level name"},
      {T::RUN_FIRST, "Solve first, then save the level"},
      {T::SAVED, "Saved"},
      {T::ENTER_TIER_STAGE, "W = tier, H = stage: type a tier and a stage"},
      {T::NO_LEVEL, "No such level"},
  };
  std::string s(text);
  for (const Known& k : kKnown) ReplaceAll(s, k.source, k.shown);
  return s;
}

Color CreateMoonieLevel::ColorOf(MoonieEditorCell cell) {
  switch (cell) {
    case MoonieEditorCell::CAN_WALK: return CanWalk;
    case MoonieEditorCell::NO_WALK: return NoWalk;
    case MoonieEditorCell::HINT_NO_WALK: return HintNoWalk;
    case MoonieEditorCell::PLAYER: return Player;
  }
  // Reached for a value outside the enumerators. The switch has no default, so compilers that
  // check for it can warn when a new kind of cell lacks a colour.
  return NoWalk;
}

fs::path CreateMoonieLevel::DefaultFolder() { return platform::UserDataDir() / "MoonieLevels"; }

// Asks the running world each time instead of keeping a static pointer, so nothing dangles after
// the scene goes. With several editors the first one found is returned.
CreateMoonieLevel* CreateMoonieLevel::Current() {
  auto editors = platform::GameObject::FindObjectsOfType<CreateMoonieLevel>();
  return editors.empty() ? nullptr : editors.front();
}

CreateMoonieLevel::CreateMoonieLevel() {
  model_.SetFolder(DefaultFolder());
}

// An empty path selects the default folder. The label shows the subfolder that levels are written
// to, and it is skipped while there is no panel.
void CreateMoonieLevel::SetFolder(fs::path folder) {
  model_.SetFolder(folder.empty() ? DefaultFolder() : std::move(folder));
  if (frame_ && frame_->txtFolder)
    frame_->txtFolder->SetText("Saves in " + (model_.folder() / "bundle" / "Moonie").string());
}

// ---- the scene

void CreateMoonieLevel::Awake() { MoonieEditorBinder::BindAll(); }

void CreateMoonieLevel::Start() {
  if (!gui::UIPackage::AddPackage(kPackagePath)) {
    platform::Log::Error("Moonie editor: the MoonieEditor package does not load");
    return;
  }
  frame_ = UIMoonieEditorFrame::CreateInstance();
  if (!frame_) {
    platform::Log::Error("Moonie editor: no MoonieEditorFrame in the MoonieEditor package");
    return;
  }
  gui::GRoot& root = gui::GRoot::inst();
  frame_->SetSize(root.width(), root.height());
  root.AddChild(frame_);
  // Ties the panel's size to the root's, so it still fills the screen after the root is resized;
  // SetSize above covers just the present size.
  frame_->AddRelation(&root, gui::RelationType::Size);
  BindControls();
  // The constructor chose the folder before a label existed. Passing the same folder again fills
  // in the label.
  SetFolder(model_.folder());
  ShowSetPlayer();
  ShowLog({MoonieEditorText::ENTER_SIZE, "", true});
}

// Timers go first, because their callbacks hold this object. Cells are disposed of before the
// frame that contains them, and resetting frame_ makes later calls take their null checks.
void CreateMoonieLevel::OnDestroy() {
  gui::Timers::inst().RemoveOwner(this);
  runTimer_ = 0;
  ClearMap();
  if (frame_) frame_->Dispose();
  frame_.reset();
}

// Pairs each button with its handler; a button missing from the panel is passed over. The lambda
// copies the handler because the array is gone once this method returns, and it holds this, so the
// editor must outlive the buttons' clicks.
void CreateMoonieLevel::BindControls() {
  UIMoonieEditorFrame* f = frame_.get();
  const std::pair<gui::GButton*, void (CreateMoonieLevel::*)()> buttons[] = {
      {f->FindPathBtn, &CreateMoonieLevel::OnClickButtonFindPath},
      {f->SaveLevelBtn, &CreateMoonieLevel::OnClickButtonSaveLevel},
      {f->SetPlayerBtn, &CreateMoonieLevel::OnClickButtonSetPlayer},
      {f->LoadLevelBtn, &CreateMoonieLevel::OnClickButtonLoadLevel},
      {f->CreateMapBtn, &CreateMoonieLevel::OnClickButtonCreateMap}};
  for (auto [button, handler] : buttons)
    if (button) button->onClick.Add([this, handler] { (this->*handler)(); });
}

// ---- the buttons

void CreateMoonieLevel::OnClickButtonCreateMap() {
  // When the model refuses the sizes, the message is shown and the cells already drawn stay, as
  // CreateMap() runs only after success.
  UIMoonieEditorFrame* f = frame_.get();
  if (!f || !f->Field_X || !f->Field_Y) return;
  const MoonieEditorLog log = model_.CreateMap(f->Field_X->text(), f->Field_Y->text());
  ShowLog(log);
  if (log.ok) CreateMap();
}

void CreateMoonieLevel::OnClickButtonLoadLevel() {
  // The two size fields serve here as tier and stage. The lambda is the model's way into the
  // packaged levels, and an empty optional tells it that the pack has no such level.
  UIMoonieEditorFrame* f = frame_.get();
  if (!f || !f->Field_X || !f->Field_Y) return;
  const MoonieEditorLog log = model_.Load(f->Field_X->text(), f->Field_Y->text(), [](const std::string& name) {
    std::optional<std::string> text;
    const std::string path = "bundle/Moonie/" + name;
    // A level not in the pack is a new one, not a fault of the pack.
    if (platform::Resources::Instance().Resolve(path, {".json", ".txt", ""}).empty()) return text;
    // The callback writes to a local variable by reference, so this relies on LoadTextAsset
    // calling it before returning. A later call would write to a variable that no longer exists.
    AssetManager::LoadTextAsset(path, [&text](std::shared_ptr<platform::TextAsset> asset) {
      if (asset) text = asset->text;
    });
    return text;
  });
  ShowLog(log);
  if (log.ok) CreateMap();
}

void CreateMoonieLevel::OnClickButtonSetPlayer() {
  model_.ToggleSetPlayer();
  ShowSetPlayer();
}

void CreateMoonieLevel::OnClickButtonFindPath() {
  // The map is repainted now and again after the run, so the view follows what the model did at
  // either point. A request that leaves nothing pending ends here with its message.
  const MoonieEditorLog log = model_.RequestRun();
  Recolour();
  ShowLog(log);
  if (model_.runPending()) RunLater();
}

// The run blocks until it ends: it starts two ticks on, so the frame between draws
// its message first.
void CreateMoonieLevel::RunLater() {
  gui::Timers& timers = gui::Timers::inst();
  // Pressing the button again during the wait drops the earlier timer and starts the wait anew, so
  // two runs are not queued.
  if (runTimer_) timers.Remove(runTimer_);
  runTimer_ = timers.CallLater(
      [this] {
        // The second timer's id replaces the first, so runTimer_ names the one still waiting and
        // the Remove call above works in either tick.
        runTimer_ = gui::Timers::inst().CallLater(
            [this] {
              runTimer_ = 0;
              // The map may have been replaced during the two ticks, so the model is asked again
              // whether a run is still wanted.
              if (!model_.runPending()) return;
              const MoonieEditorLog log = model_.RunPending();
              Recolour();
              ShowLog(log);
            },
            this);
      },
      this);
}

void CreateMoonieLevel::OnClickButtonSaveLevel() {
  UIMoonieEditorFrame* f = frame_.get();
  if (!f || !f->LevelName) return;
  const MoonieEditorLog log = model_.Save(f->LevelName->text());
  // Only a refusal that carries a detail goes to the log file as well; a plain one is shown on the
  // panel alone.
  if (!log.ok && !log.detail.empty()) platform::Log::Warning("Moonie editor: " + log.text + ": " + log.detail);
  ShowLog(log);
}

void CreateMoonieLevel::OnClickML(int x, int y) {
  if (model_.ClickCell(x, y))
    if (UIMoonieEditorCell* cell = CellView(x, y); cell && cell->bg) cell->bg->SetColor(ColorOf(model_.Cell(x, y)));
}

MoonieEditorModel::BatchResult CreateMoonieLevel::CreateLevels() {
  std::vector<std::string> texts;
  for (const fs::path& root : platform::Resources::Instance().roots()) {
    const fs::path dir = root / "bundle" / "Moonie" / "TextAsset";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file(ec)) files.push_back(entry.path());
    // Directory order is unspecified, and the position of a text decides its place in the batch.
    // Sorting gives the same order on each machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      texts.push_back(text.str());
    }
    break;  // the first root that has the folder, as the store reads it
  }
  const MoonieEditorModel::BatchResult result = model_.CreateLevels(texts);
  for (const std::string& refused : result.refused) platform::Log::Warning("Moonie editor: grid text not converted: " + refused);
  platform::Log::Info("Moonie editor: " + std::to_string(result.written) + " grid texts written as levels");
  return result;
}

// ---- the map

UIMoonieEditorCell* CreateMoonieLevel::CellView(int x, int y) const {
  // Both axes are checked because a bad x could still give a valid index: on a map 9 wide, (9, 0)
  // would land on index 9, which is cell (0, 1). The size check below covers a model that has a
  // map while no views are built.
  if (x < 0 || y < 0 || x >= model_.width() || y >= model_.height()) return nullptr;
  const size_t at = static_cast<size_t>(y * model_.width() + x);
  return at < mapData_.size() ? mapData_[at].get() : nullptr;
}

void CreateMoonieLevel::ClearMap() {
  for (auto& cell : mapData_)
    if (cell) cell->Dispose();
  mapData_.clear();
}

void CreateMoonieLevel::CreateMap() {
  UIMoonieEditorFrame* f = frame_.get();
  if (!f || !f->MapPar) return;
  ClearMap();
  if (f->SetMapBG) f->SetMapBG->SetVisible(false);
  const int w = model_.width(), h = model_.height(), c = model_.cellSize();
  if (c <= 0) return;
  gui::GComponent* par = f->MapPar;
  // All slots start as null and are filled by index, since the loops go column by column but
  // storage goes row by row. If a cell cannot be created, the rest stay null and CellView()
  // returns null for them.
  mapData_.assign(static_cast<size_t>(w * h), nullptr);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      auto cell = UIMoonieEditorCell::CreateInstance();
      if (!cell) {
        platform::Log::Error(std::string("Moonie editor: no ") + UIMoonieEditorCell::URL + " in the MoonieEditor package");
        return;
      }
      cell->SetSize(static_cast<float>(c), static_cast<float>(c));
      cell->SetXY(static_cast<float>(c * x), static_cast<float>(c * y));
      if (cell->bg) cell->bg->SetColor(ColorOf(model_.Cell(x, y)));
      // Border cells take no clicks, so the outer ring cannot be edited by hand. Inner cells copy
      // their x and y into the handler.
      if (model_.IsBorder(x, y)) cell->SetTouchable(false);
      else cell->onClick.Add([this, x, y] { OnClickML(x, y); });
      // Must come before the move below, which leaves cell empty.
      par->AddChild(cell);
      mapData_[static_cast<size_t>(y * w + x)] = std::move(cell);
    }
  // 980 units take kMapPixels across; a tall map is kept inside the space below.
  const float mapW = static_cast<float>(c * w), mapH = static_cast<float>(c * h);
  par->SetSize(mapW, mapH);
  // The smaller scale wins. With cells of 100 units, a 9 x 11 map is 900 x 1100: the width gives
  // 600 / 980 = 0.612 and the height 760 / 1100 = 0.691, so 0.612 is used. The map is then about
  // 551 wide and is moved right by about 24 to centre it.
  const float scale = std::min(kMapPixels / static_cast<float>(MoonieEditorModel::kMapUnits), kMapSpace / mapH);
  par->SetScale(scale, scale);
  // The background was hidden above but still marks where the map goes; the fixed numbers stand in
  // when the panel has none.
  const float left = f->SetMapBG ? f->SetMapBG->x() : 20.0f, top = f->SetMapBG ? f->SetMapBG->y() : 352.0f;
  par->SetXY(left + (kMapPixels - mapW * scale) / 2, top);
}

void CreateMoonieLevel::Recolour() {
  for (int y = 0; y < model_.height(); ++y)
    for (int x = 0; x < model_.width(); ++x)
      if (UIMoonieEditorCell* cell = CellView(x, y); cell && cell->bg) cell->bg->SetColor(ColorOf(model_.Cell(x, y)));
}

void CreateMoonieLevel::ShowSetPlayer() {
  if (frame_ && frame_->SetPlayerBtn && frame_->SetPlayerBtn->plate)
    frame_->SetPlayerBtn->plate->SetColor(model_.setPlayerMode() ? Player : Color::White());
}

void CreateMoonieLevel::ShowLog(const MoonieEditorLog& log) {
  // Stored before the panel is checked, so lastLog() is right even without a panel, and in the
  // model's own wording rather than the displayed one.
  log_ = log;
  if (!frame_ || !frame_->TextLog) return;
  std::string line = MoonieEditorDisplayText(log.text);
  // A refusal joins its detail with a colon, a success with two spaces: detail "x" gives "No such
  // level: x" or "Saved  x".
  if (!log.detail.empty()) line += (log.ok ? "  " : ": ") + log.detail;
  frame_->TextLog->SetColor(Color::Rgb(log.ok ? kLogColor : kRefusalColor));
  frame_->TextLog->SetText(line);
}

}  // namespace game::moonie
