/*
 * Polls the primary pointer once per Update and hands its flipped position to the begin, move or
 * end subscribers. The three lists draw their tokens from one counter, so a token alone is enough
 * to unsubscribe. Awake, inst(), OnDestroy and the destructor all maintain the one global pointer
 * that existing() returns.
 */
#include "modes/foldingblocks/input_manager.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/input.h"

namespace game::foldingblocks {

namespace {
InputManager* g_inst = nullptr;
}

InputManager& InputManager::inst() {
  if (!g_inst) {
    platform::GameObject* obj = platform::GameObject::Create("InputManager");
    platform::GameObject::DontDestroyOnLoad(obj);
    // Awake stores the same pointer, so a component added by other means is also found by the next
    // inst() call.
    g_inst = obj->AddComponent<InputManager>();
  }
  return *g_inst;
}

InputManager* InputManager::existing() { return g_inst; }

platform::Vec2 InputManager::FromDesign(platform::Vec2 design) {
  return {design.x, static_cast<float>(platform::kDesignHeight) - design.y};
}

// The flip is its own inverse.
platform::Vec2 InputManager::ToDesign(platform::Vec2 screen) { return FromDesign(screen); }

void InputManager::Awake() { g_inst = this; }

// A world torn down frees its objects without OnDestroy.
InputManager::~InputManager() {
  // Only the registered instance clears the pointer; a second one going away must not unregister
  // the first.
  if (g_inst == this) g_inst = nullptr;
}

void InputManager::OnDestroy() {
  if (g_inst == this) g_inst = nullptr;
}

ListenerToken InputManager::Add(std::vector<Entry>& list, Handler h) {
  // Pre-increment makes the first token 1, so 0 is never handed out at the start of the count.
  list.push_back({++next_, std::move(h)});
  return next_;
}

ListenerToken InputManager::AddTouchBegin(Handler h) { return Add(onTouchBegin_, std::move(h)); }
ListenerToken InputManager::AddTouchMove(Handler h) { return Add(onTouchMove_, std::move(h)); }
ListenerToken InputManager::AddTouchEnd(Handler h) { return Add(onTouchEnd_, std::move(h)); }

void InputManager::Remove(ListenerToken token) {
  for (auto* list : {&onTouchBegin_, &onTouchMove_, &onTouchEnd_})
    std::erase_if(*list, [token](const Entry& e) { return e.token == token; });
}

int InputManager::subscriberCount() const {
  return static_cast<int>(onTouchBegin_.size() + onTouchMove_.size() + onTouchEnd_.size());
}

void InputManager::Raise(const std::vector<Entry>& list, platform::Vec2 p) {
  // A copy: a handler may unsubscribe (the board going away).
  std::vector<Entry> copy = list;
  // A handler removed during this loop is still called for the current event, because the loop
  // walks the copy.
  for (const Entry& e : copy)
    if (e.handler) e.handler(p);
}

void InputManager::Update() {
  // The mouse is the finger here; touches arrive through the same primary pointer.
  const platform::Vec2 p = FromDesign(platform::Input::mousePosition());
  if (platform::Input::GetMouseButtonDown(0)) {
    if (!onTouchBegin_.empty()) Raise(onTouchBegin_, p);
  } else if (platform::Input::GetMouseButton(0)) {
    if (!onTouchMove_.empty()) Raise(onTouchMove_, p);
  } else if (platform::Input::GetMouseButtonUp(0)) {
    if (!onTouchEnd_.empty()) Raise(onTouchEnd_, p);
  }
}

}  // namespace game::foldingblocks
