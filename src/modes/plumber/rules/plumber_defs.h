#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::plumber {

enum class PipeType : int32_t { DEFAULT = 0, STRAIGHT = 1, KNEED = 2, TMODE = 3, START = 4, END = 5 };

// The primaries are single bits; a blend is two of them.
enum class PipeColor : int32_t { WHITE = 0, RED = 1, BLUE = 2, PURPLE = 3, GREEN = 4, YELLOW = 5, CYAN = 6 };

enum class PlumberDirection : int32_t { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

enum class PlumberEvent : int32_t {
  PIPE_COLOR_CHANGE = 0,
  PIPE_ROTATE = 1,
  ONE_PIPE_ROTATE_OVER = 2,
  ACCESS_ALL_ANSWER = 3,
};

struct PlumberDefine {
  static constexpr float ROTATE_DURATION = 0.1f;      // seconds of animation per quarter turn
  static constexpr float ROTETION_PER_CLICK = 90.0f;  // degrees per tap
  static constexpr int COLOR_NUM = 6;                 // highest colour number
  static constexpr int MAX_MAP_LENGTH = 9;            // largest board side
};

struct PipeName {
  static constexpr const char* START_PIPE = "StartPipe";
  static constexpr const char* TMODE_PIPE = "TModePipe";
  static constexpr const char* STRAIGHT_PIPE = "StraightPipe";
  static constexpr const char* KNEED_PIPE = "KneedPipe";
  static constexpr const char* END_PIPE = "EndPipe";
};

bool IsBlendColor(PipeColor c);
// Water of `a` joined by water of `b`: the union of their primaries; all three become CYAN.
PipeColor MixColor(PipeColor a, PipeColor b);
bool IsValidPipeType(int32_t v);
bool IsValidPipeColor(int32_t v);
const char* PipeTypeName(PipeType t);
const char* PipeColorName(PipeColor c);
// The UI item of a pipe view of this kind, or "" for DEFAULT.
const char* PipeItemName(PipeType t);

// Resource path of a packaged level: "bundle/Plumber/stage{mode}_{level}" (or the beta folder).
std::string LevelPath(int mode, int level, bool useBetaData = false);

// The first level of the first tier runs the guide over these three cells.
bool IsGuideLevel(int mode, int level);
inline constexpr int kGuideCells[3] = {11, 12, 13};

// A pipe view catching up with its model: the clockwise turn still to show (0..360).
float ViewTurn(float modelRotation, float viewRotation);
// Seconds a view spends on a clockwise turn of `degrees`: a tenth per whole quarter turn.
float TurnSeconds(float degrees);

// A listener list that tolerates changes while it dispatches: a listener removed
// during a send is skipped, one added during it waits for the next send.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Add(Handler h) {
    entries_.push_back({++last_, std::make_shared<Handler>(std::move(h))});
    return last_;
  }
  void Remove(Token t) {
    for (auto& e : entries_)
      if (e.token == t) e.handler.reset();
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.handler.reset();
    if (depth_ == 0) Compact();
  }
  bool empty() const {
    for (const auto& e : entries_)
      if (e.handler) return false;
    return true;
  }
  void Send(Args... args) {
    if (entries_.empty()) return;
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      std::shared_ptr<Handler> h = entries_[i].handler;  // kept alive while it runs
      if (h) (*h)(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
  }
  std::vector<Entry> entries_;
  Token last_ = 0;
  int depth_ = 0;
};

}  // namespace game::plumber
