/*
 * Gathers compile-time settings, prices, names and callback types in plain structs that are used
 * without an instance. GlobalData::lobbyType is the one member that can change at run time. The
 * names are views of string literals, so they stay valid for the whole run.
 */
#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "framework/core/game_theme.h"

namespace game {

// Which lobby layout the game uses.
enum class LobbyType : int { SELECT_ALL_GAME = 0, COLOR_FILL = 1, ONE_LINE = 2, SUDOKU = 3 };

// Constants shared across the game.
struct GlobalData {
  static constexpr int FRAME_RATE = 45;
  static constexpr int ANTI_ALIASING = 0;
  static constexpr float PIXELS_PER_UNIT = 100.0f;
  static constexpr int GUI_WIDTH = 640;
  static constexpr int GUI_HEIGHT = 1136;
  static constexpr int DEFAULT_AD_TO_TIPS_CNT = 5;  // tips a video pays by default
  static constexpr int FREE_TIP_CNT = 3;
  static constexpr int GAME_TIPS_COST = 50;  // coins per tip
  static constexpr GameTheme DEFAULT_GAME_THEME = GameTheme::NORMAL;
  static constexpr std::string_view LANGUAGE = "zh_CN";
  static constexpr std::string_view CLIENT_VERSION = "1.0.0";
  // Coins of the seven login days, day 1 first.
  static constexpr std::array<int, 7> DAY_REWARD = {25, 30, 35, 40, 45, 50, 100};
  // Not constexpr, unlike its neighbours: `inline` makes it one variable shared by all source
  // files that include this header, so a write in one place is seen everywhere.
  static inline LobbyType lobbyType = LobbyType::SELECT_ALL_GAME;
};

struct CommonDefine {
  // Red 62, green 185, blue 174, packed in the form FGUIExtend::ColorOf takes.
  static constexpr int BG_COLOR = 4110766;  // 0x3EB9AE
  // 25 per hint; the pack of 30 comes to about 23.3 each, so keep the two prices in step when
  // changing either.
  static constexpr int BUY_10_HINTS_COST = 250;
  static constexpr int BUY_30_HINTS_COST = 700;
};

// Scene names.
struct SceneDef {
  // UIPackageName has the same texts for PRELOAD and LOBBY, but those name UI packages; changing
  // one does not change the other.
  static constexpr std::string_view PRELOAD = "Preload";
  static constexpr std::string_view LOBBY = "Lobby";
};

// The engine layer of UI objects.
struct LayerDefine {
  static constexpr int UI = 5;
};

// Sorting layer names.
struct SortingLayer {
  static constexpr std::string_view DEF = "Default";
  static constexpr std::string_view MAP = "Map";
  static constexpr std::string_view SPRITE = "Sprite";
  // A name, not to be confused with the number LayerDefine::UI.
  static constexpr std::string_view UI = "UI";
};

// UI package names; a package is loaded from "Ui/" + name.
struct UIPackageName {
  // The text is part of the load path, as in "Ui/Preload", so a changed spelling here needs the
  // resource renamed with it.
  static constexpr std::string_view PRELOAD = "Preload";
  static constexpr std::string_view COMMON = "Common";
  static constexpr std::string_view ONE_LINE = "OneLine";
  static constexpr std::string_view COLOR_FILL = "ColorFill";
  static constexpr std::string_view SUDOKU = "Sudoku";
  static constexpr std::string_view PLUMBER = "Plumber";
  static constexpr std::string_view MAZE_DASH = "MazeDash";
  static constexpr std::string_view TANGRAM = "Tangram";
  static constexpr std::string_view FLOW = "Flow";
  static constexpr std::string_view BLOCK = "Block";
  static constexpr std::string_view SUPERSHARE = "SuperShare";  // never loaded
  static constexpr std::string_view ESCAPE = "Escape";
  static constexpr std::string_view FILL_ONE_LINE = "FillOneLine";
  static constexpr std::string_view LOBBY = "Lobby";
  static constexpr std::string_view MISSION = "Mission";
  static constexpr std::string_view BRAIN = "Brain";
  static constexpr std::string_view WEAVE_LINE = "WeaveLine";
  static constexpr std::string_view ONE_LINE_CURVE = "OneLineCurve";
  static constexpr std::string_view MOONIE = "Moonie";
  static constexpr std::string_view FOLDING_BLOCKS = "FoldingBlocks";

  // A constant added above is not in this list until it is entered here, and the 20 must grow with
  // it. Too many names fail to compile, but too few leave empty names at the end without an error.
  // SUPERSHARE is included, so code that loads packages from this list has to skip it.
  static constexpr std::array<std::string_view, 20> ALL = {
      PRELOAD, COMMON, ONE_LINE, COLOR_FILL, SUDOKU, PLUMBER, MAZE_DASH,
      TANGRAM, FLOW, BLOCK, SUPERSHARE, ESCAPE, FILL_ONE_LINE, LOBBY,
      MISSION, BRAIN, WEAVE_LINE, ONE_LINE_CURVE, MOONIE, FOLDING_BLOCKS};
};

// Callback shapes used by windows and views.
struct DelegateDef {
  using calleeVoid = std::function<void()>;
  using calleeInt2Void = std::function<void(int)>;
  using calleeBool2Void = std::function<void(bool)>;
  using calleeVoid2Bool = std::function<bool()>;
  using calleeDelayInvoke = std::function<void(std::function<void()>)>;
};

}  // namespace game
