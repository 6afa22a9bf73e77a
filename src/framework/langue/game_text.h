#pragma once
#include <span>
#include <string>
#include <string_view>

namespace game {

// Every text the code shows, by key, with its source text (the lookup key of the
// language files). Placeholders ({0}) and markup ([br]) are part of the source.
#define GAME_TEXT_KEYS(X) \
  /* Game names */ \
  X(GAME_SUDOKU, "数独") \
  X(GAME_PLUMBER, "接水管") \
  X(GAME_ONE_LINE, "一笔画") \
  X(GAME_COLOR_FILL, "逃跑的蛇") \
  X(GAME_MAZE_DASH, "冲撞迷阵") \
  X(GAME_TANGRAM, "七巧板") \
  X(GAME_TANGRAM_SHAPES, "动物拼图") \
  X(GAME_FLOW, "连线") \
  X(GAME_BLOCK, "填方块") \
  X(GAME_ESCAPE, "逃脱") \
  X(GAME_FILL_ONE_LINE, "一笔连线") \
  X(GAME_WEAVE_LINE, "点线交织") \
  X(GAME_ONE_LINE_CURVE, "曲连线") \
  X(GAME_MOONIE, "刷油漆") \
  X(GAME_FOLDING_BLOCKS, "翻牌子") \
  X(GAME_COMING_SOON, "敬请期待") \
  /* Tier names */ \
  X(GAME_MODE_EASY, "EASY") \
  X(GAME_MODE_NORMAL, "NORMAL") \
  X(GAME_MODE_HARD, "HARD") \
  X(GAME_MODE_ELITE, "ELITE") \
  X(GAME_MODE_ELITE2, "ELITE2") \
  X(GAME_MODE_EXPERT, "EXPERT") \
  X(GAME_MODE_EXPERT2, "EXPERT2") \
  X(GAME_MODE_MASTER, "MASTER") \
  X(GAME_MODE_EXTEND1, "经典") \
  X(GAME_MODE_EXTEND2, "方块") \
  X(GAME_MODE_PROFESSION, "专业") \
  X(GAME_MODE_FLOW_BRIDGES, "桥") \
  X(GAME_MODE_FLOW_HEXES, "六边形") \
  /* Language names and time units */ \
  X(LANGUE_0, "English") \
  X(LANGUE_1, "简体中文") \
  X(LANGUE_2, "Português") \
  X(LANGUE_3, "русский язык") \
  X(TIME_DAY, "天") \
  X(TIME_HOUR, "小时") \
  X(TIME_MINUTE, "分钟") \
  X(TIME_SECOND, "秒") \
  /* Common texts */ \
  X(COMMON_1, "是否消耗 {0} 钻石购买 {1} 次提示？") \
  X(COMMON_2, "今日看广告获得提示的次数已用完！") \
  X(COMMON_3, "({0}/{1})") \
  X(COMMON_4, "登陆失败。") \
  X(COMMON_5, "{0}-{1}") \
  X(COMMON_6, "当前取不到广告") \
  X(COMMON_7, "是否消耗 {0} 钻石解锁所有关卡？") \
  X(COMMON_8, "设置") \
  X(COMMON_9, "商店") \
  X(COMMON_10, "获得1个提示") \
  X(COMMON_11, "联网后可获得金币。") \
  X(COMMON_12, "{0}已开启") \
  X(COMMON_13, "扩展玩法") \
  X(COMMON_14, "金币不足") \
  X(COMMON_15, "---Please don't delete the important info below!---") \
  X(COMMON_16, "任务") \
  X(COMMON_17, "你需要达到{0}级来免费解锁这个游戏") \
  X(COMMON_18, "是否消耗 {0} 金币解锁 {1}？") \
  X(COMMON_19, "{0}[br]已经开启！") \
  X(COMMON_20, "{0}：{1}") \
  X(COMMON_21, "我") \
  X(COMMON_22, "脑力") \
  X(COMMON_23, "{0}倍") \
  X(COMMON_24, "存档无法写入：已读取你的进度，但本次的改动不会被保存。") \
  X(COMMON_25, "存储空间不足，进度暂时无法保存。") \
  X(COMMON_26, "无法保存进度：本次的改动不会被保存。") \
  X(COMMON_27, "{0}的游戏文件已损坏，无法打开。") \
  /* A launcher card's lock */ \
  X(CARD_TRY, "试玩") \
  X(CARD_LOCKED, "未解锁") \
  /* Coins spent or short */ \
  X(COIN_BALANCE, "你有 {0} 金币") \
  X(COIN_SPENT, "花费 {0} 金币，剩余 {1}") \
  /* OneLine texts */ \
  X(ONE_LINE_1, "LEVEL {0}") \
  X(ONE_LINE_3, "{0}-{1}") \
  X(OL_GUIDE_1_1, "教学关卡") \
  X(OL_GUIDE_1_10, "箭头表示只能按指定方向通过") \
  X(OL_GUIDE_2_10, "双线必须通过两次") \
  X(OL_EXTEND_GUIDE_2_26, "空心点是一个‘穿越点’，当您触摸‘穿越点’时，它将被转移到另一个‘穿越点’") \
  X(OL_EXTEND_GUIDE_3_51, "黄色点是一个'方向触发'，黄色的箭头将被触发器改变方向") \
  /* Sudoku technique names */ \
  X(SUDOKU_S_FULL_HOUSE, "Full House") \
  X(SUDOKU_S_NAKED_SINGLE, "Naked Single") \
  X(SUDOKU_S_HIDDEN_SINGLE, "Hidden Single") \
  X(SUDOKU_S_LOCKED_CANDIDATE_TYPE_1, "Locked Candidates Type1") \
  X(SUDOKU_S_LOCKED_CANDIDATE_TYPE_2, "Locked Candidates Type2") \
  X(SUDOKU_S_HIDDEN_PAIR, "Hidden Pair") \
  X(SUDOKU_S_NAKED_PAIR, "Naked Pair") \
  X(SUDOKU_S_HIDDEN_TRIPLE, "Hidden Triple") \
  X(SUDOKU_S_NAKED_TRIPLE, "Naked Triple") \
  X(SUDOKU_S_HIDDEN_QUADRUPLE, "Hidden Quadruple") \
  X(SUDOKU_S_NAKED_QUADRUPLE, "Naked Quadruple") \
  X(SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1, "Unique Rectangle type 1") \
  X(SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2, "Unique Rectangle type 2") \
  X(SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3, "Unique Rectangle type 3") \
  X(SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4, "Unique Rectangle type 4") \
  X(SUDOKU_S_X_WING, "X-Wing") \
  X(SUDOKU_S_SKYSCRAPER, "Skyscraper") \
  X(SUDOKU_S_STRING_KITE_2, "2-String Kite") \
  X(SUDOKU_S_TURBOT_FISH, "Turbot Fish") \
  X(SUDOKU_S_EMPTY_RECTANGLE, "Empty Rectangle") \
  X(SUDOKU_S_W_WING, "W-Wing") \
  X(SUDOKU_S_XY_WING, "XY-Wing") \
  X(SUDOKU_S_XYZ_WING, "XYZ-Wing") \
  /* Sudoku window prompts */ \
  X(SUDOKU_1, "{0}-{1}") \
  X(SUDOKU_2, "重置后将重新开始，是否重置？") \
  X(SUDOKU_3, "沙盘将自动填充所有格的候选数，是否填充？") \
  X(SUDOKU_4, "删除沙盘中错误的数字和候选数") \
  X(SUDOKU_5, "沙盘中存在缺失的标记，是否自动填充？") \
  X(SUDOKU_6, "算法尚未完善，是否给予一个随机答案？") \
  X(SUDOKU_7, "是否继续上次未完成的游戏进度？") \
  X(SUDOKU_8, "继续") \
  X(SUDOKU_9, "新游戏") \
  X(SUDOKU_10, "重新开始") \
  /* Sudoku hint texts */ \
  X(SUDOKU_11, "行") \
  X(SUDOKU_12, "列") \
  X(SUDOKU_13, "宫") \
  X(SUDOKU_14, "因此 {0} 应该填入的数字是 {1}。") \
  X(SUDOKU_15, "观察 {0} 所在的 {1},发现尚未填入的数字是 {2}。") \
  X(SUDOKU_16, "观察 {0} 所在的 {1},发现其他格的数字 {2} 都被排除了。") \
  X(SUDOKU_17, "观察 {0} 所在的 {1},发现只有此格拥有候选数 {2}。") \
  X(SUDOKU_18, "观察 {0} 所在的 {1},发现还可填入的数字只剩 {2}。") \
  X(SUDOKU_19, "观察 {0} 所在的 {1},发现此格只剩候选数 {2}。") \
  X(SUDOKU_20, "因此应该排除关联 {0} 中 {1} 的候选数 {2}。") \
  X(SUDOKU_21, "观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。而 {5} 刚好在这{6}格的关联 {7} 。") \
  X(SUDOKU_23, "因此应该排除 {0} 内的其他候选数。") \
  X(SUDOKU_24, "因此应该排除 关联 {0} 中 {1} 的候选数 {2}。") \
  X(SUDOKU_25, "因此应该排除 {0} 内的其他候选数 和 关联 {1} 中 {2} 的候选数 {3}。") \
  X(SUDOKU_26, "观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。") \
  X(SUDOKU_27, "而 {0} 刚好在这{1}格的关联 {2} 。") \
  X(SUDOKU_28, "观察 {0} 候选数 {1} 形成了 {2}。") \
  X(SUDOKU_29, "因此应该排除红色标注的候选数。") \
  X(SUDOKU_LIST_SEPARATOR, "、") \
  /* A cell by row and column, and what separates cells in a list (a cell's own name */ \
  /* may hold the list separator) */ \
  X(SUDOKU_CELL, "R{0}C{1}") \
  X(SUDOKU_CELL_SEPARATOR, "；") \
  /* Other texts */ \
  X(TANGRAM_1, "{0} Pieces") \
  X(TANGRAM_2, "Beginner") \
  X(NEXT_STAR_NEED_TIME, "Next Star") \
  X(THREE_STAR_NEED_TIME, "3 Star") \
  X(ONLINE_REWARD_1, "congratulate!") \
  X(ONLINE_REWARD_2, "select your gift!") \
  X(ONLINE_REWARD_3, "you won {0} gold coins.") \
  X(BUY_TIP_1, "FREE!") \
  X(SEVEN_REWARD_1, "Day{0}") \
  X(NOTIFICATION_1, "获得免费提示") \
  X(NOTIFICATION_2, "这个是你要的答案么？") \
  X(NOTIFICATION_3, "新游戏") \
  X(NOTIFICATION_4, "新游戏等你挑战！") \
  X(NOTIFICATION_5, "获得1个提示") \
  X(ESCAPE_1, "此题无解!") \
  X(BRAIN_1, "脑力值") \
  X(BRAIN_2, "逻辑") \
  X(BRAIN_3, "数字") \
  X(BRAIN_4, "创造") \
  X(BRAIN_5, "分析") \
  X(BRAIN_6, "想象")

// The code's texts. Each accessor translates its source text through the current
// language at every call, so a newly loaded table applies at once.
class GameText {
 public:
  // The current language's translation of any source text (also used for texts that
  // come from data files, such as mission names); the text itself when untranslated.
  static std::string _(std::string_view text);

#define GAME_TEXT_ACCESSOR(key, source) \
  static std::string key() { return _(source); }
  GAME_TEXT_KEYS(GAME_TEXT_ACCESSOR)
#undef GAME_TEXT_ACCESSOR

  struct Entry {
    std::string_view key;
    std::string_view source;
  };
  // Every key in declaration order (for checks of the language files).
  static std::span<const Entry> Entries();
  // The source text of a key, or empty when there is no such key.
  static std::string_view Source(std::string_view key);
};

}  // namespace game
