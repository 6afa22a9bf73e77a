#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/gobject.h"
#include "platform/gui/relations.h"

namespace gui {
namespace {

// Relations keep raw pointers both ways; freeing either side in any order must
// leave the other without a dangling pointer (ASan checks the frees).
TEST(RelationsLifetimeTest, ATargetFreedBeforeSeveralDependentsUnhooksEveryOne) {
  auto target = GObject::Create<GObject>();
  auto a = GObject::Create<GObject>(), b = GObject::Create<GObject>(), c = GObject::Create<GObject>();
  for (auto* d : {a.get(), b.get(), c.get()}) d->AddRelation(target.get(), RelationType::Width);
  target.reset();
  for (auto* d : {a.get(), b.get(), c.get()}) EXPECT_FALSE(d->relations().Has(nullptr, RelationType::Width));
  a.reset();
  b.reset();
  c.reset();
}

TEST(RelationsLifetimeTest, DependentsFreedFirstLeaveTheTargetClean) {
  auto target = GObject::Create<GObject>();
  auto a = GObject::Create<GObject>(), b = GObject::Create<GObject>();
  a->AddRelation(target.get(), RelationType::Width);
  b->AddRelation(target.get(), RelationType::Height);
  a.reset();
  b.reset();
  target->SetSize(50, 50);  // would reach a freed dependent
  target.reset();
}

}  // namespace
}  // namespace gui
