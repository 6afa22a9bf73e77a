/*
 * Finds a packaged XML text, steps down to its record list and passes that to a callback. A
 * missing asset or list is logged and the callback is not run.
 */
#include "framework/config/template_manager.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/xml.h"

namespace game {

void TemplateManager::LoadSingleXml(std::string_view path, std::string_view xmlName,
                                    const RecordsCallback& callback) {
  const std::string full = std::string(path) + std::string(xmlName);
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(full);
  if (!asset) {
    platform::Log::Info("LoadError：" + std::string(xmlName));
    return;
  }
  ParseRecords(asset->text, full, callback);
}

bool TemplateManager::ParseRecords(std::string_view text, std::string_view what, const RecordsCallback& callback) {
  auto doc = platform::ParseXml(text, what);
  if (!doc) return false;
  // In <a><b><c/></b></a> the callback receives c, not b.
  pugi::xml_node records = platform::XmlFirstElement(platform::XmlFirstElement(doc->document_element()));
  if (!records) {
    platform::Log::Warning("@Template no record list (root, first child, its first child) in " + std::string(what));
    return false;
  }
  // The node points into doc, which is destroyed on return, so the callback must copy what it
  // keeps.
  if (callback) callback(records);
  return true;
}

}  // namespace game
