/*
 * Draws the in-game debug window with ImGui and connects it to the log capture. Start begins
 * capturing, takes a share of the ImGui layer and registers a GUI pass that runs OnGUI while the
 * component is active; OnDestroy undoes this. OnGUI draws either the small FPS button or the
 * expanded window, whose page row selects the page to draw. The pages work directly on the
 * debugger's members, so a click or a filter change takes effect as the window is drawn.
 */
#include "framework/debug/debugger.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "platform/core/application.h"
#include "platform/core/resources.h"
#include "platform/imgui/imgui_layer.h"

namespace game {
namespace {

using platform::Color;
using platform::Vec2;

ImVec4 ToIm(const Color& c) { return {c.r, c.g, c.b, c.a}; }

constexpr float kTextFieldFontSize = 30, kLabelFontSize = 50, kButtonFontSize = 30;
constexpr float kScrollbarWidth = 60;
constexpr float kFpsButtonWidth = 160, kFpsButtonHeight = 60;
constexpr float kDetailHeight = 100;
constexpr float kLogListShare = 0.76f;

constexpr const char* kPageNames[] = {"Console", "Memory", "System", "Screen", "Quality", "Environment"};

// Puts the next item on the current line when it still fits there.
void FlowSameLine(float nextWidth, bool first) {
  if (first) return;
  const ImGuiStyle& style = ImGui::GetStyle();
  float lastEnd = ImGui::GetItemRectMax().x;
  // The content limit is relative to the window while the item rectangle is in screen coordinates,
  // so the window position is added before comparing.
  float limit = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
  if (lastEnd + style.ItemSpacing.x + nextWidth <= limit) ImGui::SameLine();
}

std::string FormatNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

const char* Debugger::Version() {
#ifdef PC_VERSION
  return PC_VERSION;
#else
  return "1.0";
#endif
}

void Debugger::Start() {
  // Capturing starts before the application check, so log lines are collected even when there is
  // no application to draw in.
  StartCapture();
  platform::Application* app = platform::Application::Current();
  if (!app) return;
  machine_ = platform::QueryMachineInfo(app);
  layer_ = platform::ImGuiLayer::Acquire(*app);
  // The pages' Chinese labels and buttons, so their first frame already has the glyphs.
  layer_->AddGlyphs(
      "卸载未使用的资源使用GC垃圾回收操作系统：系统内存：处理器：处理器数量：显卡：显卡类型：显存：显卡标识：显卡供应商："
      "显卡供应商标识码：设备模式：设备名称：设备类型：设备标识：DPI：分辨率：全屏图形质量：[最低][最高]降低一级图形质量"
      "提升一级图形质量项目名称：项目版本：公司名称：退出程序");
  // The fonts are fetched once here and only pushed while drawing.
  titleFont_ = layer_->defaultFont();
  textFieldFont_ = layer_->Font(kTextFieldFontSize);
  labelFont_ = layer_->Font(kLabelFontSize);
  buttonFont_ = layer_->Font(kButtonFontSize);
  // The pass captures this, so it must be removed before the debugger goes away; OnDestroy does
  // that.
  pass_ = layer_->AddGuiPass([this] {
    if (isActiveAndEnabled()) OnGUI();
  });
}

void Debugger::Update() { Tick(platform::Time::realtimeSinceStartup()); }

void Debugger::OnDestroy() {
  StopCapture();
  // The pass is removed while the layer is still held, since the reset below gives up this
  // object's hold on it.
  if (layer_) layer_->RemoveGuiPass(pass_);
  layer_.reset();
}

void Debugger::OnGUI() {
  if (!AllowDebugging || !layer_) return;
  const ImGuiIO& io = ImGui::GetIO();
  const Vec2 screen{io.DisplaySize.x, io.DisplaySize.y};
  // Each push in this method has its pop further down, in reverse order; an early return in
  // between would leave ImGui's stacks unbalanced.
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, kScrollbarWidth);
  ImGui::PushFont(titleFont_);
  // Position only when our rectangle changed, so a drag in the GUI is not undone.
  if (!appliedRect_ || *appliedRect_ != windowRect)
    ImGui::SetNextWindowPos(ImVec2(windowRect.x, windowRect.y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(windowRect.w, windowRect.h), ImGuiCond_Always);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;
  if (!expansion) flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  // ImGui needs End even when Begin returns false, so only the contents are conditional.
  if (ImGui::Begin("DEBUGGER###debugger0", nullptr, flags)) {
    ImGui::PushFont(buttonFont_);
    if (expansion) {
      DrawExpanded(screen);
    } else {
      DrawCollapsed();
    }
    ImGui::PopFont();
  }
  // Read before End, because GetWindowPos refers to the window currently being built.
  ImVec2 pos = ImGui::GetWindowPos();
  ImGui::End();
  ImGui::PopFont();
  ImGui::PopStyleVar();
  windowRect.x = pos.x;
  windowRect.y = pos.y;
  // Remembers the rectangle including a drag by the user. The next frame then finds both equal and
  // leaves the position alone, unless other code has changed windowRect.
  appliedRect_ = windowRect;
}

void Debugger::DrawCollapsed() {
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(fpsColor));
  const Vec2 screen{ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y};
  // The part after "###" alone forms the ImGui ID, so the button keeps its identity while the FPS
  // number in its label changes.
  bool pressed = ImGui::Button(("FPS:" + std::to_string(fps) + "###fps").c_str(),
                               ImVec2(kFpsButtonWidth, kFpsButtonHeight));
  ImGui::PopStyleColor();
  if (pressed) Expand(screen);
}

void Debugger::DrawExpanded(Vec2 screen) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float btnH = static_cast<float>(BTN_H);

  // Instruction row.
  float avail = ImGui::GetContentRegionAvail().x;
  // Leaves 100 pixels for the Confirm button, but never gives the field less than half the row:
  // 600 available gives 500, 150 gives 75.
  float fieldW = std::max(avail - 100.0f, avail * 0.5f);
  ImGui::PushFont(textFieldFont_);
  // An ImGui frame is the font size plus twice the vertical padding, so this padding makes the
  // field btnH high. GetFontSize reads the font pushed just above, so that push has to come first.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(style.FramePadding.x, std::max(0.0f, (btnH - ImGui::GetFontSize()) / 2)));
  ImGui::SetNextItemWidth(fieldW);
  bool entered = ImGui::InputText((std::string("##") + TF_GM_INDTRUCTION).c_str(), &currGmInstruction,
                                  ImGuiInputTextFlags_EnterReturnsTrue);
  ImGui::PopFont();
  ImGui::SameLine();
  // Same frame padding as the field, so the row is no taller than its items.
  bool confirmed = ImGui::Button("Confirm", ImVec2(std::max(1.0f, avail - fieldW - style.ItemSpacing.x), btnH));
  ImGui::PopStyleVar();
  if (entered || confirmed) SubmitInstruction();

  // Page row.
  float pageW = std::max(1.0f, (avail - 6 * style.ItemSpacing.x) / 7);
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(fpsColor));
  bool collapse = ImGui::Button(("FPS:" + std::to_string(fps) + "###fpsExpanded").c_str(), ImVec2(pageW, btnH));
  ImGui::PopStyleColor();
  // The index serves both as position in kPageNames and as DebugType value, so the names must stay
  // in the order of the enumeration.
  for (int i = 0; i < 6; ++i) {
    ImGui::SameLine();
    bool selected = static_cast<int>(debugType) == i;
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(selected ? kWhite : kGray));
    if (ImGui::Button(kPageNames[i], ImVec2(pageW, btnH))) debugType = static_cast<DebugType>(i);
    ImGui::PopStyleColor();
  }
  // Handled only after the whole row is drawn and its colours are popped; the return skips the
  // page body for the rest of this frame.
  if (collapse) {
    Collapse();
    return;
  }

  switch (debugType) {
    case DebugType::Console: DrawConsole(screen); break;
    case DebugType::Memory: DrawMemory(); break;
    case DebugType::System: DrawSystem(); break;
    case DebugType::Screen: DrawScreen(); break;
    case DebugType::Quality: DrawQuality(); break;
    case DebugType::Environment: DrawEnvironment(); break;
  }
}

void Debugger::DrawConsole(Vec2 screen) {
  const ImGuiStyle& style = ImGui::GetStyle();
  if (ImGui::Button("Clear")) Clear();
  struct Filter {
    const char* name;
    int count;
    // Points at the debugger's own flag, so the checkbox below switches the filter directly.
    bool* shown;
  } filters[] = {{"Info", infoLogCount, &showInfoLog},
                 {"Warning", warningLogCount, &showWarningLog},
                 {"Error", errorLogCount, &showErrorLog},
                 {"Fatal", fatalLogCount, &showFatalLog}};
  for (auto& f : filters) {
    std::string label = std::string(f.name) + " [" + std::to_string(f.count) + "]";
    // The width the checkbox will take: a square of frame height, the inner gap and the text. It
    // must be known before the item is drawn to decide whether it fits on the line.
    float width = ImGui::GetFrameHeight() + style.ItemInnerSpacing.x + ImGui::CalcTextSize(label.c_str()).x;
    FlowSameLine(width, false);
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(*f.shown ? kWhite : kGray));
    ImGui::Checkbox((label + "###filter" + f.name).c_str(), f.shown);
    ImGui::PopStyleColor();
  }

  // The list takes its share of the screen but leaves room for the detail box.
  float room = ImGui::GetContentRegionAvail().y - kDetailHeight - style.ItemSpacing.y;
  // The outer maximum wins over both limits: on a screen 1000 high the share is 760, a room of 500
  // cuts it to 500, and a room of 60 or even a negative one still gives 100.
  float listH = std::max(std::min(kLogListShare * screen.y, room), 2 * kLabelFontSize);
  ImGui::BeginChild("##logList", ImVec2(0, listH), true);
  ImGui::PushFont(labelFont_);
  std::vector<int> visible = VisibleLines();
  // The clipper builds only the rows in view, which keeps a long log cheap. It assumes rows of
  // equal height, so a message must not spread over several lines here.
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(visible.size()));
  while (clipper.Step()) {
    for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
      // Maps the row to its place in logInformations. The selection and the ImGui ID use that
      // index rather than the row, so changing a filter does not move the selection to another
      // message.
      int index = visible[static_cast<size_t>(row)];
      const LogData& line = logInformations[static_cast<size_t>(index)];
      // One text line per row; the detail box below shows the whole message.
      std::string text = "[" + line.type + "] [" + line.time + "] " +
                         line.message.substr(0, line.message.find_first_of("\r\n")) + "###log" +
                         std::to_string(index);
      ImGui::PushStyleColor(ImGuiCol_Text, ToIm(LevelColor(line.type)));
      if (ImGui::Selectable(text.c_str(), currentLogIndex == index)) currentLogIndex = index;
      ImGui::PopStyleColor();
    }
  }
  ImGui::PopFont();
  // Scroll values belong to the current child window and have to be read before EndChild.
  scrollLogView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();

  ImGui::BeginChild("##logDetail", ImVec2(0, kDetailHeight), true);
  ImGui::PushFont(labelFont_);
  ImGui::PushTextWrapPos(0.0f);
  std::string detail = SelectedDetail();
  // TextUnformatted takes the text as it is, so a percent sign in a log message is not read as a
  // format.
  ImGui::TextUnformatted(detail.c_str(), detail.c_str() + detail.size());
  ImGui::PopTextWrapPos();
  ImGui::PopFont();
  scrollCurrentLogView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
}

void Debugger::Label(const std::string& text) {
  if (layer_) layer_->AddGlyphs(text);  // a device name may hold more
  ImGui::PushFont(labelFont_);
  // A wrap position of 0 wraps at the right edge of the window's content, so long values stay
  // readable.
  ImGui::PushTextWrapPos(0.0f);
  ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopFont();
}

void Debugger::DrawMemory() {
  Label("Memory Information");
  ImGui::BeginChild("##memoryBox", ImVec2(0, kDetailHeight), true);
  ImGui::EndChild();
  // A width of -FLT_MIN stretches the button to the right edge; a height of 0 keeps the default.
  if (ImGui::Button("卸载未使用的资源", ImVec2(-FLT_MIN, 0))) {
    platform::Resources::Instance().ClearCache();
    platform::Log::Info("Debugger: the resource cache was cleared");
  }
  if (ImGui::Button("使用GC垃圾回收", ImVec2(-FLT_MIN, 0)))
    platform::Log::Info("Debugger: memory is freed as it goes; there is no collector to run");
}

void Debugger::DrawSystem() {
  Label("System Information");
  ImGui::BeginChild("##systemList", ImVec2(0, 0), true);
  // Stays unset when Start found no application; the list is then empty.
  if (machine_) {
    const platform::MachineInfo& m = *machine_;
    Label("操作系统：" + m.operatingSystem);
    Label("系统内存：" + std::to_string(m.systemMemoryMB) + "MB");
    Label("处理器：" + m.processor);
    Label("处理器数量：" + std::to_string(m.processorCount));
    Label("显卡：" + m.graphicsDevice);
    Label("显卡类型：" + m.graphicsDeviceType);
    // The unit is added only to an actual size: "8192" becomes "8192MB", while "n/a" stays as it
    // is.
    Label("显存：" + (m.graphicsMemory == "n/a" ? m.graphicsMemory : m.graphicsMemory + "MB"));
    Label("显卡标识：" + m.graphicsDeviceId);
    Label("显卡供应商：" + m.graphicsVendor);
    Label("显卡供应商标识码：" + m.graphicsVendorId);
    Label("设备模式：" + m.deviceModel);
    Label("设备名称：" + m.deviceName);
    Label("设备类型：" + m.deviceType);
    Label("设备标识：" + m.deviceId);
  }
  scrollSystemView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
}

void Debugger::DrawScreen() {
  Label("Screen Information");
  Label("DPI：" + FormatNumber(platform::Screen::dpi()));
  Label("分辨率：" + platform::ResolutionText());
  // The same switch as the F11 key.
  if (ImGui::Button("全屏", ImVec2(-FLT_MIN, 0))) platform::Screen::SetFullScreen(!platform::Screen::fullScreen());
}

void Debugger::DrawQuality() {
  Label("Quality Information");
  // Drawn before the buttons, so a click shows in the label from the next frame on.
  Label(QualityLabel());
  if (ImGui::Button("降低一级图形质量", ImVec2(-FLT_MIN, 0))) QualityDown();
  if (ImGui::Button("提升一级图形质量", ImVec2(-FLT_MIN, 0))) QualityUp();
}

void Debugger::DrawEnvironment() {
  Label("Environment Information");
  Label(std::string("项目名称：") + kProductName);
  Label(std::string("项目版本：") + Version());
  if (machine_) Label(machine_->engineVersion);
  Label(std::string("公司名称：") + kCompanyName);
  if (ImGui::Button("退出程序", ImVec2(-FLT_MIN, 0))) {
    if (auto* app = platform::Application::Current()) app->Quit();
  }
}

}  // namespace game
