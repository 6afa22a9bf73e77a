/*
 * Verifies that UI package items still contain what view code expects of them, and returns each
 * mismatch as a line of text instead of failing itself. A check loads the package if needed,
 * builds the item once, tests the bindings against that one live object and then disposes it.
 * Failures that leave nothing to inspect end the check early, while wrong bindings accumulate so
 * that one run shows them together. Declarations are kept in one shared list, and checking them
 * simply runs the same check per entry and joins the results.
 */
#include "platform/gui/package_checker.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/log.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"

namespace gui {
namespace {

// A function-local static is constructed on first call, so Declare can run from a static
// initialiser in another source file without depending on initialisation order.
std::vector<PackageChecker::Declaration>& Declared() {
  static std::vector<PackageChecker::Declaration> list;
  return list;
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string PageList(const Controller& c) {
  std::string out;
  for (int i = 0; i < c.pageCount(); ++i) out += (i ? ", " : "") + c.GetPageName(i);
  return out.empty() ? "none" : out;
}

// Walks "a.b.c" silently; on failure says where it stopped.
const GObject* FindPath(const GComponent& root, std::string_view path, std::string& why) {
  const GComponent* com = &root;
  const GObject* found = nullptr;
  std::string walked;
  while (true) {
    // For "panel.title" the first pass looks up "panel" and leaves "title" in path; the second
    // finds no dot, takes the whole rest and returns that child.
    size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    found = com->FindChild(part);
    if (!found) {
      // When the very first name is missing, why stays empty, because the caller's message already
      // names the path and there is no partial walk to report.
      if (!walked.empty()) why = Quote(walked) + " has no child " + Quote(part);
      return nullptr;
    }
    if (dot == std::string_view::npos) return found;
    walked += (walked.empty() ? "" : ".") + std::string(part);
    path.remove_prefix(dot + 1);
    // Only a component can be searched further, so a non-component in the middle of a path ends
    // the walk. The last name is returned before this cast and may be any kind.
    com = found->As<GComponent>();
    if (!com) {
      why = Quote(walked) + " is a " + PackageChecker::KindName(typeid(*found)) + ", not a component";
      return nullptr;
    }
  }
}

}  // namespace

// kind and isKind stay unset here; Check looks only at the name and the pages for this binding.
Binding Binding::Controller(std::string name, std::vector<std::string> pages) {
  Binding b;
  b.what = What::Controller;
  b.name = std::move(name);
  b.pages = std::move(pages);
  return b;
}

Binding Binding::Transition(std::string name) {
  Binding b;
  b.what = What::Transition;
  b.name = std::move(name);
  return b;
}

std::string PackageChecker::KindName(const std::type_info& type) {
  int status = 0;
  // The demangled buffer is allocated with malloc and belongs to the caller, hence the free below,
  // which also accepts null. If demangling fails, the raw type name is used.
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : type.name();
  std::free(raw);
  // For "gui::GButton" the last "::" is at index 3, so the name starts at index 5 and gives
  // "GButton".
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<std::string> PackageChecker::Check(std::string_view package, std::string_view item,
                                               const std::vector<Binding>& bindings) {
  return Check(package, item, bindings, Options{});
}

std::vector<std::string> PackageChecker::Check(std::string_view package, std::string_view item,
                                               const std::vector<Binding>& bindings, const Options& options) {
  std::vector<std::string> problems;
  const std::string where = std::string(package) + "/" + std::string(item) + ": ";
  UIPackage* pkg = UIPackage::GetByName(package);
  if (!pkg) {
    platform::LogCapture quiet;  // the failure is reported below, once
    pkg = UIPackage::AddPackage("Ui/" + std::string(package));
  }
  if (!pkg) {
    problems.push_back(std::string(package) + ": the package cannot be loaded (Ui/" + std::string(package) + ")");
    return problems;
  }
  if (!pkg->GetItem(item)) {
    problems.push_back(where + "no such item");
    return problems;
  }

  std::shared_ptr<GObject> obj;
  {
    // The capture lives only for this block, so just the lines logged while the item is being
    // built are read as its problems.
    platform::LogCapture log;
    obj = pkg->CreateObject(item);
    if (options.warningsAreProblems)
      for (const auto& line : log.lines())
        if (line.level == platform::LogLevel::Warning || line.level == platform::LogLevel::Error)
          problems.push_back(where + "while building: " + line.text);
  }
  if (!obj) {
    problems.push_back(where + "cannot be built");
    return problems;
  }

  const GComponent* com = obj->As<GComponent>();
  // Every Child, Controller and Transition binding fails for the same reason on a non-component,
  // so the reason is reported once and not per binding.
  bool saidNotComponent = false;
  for (const Binding& b : bindings) {
    // Self is settled before the component test because it also makes sense for an item that
    // builds as a plain object. The continue moves on to the next binding, whereas the default
    // break goes on to the part checks.
    switch (b.what) {
      case Binding::What::Self:
        if (b.isKind && !b.isKind(*obj))
          problems.push_back(where + "builds as a " + KindName(typeid(*obj)) + ", not a " + KindName(*b.kind));
        continue;
      default:
        break;
    }
    if (!com) {
      if (!saidNotComponent)
        problems.push_back(where + "is a " + KindName(typeid(*obj)) + ", not a component with parts");
      saidNotComponent = true;
      continue;
    }
    switch (b.what) {
      case Binding::What::Child: {
        std::string why;
        const GObject* child = FindPath(*com, b.name, why);
        const std::string want = b.kind ? KindName(*b.kind) : "object";
        if (!child) {
          problems.push_back(where + "no child " + Quote(b.name) + " (" + want + ")" + (why.empty() ? "" : ": " + why));
        } else if (b.isKind && !b.isKind(*child)) {
          problems.push_back(where + "child " + Quote(b.name) + " is a " + KindName(typeid(*child)) + ", not a " +
                             want);
        }
        break;
      }
      case Binding::What::Controller: {
        const Controller* c = com->FindController(b.name);
        if (!c) {
          problems.push_back(where + "no controller " + Quote(b.name));
          // This leaves the switch, so the page checks below run only with a controller that was
          // found.
          break;
        }
        for (const std::string& page : b.pages)
          if (!c->HasPage(page))
            problems.push_back(where + "controller " + Quote(b.name) + " has no page " + Quote(page) +
                               " (pages: " + PageList(*c) + ")");
        break;
      }
      case Binding::What::Transition:
        if (!com->FindTransition(b.name)) problems.push_back(where + "no transition " + Quote(b.name));
        break;
      case Binding::What::Self:
        break;
    }
  }
  // Disposal comes last because com and the children found above point into this object. The
  // returns further up happen before anything was built, so they have nothing to dispose.
  obj->Dispose();
  return problems;
}

bool PackageChecker::Declare(std::string package, std::string item, std::vector<Binding> bindings) {
  for (auto& d : Declared())
    if (d.package == package && d.item == item) {
      // Bindings are appended without looking for duplicates: one declared twice is checked twice
      // and, if wrong, reported twice.
      for (auto& b : bindings) d.bindings.push_back(std::move(b));
      return true;
    }
  Declared().push_back({std::move(package), std::move(item), std::move(bindings)});
  return true;
}

// This is a reference to the live list, so later Declare and ClearDeclarations calls show through
// it and can invalidate iterators into it.
const std::vector<PackageChecker::Declaration>& PackageChecker::declarations() { return Declared(); }

void PackageChecker::ClearDeclarations() { Declared().clear(); }

std::vector<std::string> PackageChecker::CheckDeclared() { return CheckDeclared(Options{}); }

std::vector<std::string> PackageChecker::CheckDeclared(const Options& options) {
  std::vector<std::string> all;
  for (const auto& d : Declared()) {
    auto p = Check(d.package, d.item, d.bindings, options);
    all.insert(all.end(), p.begin(), p.end());
  }
  return all;
}

// An empty list gives an empty string; otherwise every line, including the last, ends with a
// newline.
std::string PackageChecker::Describe(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

}  // namespace gui
