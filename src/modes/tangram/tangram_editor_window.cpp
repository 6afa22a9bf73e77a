/*
 * Opens, shows and saves one level at a time for the editor, working on the level held in the
 * shared TangramModel. Confirm reads the typed numbers, and ReadLevel looks in the editor's folder
 * first and in the shipped pack second; when neither has the level, a blank one is started from
 * the typed rows and columns. Save writes the model's level back to the folder, not to the pack.
 * Each outcome ends in a tip, and the model is replaced only after every check has passed.
 */
#include "modes/tangram/tangram_editor_window.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "modes/tangram/rules/tangram_model.h"
#include "modes/tangram/tangram_editor_scene.h"
#include "modes/tangram/views/tangram_editor_views.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

namespace game::tangram {

namespace fs = std::filesystem;
using platform::Color;

namespace {

// The search resumes after the inserted text, so a replacement that contains `from` does not loop.
// `from` must not be empty: an empty string is found everywhere and the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

std::string Where(int mode, int level) { return std::to_string(mode) + "_" + std::to_string(level); }

std::string Format(std::string text, int mode, int level) {
  ReplaceAll(text, "{0}", std::to_string(mode));
  ReplaceAll(text, "{1}", std::to_string(level));
  return text;
}

// A number typed into one of the fields, within lo..hi; the reason when it is not.
std::optional<int> ReadField(std::string_view text, const char* name, int lo, int hi, std::string& why) {
  // `why` is written only on failure, so a caller can share one string between several fields.
  const std::optional<int> v = ParseTangramEditorInt(text);
  if (v && *v >= lo && *v <= hi) return v;
  why = std::string(name) + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  return std::nullopt;
}

// Columns come first: 10 columns, 8 lines, one piece and no container read "10 x 8, 1 piece, no
// container".
std::string Describe(const TangramLevelData& level) {
  const int pieces = level.ShapeCount();
  std::string s = std::to_string(level.columnCount) + " x " + std::to_string(level.lineCount) + ", ";
  s += pieces == 0 ? "no pieces" : std::to_string(pieces) + (pieces == 1 ? " piece" : " pieces");
  if (!level.canPlaceContainer) s += ", no container";
  return s;
}

}  // namespace

std::string TangramEditorDisplayText(std::string_view text) {
  struct Known {
    const char* source;
    const char* shown;
  };
  // Longer texts first: the failure holds the word the success message starts with.
  static const Known kKnown[] = {
      {TangramEditorText::SAVE_EMPTY, "Save failed! The level data is empty!"},
      {"保存成功！", " saved!"},
      {"关卡", "Level "},
  };
  // Only the known fragments are swapped, so a state already in English, such as "Level 1_2 not
  // saved!", comes through unchanged.
  std::string s(text);
  for (const Known& k : kKnown) ReplaceAll(s, k.source, k.shown);
  return s;
}

std::optional<int> ParseTangramEditorInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12a" stops at the "a" and is refused, and so is a number
  // too large for an int. Negative numbers pass here; ReadField applies the range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The manager's folder is read once, when the window is made; a later change goes through the
// window's own SetFolder.
TangramEditorWindow::TangramEditorWindow() : folder_(TangramEditorManager::folder()) { fitType = FitScreen::FullScreen; }

void TangramEditorWindow::SetFolder(fs::path folder) {
  // The path is stored even when there is no view yet. OnInit calls this again with the stored
  // folder to fill in the label, which works because the parameter is a copy.
  folder_ = folder.empty() ? TangramEditorManager::DefaultFolder() : std::move(folder);
  if (_frmTangramEditor && _frmTangramEditor->txtFolder)
    _frmTangramEditor->txtFolder->SetText("Reads and saves in " +
                                          TangramIOManager::SaveFolder(folder_, GameName::TANGRAM).string());
}

fs::path TangramEditorWindow::LevelFile(int mode, int level) const {
  // Has to match the name SaveLevelData writes, or a saved level would not be found again: mode 1,
  // level 2 is bundle/Tangram/1_2.json under the folder.
  return TangramIOManager::SaveFolder(folder_, GameName::TANGRAM) / (Where(mode, level) + ".json");
}

// ---- opening and closing

void TangramEditorWindow::OnInit() {
  WindowExtend::OnInit();
  _modelTangram = &TangramModel::inst();
  _frmTangramEditor = dynamic_cast<UITangramEditorFrame*>(contentPane());
  // Stops before InitControl, which uses the frame without a check. The other methods test the
  // pointer and do nothing while it is null.
  if (!_frmTangramEditor) {
    platform::Log::Error("TangramEditorWindow: its content is not a UITangramEditorFrame");
    return;
  }
  InitControl();
  SetFolder(folder_);
  ShowState("");
  ShowTip({true, "Type a mode and a level, then Open"});
}

void TangramEditorWindow::HandleDispose() {
  // The click handlers capture `this`, so they go before the pointers they rely on. The level
  // stays in the model; the scene's manager disposes of it.
  clicks_.Clear();
  _frmTangramEditor = nullptr;
  _modelTangram = nullptr;
  WindowExtend::HandleDispose();
}

void TangramEditorWindow::InitControl() {
  UITangramEditorFrame* f = _frmTangramEditor;
  clicks_.Add(f->btnConfirm, [this] { OnConfirmClick(); });
  clicks_.Add(f->btnSaveLevel, [this] { OnSaveLevelDataClick(); });
  clicks_.Add(f->btnRandomShape, [this] { OnRandomShapeClick(); });
}

// ---- the texts

void TangramEditorWindow::ShowInputs() {
  UITangramEditorFrame* f = _frmTangramEditor;
  // Writes back what the model holds, so the row and column fields show an opened file's size
  // instead of what was typed.
  if (!f || !_modelTangram || !_modelTangram->levelData) return;
  const TangramLevelData& level = *_modelTangram->levelData;
  const std::pair<gui::GTextInput*, int> inputs[] = {{f->txtMode, level.mode},
                                                     {f->txtLevel, level.level},
                                                     {f->txtRowCount, level.lineCount},
                                                     {f->txtColCount, level.columnCount}};
  for (auto [input, value] : inputs)
    if (input) input->SetText(std::to_string(value));
}

void TangramEditorWindow::ShowState(std::string_view text) {
  if (_frmTangramEditor && _frmTangramEditor->txtEditorState)
    _frmTangramEditor->txtEditorState->SetText(TangramEditorDisplayText(text));
}

void TangramEditorWindow::ShowTip(TangramEditorTip tip) {
  // The tip is kept even when there is no text field to show it.
  tip_ = std::move(tip);
  if (!_frmTangramEditor || !_frmTangramEditor->txtTip) return;
  _frmTangramEditor->txtTip->SetColor(Color::Rgb(tip_.ok ? kTipColor : kErrorColor));
  _frmTangramEditor->txtTip->SetText(tip_.text);
}

// ---- the buttons

bool TangramEditorWindow::ReadLevel(int mode, int level, std::optional<TangramLevelData>& out) {
  // True with `out` filled means the level was read, true with `out` empty means there is none and
  // a new one may start, and false means it was refused and the tip already says why. source_
  // changes only when a level is read.
  out.reset();
  const std::string where = Where(mode, level);
  const fs::path file = LevelFile(mode, level);
  std::error_code ec;
  // With an error code, exists returns false on failure as well, so `ec` is tested beside it; a
  // file that cannot be looked at must not pass for a missing one.
  const bool inFolder = fs::exists(file, ec);
  if (ec || inFolder) {
    // The folder's file is kept as it is when it cannot be read: a new level here would
    // be saved over it.
    std::string why;
    std::string text;
    if (ec) {
      why = "it cannot be looked at: " + ec.message();
    } else if (!fs::is_regular_file(file, ec)) {
      why = "it is not a file";
    } else {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream read;
      // An empty file sets the fail bit on `read`, not on `in`, so it reaches FromJson as empty
      // text instead of counting as unreadable.
      read << in.rdbuf();
      if (!in || in.bad()) why = "it cannot be read";
      text = read.str();
    }
    std::optional<TangramLevelData> parsed;
    // FromJson checks structure only, so an unfinished level can be opened again and worked on. A
    // shipped level goes through the checked loader below.
    if (why.empty()) parsed = TangramLevelData::FromJson(text, &why);
    if (!parsed) {
      platform::Log::Warning("Tangram editor: level " + where + " not opened: " + file.string() + ": " + why);
      ShowTip({false, "Level " + where + " not opened: " + file.string() + ": " + why});
      return false;
    }
    out = std::move(parsed);
    source_ = TangramEditorSource::FOLDER;
    return true;
  }
  // Not saved here yet: the shipped level, when there is one; none is a new level.
  const std::string path = TangramIOManager::LevelPath(GameName::TANGRAM, mode, level);
  // Asked before loading, since LoadLevelData returns nothing both for a missing level and for a
  // refused one. Only the missing one may lead to a new level.
  if (platform::Resources::Instance().Resolve(path, {".json", ".txt", ""}).empty()) return true;
  out = TangramIOManager::inst().LoadLevelData(GameName::TANGRAM, mode, level);
  if (!out) {
    // The reader has said why in its own line.
    ShowTip({false, "Level " + where + " not opened: the shipped " + path + " is refused"});
    return false;
  }
  source_ = TangramEditorSource::PACK;
  return true;
}

void TangramEditorWindow::OnConfirmClick() {
  UITangramEditorFrame* f = _frmTangramEditor;
  if (!f || !_modelTangram || !f->txtMode || !f->txtLevel || !f->txtRowCount || !f->txtColCount) return;
  std::string why;
  const std::optional<int> mode = ReadField(f->txtMode->text(), "Mode", 1, kMaxNumber, why);
  // Read only when the mode was good, so `why` names the first field at fault and is not
  // overwritten.
  const std::optional<int> level = mode ? ReadField(f->txtLevel->text(), "Level", 1, kMaxNumber, why) : std::nullopt;
  if (!mode || !level) {
    ShowTip({false, "Not opened: " + why});
    return;
  }
  std::optional<TangramLevelData> read;
  // A refusal leaves here with the previous level still in the model.
  if (!ReadLevel(*mode, *level, read)) return;
  const std::string where = Where(*mode, *level);
  std::string tip;
  if (read) {
    // Saved under the numbers it was opened by, whatever the file says inside.
    read->mode = *mode;
    read->level = *level;
    tip = std::string("Opened level ") + where + (source_ == TangramEditorSource::FOLDER ? " from the folder: " : " from the pack: ") +
          Describe(*read);
    // A fault is only added to the tip; the level still opens so that it can be worked on.
    if (const std::string fault = ValidateLevel(*read); !fault.empty()) tip += "; not playable yet: " + fault;
  } else {
    // Rows and columns matter only for a new level, so a bad number there does not stop an
    // existing one from opening.
    const std::optional<int> rows = ReadField(f->txtRowCount->text(), "Rows", 1, kTangramMaxSide, why);
    const std::optional<int> cols = rows ? ReadField(f->txtColCount->text(), "Cols", 1, kTangramMaxSide, why) : std::nullopt;
    if (!rows || !cols) {
      ShowTip({false, "Level " + where + " not started: " + why});
      return;
    }
    read.emplace();
    read->mode = *mode;
    read->level = *level;
    read->lineCount = *rows;
    read->columnCount = *cols;
    source_ = TangramEditorSource::NEW;
    tip = "New level " + where + ": " + Describe(*read);
  }
  // The level goes in before Init, which clears the placements, selection and guide step left from
  // the one before. ShowInputs then reads the new level.
  _modelTangram->levelData = std::move(read);
  _modelTangram->Init();
  // The result is ignored: a new level starts even when the piece count is not a number.
  if (source_ == TangramEditorSource::NEW) RandomHandle();
  ShowInputs();
  ShowState("");
  ShowTip({true, tip});
}

bool TangramEditorWindow::RandomHandle() {
  if (!_modelTangram || !_modelTangram->levelData || !_frmTangramEditor || !_frmTangramEditor->txtShapeCount) return false;
  // False means there is no level, no count field or no whole number in it; true says only that
  // the count was read and handed on.
  const std::optional<int> count = ParseTangramEditorInt(_frmTangramEditor->txtShapeCount->text());
  if (!count) return false;
  TangramModelProxy::inst().RandomShapeHandle(*count);
  return true;
}

void TangramEditorWindow::OnRandomShapeClick() {
  if (!_modelTangram || !_modelTangram->levelData) {
    ShowTip({false, "No pieces made: open or start a level first"});
    return;
  }
  if (!RandomHandle()) {
    ShowTip({false, "No pieces made: Pieces takes a whole number"});
    return;
  }
  ShowTip({true, "No pieces made: the pieces are drawn outside the editor; the level is unchanged"});
}

void TangramEditorWindow::OnSaveLevelDataClick() {
  if (!_modelTangram || !_modelTangram->levelData) {
    ShowState(TangramEditorText::SAVE_EMPTY);
    ShowTip({false, "Nothing written: open or start a level first"});
    return;
  }
  const TangramLevelData& level = *_modelTangram->levelData;
  const std::string where = Where(level.mode, level.level);
  const fs::path target = TangramIOManager::SaveFolder(folder_, GameName::TANGRAM);
  std::error_code ec;
  // SaveLevelData needs the folder to exist. One that is already there is no error, so this runs
  // on each save.
  fs::create_directories(target, ec);
  std::string error = ec ? target.string() + " cannot be made: " + ec.message() : "";
  // Takes the root, not `target`, because it adds the level folder itself. It is skipped when the
  // folder could not be made, which keeps the first reason.
  if (error.empty()) error = TangramIOManager::inst().SaveLevelData(folder_, GameName::TANGRAM, level);
  if (!error.empty()) {
    platform::Log::Warning("Tangram editor: level " + where + " not saved: " + error);
    ShowState("Level " + where + " not saved!");
    ShowTip({false, error});
    return;
  }
  ShowState(Format(TangramEditorText::SAVED, level.mode, level.level));
  ShowTip({true, LevelFile(level.mode, level.level).string()});
}

}  // namespace game::tangram
