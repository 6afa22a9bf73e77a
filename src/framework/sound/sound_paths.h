#pragma once
// Every sound effect the game ships, by resource path (no extension). The build's
// sound generator (tools/soundgen) writes one WAV for each entry and refuses to run
// when its recipes and this list disagree, so a path named here always resolves.
// Header-only and free of other includes on purpose: the generator compiles it alone.
#include <array>
#include <string_view>

namespace game::sound_paths {

// The UI toolkit's button click.
inline constexpr std::string_view kButtonClick = "Sound/button_click";
// A level solved, in every puzzle kind that has no finish sound of its own.
inline constexpr std::string_view kFinish = "Sound/finish";
inline constexpr std::string_view kStageChange = "Sound/ui_stagechange";
inline constexpr std::string_view kCoinMove = "Sound/Common/coin_move";

inline constexpr auto kAll = std::to_array<std::string_view>({
    kButtonClick,
    kFinish,
    kStageChange,
    kCoinMove,
    // Sudoku
    "Sound/Sudoku/area_complete",
    "Sound/Sudoku/clear_tip",
    "Sound/Sudoku/input_num",
    "Sound/Sudoku/input_error",
    "Sound/Sudoku/input_candidate",
    "Sound/Sudoku/click_node",
    // Plumber
    "Sound/Plumber/pipe_click",
    // Block and Tangram (the Tangram finish also ends Flow levels)
    "Sound/Block/placeShape",
    "Sound/Tangram/placeShape",
    "Sound/Tangram/finish",
    // ColorFill and FillOneLine
    "Sound/colorfill/move",
    "Sound/colorfill/clear",
    "Sound/FillOneLine/move",
    "Sound/FillOneLine/clear",
    // Flow
    "Sound/Flow/cut_other_line",
    "Sound/Flow/link_complete",
    // MazeDash: moves, tips, and the vanishing sounds of its item table
    "Sound/MazeDash/finish",
    "Sound/MazeDash/reset",
    "Sound/MazeDash/use_tip",
    "Sound/MazeDash/move",
    "Sound/MazeDash/move_fail",
    "Sound/MazeDash/breakable_wall_disappear",
    "Sound/MazeDash/direction_disappear",
    "Sound/MazeDash/transfer_disappear",
    "Sound/MazeDash/key_disappear",
    "Sound/MazeDash/lock_disappear",
    // Escape
    "Sound/Escape/escape",
    "Sound/Escape/move_end",
    // Moonie
    "Sound/Moonie/move",
    // FoldingBlocks: the fold sound its asset template names
    "Sound/FoldingBlocks/fold",
    // WeaveLine
    "Sound/WeaveLine/AddPoint",
    // OneLine (the link streak sounds serve OneLineCurve's drawing streak too)
    "Sound/OneLine/show_tip",
    "Sound/OneLine/link_point",
    "Sound/OneLine/1line_connect1",
    "Sound/OneLine/1line_connect2",
    "Sound/OneLine/1line_connect3",
    "Sound/OneLine/1line_connect4",
    "Sound/OneLine/1line_connect5",
    "Sound/OneLine/1line_connect6",
    "Sound/OneLine/1line_connect7",
    "Sound/OneLine/1line_connect8",
    "Sound/OneLine/1line_connect9",
    "Sound/OneLine/1line_connect10",
    "Sound/OneLine/1line_connect11",
    "Sound/OneLine/1line_connect12",
    "Sound/OneLine/1line_connect13",
    "Sound/OneLine/1line_connect14",
    "Sound/OneLine/1line_connect15",
});

}  // namespace game::sound_paths
