/*
 * Checks that a JSON object template becomes a tree of game objects with their components, and
 * that bad entries are skipped with a warning. A registered factory builds each Named component,
 * whose Awake records what it can see at that moment in a shared list.
 */
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"

using namespace platform;

namespace {

std::vector<std::string> g_seen;

class Named : public Component {
 public:
  std::string label;
  void Awake() override {
    // Every object of the template exists by the time any Awake runs.
    g_seen.push_back(label + (GameObject::Find("Child") ? "+child" : "-child"));
  }
};

TEST(Prefab, BuildsTheTreeWithComponentsAndAwakesAfterwards) {
  g_seen.clear();
  Application app(nullptr);
  ComponentTypes::Register("Named", [](GameObject& o, const Json& f) -> Component* {
    // Awake must not run inside AddComponent: the label is set only on the next line and would be
    // recorded empty.
    auto* c = o.AddComponent<Named>();
    c->label = JsonString(f, "label");
    return c;
  });
  auto tpl = ParseObjectTemplate("Prefabs/Test/card", R"({
    "name": "Card", "position": [10, 20], "rotation": 30, "scale": 2,
    "components": [{"type": "Named", "label": "root"}, {"type": "Nope"}],
    "children": [{"name": "Child", "position": [5, 0], "components": [{"type": "Named", "label": "kid"}]},
                 {"name": "Hidden", "active": false}, 7]})");
  ASSERT_TRUE(tpl);
  // Starts after parsing, so both expected warnings have to come from Instantiate.
  LogCapture log;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* card = Instantiate(tpl.get(), &parent->transform());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->transform().parent(), &parent->transform());
  EXPECT_EQ(card->transform().localPosition, Vec3(10, 20, 0));
  // A single rotation number turns about z, and a single scale number applies to all three axes.
  EXPECT_EQ(card->transform().localEulerAngles.z, 30);
  EXPECT_EQ(card->transform().localScale, Vec3(2, 2, 2));
  // The entry 7 is not an object and makes no child, while the inactive one still counts.
  EXPECT_EQ(card->transform().childCount(), 2);
  EXPECT_FALSE(card->transform().Find("Hidden")->gameObject()->activeSelf());
  EXPECT_EQ(g_seen, (std::vector<std::string>{"root+child", "kid+child"}));
  EXPECT_TRUE(log.Contains("unknown component type 'Nope'", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("not a JSON object", LogLevel::Warning));
  EXPECT_EQ(Instantiate(nullptr), nullptr);
}

}  // namespace
