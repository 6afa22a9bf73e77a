#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modes/plumber/editor_panel.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "modes/plumber/views/pipe_views.h"

namespace gui {
class GGraph;
class GList;
class GTextField;
class GTextInput;
}  // namespace gui

namespace game::plumber {

// One editable cell: its tile, its index label and the pictures of its pipes.
class UIPipeNodeEditor : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Plumber/PipeNodeEditor";
  static std::shared_ptr<UIPipeNodeEditor> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIPipeNodeEditor>(URL);
  }
  static const ViewBindings<UIPipeNodeEditor>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The cell shown and the board it shows; a tap reports the cell to `onTap`.
  void Bind(const PlumberEditorModel* model, std::function<void(int)> onTap);
  void SetIndex(int index);
  void ChangeIndex(int index) { SetIndex(index); }
  int index() const { return _index; }
  // Rebuilds the pipe pictures from the cell's pipes as the board holds them now.
  void InitPipeUI();

  const std::vector<UIPipeView*>& pipeUIs() const { return _pipleUIs; }

  gui::GGraph* bg = nullptr;
  gui::GTextField* txtIndex = nullptr;

 protected:
  void HandleDispose() override;

 private:
  void ClearPipeUI();

  const PlumberEditorModel* _editorModel = nullptr;
  std::function<void(int)> onTap_;
  std::vector<UIPipeView*> _pipleUIs;
  int _pipeCount = 0;
  int _index = 0;
  uint64_t clickToken_ = 0;
};

// The grid of cells, scaled to the board's side.
class UIPlumberEditorMap : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Plumber/PlumberEditorMap";
  static std::shared_ptr<UIPlumberEditorMap> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIPlumberEditorMap>(URL);
  }
  static const ViewBindings<UIPlumberEditorMap>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  void Bind(const PlumberEditorModel* model, std::function<void(int)> onTap);
  // Lays the grid out for the board and renders every cell.
  void Build();
  void OnMapItemRender(int index, gui::GObject* item);
  void OnItemClick(gui::GObject* item);
  UIPipeNodeEditor* NodeAt(int index) const;

  gui::Controller* ctrlMapScale = nullptr;
  gui::GList* lstMap = nullptr;

 protected:
  void HandleDispose() override;

 private:
  const PlumberEditorModel* model_ = nullptr;
  std::function<void(int)> onTap_;
  uint64_t clickToken_ = 0;
};

// The editor panel: every control of the editor over its own board model.
class UIPlumberEditorFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Plumber/PlumberEditorFrame";
  static std::shared_ptr<UIPlumberEditorFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIPlumberEditorFrame>(URL);
  }
  UIPlumberEditorFrame();
  ~UIPlumberEditorFrame() override;
  static const ViewBindings<UIPlumberEditorFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  PlumberEditorPanel& panel() { return *panel_; }
  PlumberEditorModel& model() { return *_editorModel; }

  // A control as its button runs it, then the refresh of everything it may change.
  void Run(EditorControl control);
  void OnCellTap(int index);
  void OnMapRefresh();
  // Keys 1 to 5, unless a text field has the keyboard; and the batch job's next entry.
  void OnFrame();
  // Shows the model's state in every field, swatch and tile.
  void Refresh();

  gui::GButton* Control(EditorControl control) const;
  UIPlumberEditorMap* comMap = nullptr;
  gui::GTextField* txtMode = nullptr;
  gui::GTextInput* txtLevel = nullptr;
  gui::GTextField* txtMap = nullptr;
  gui::GTextInput* txtFolder = nullptr;
  gui::GTextField* txtTip = nullptr;
  gui::GTextField* txtStep = nullptr;
  gui::GTextField* txtInfo = nullptr;
  gui::GTextField* txtAnsewers = nullptr;

  // Cells by kind, and sources and sinks by colour, as the statistics last counted them.
  int _straight = 0, _doubleStraight = 0, _kneed = 0, _doubleKneed = 0, _tmode = 0;
  std::map<PipeColor, int> _start, _end;

 protected:
  void HandleDispose() override;

 private:
  void AddTilePicture(EditorControl control);
  void SubmitLevel();
  void SubmitFolder();

  std::unique_ptr<PlumberEditorModel> _editorModel;
  std::unique_ptr<PlumberEditorPanel> panel_;
  std::map<EditorControl, gui::GButton*> controls_;
  std::map<EditorControl, uint64_t> clickTokens_;
  std::vector<PipePtr> swatches_;  // the pipes the palette tiles show
  PipePtr startSwatch_, endSwatch_;
  Signal<>::Token refreshToken_ = 0;
  int shownBoard_ = -1;
  uint64_t frameTimer_ = 0;
  uint64_t levelSubmit_ = 0, levelFocus_ = 0, folderSubmit_ = 0, folderFocus_ = 0;
};

namespace detail {
void BindEditorViews();
void DeclareEditorViewBindings();
}  // namespace detail

}  // namespace game::plumber
