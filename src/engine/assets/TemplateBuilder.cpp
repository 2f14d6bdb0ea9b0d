/*
 * Builds a template's objects in two passes over its flattened JSON. BuildTree makes the objects,
 * sets their properties and attaches components, queueing each component with its JSON in
 * `unread`. ReadFields then fills and validates the queue, so it must come second, when the whole
 * tree stands. Both passes share one reader, which gathers the problems that do not stop the
 * build.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kMostObjects = 20'000;

// The case of the first letter alone decides whether a key is a component or a property of the
// object.
bool NamesComponent(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

template <class T>
T ReadAs(const Json& json, Reader& reader) {
  T value{};
  FieldType<T>::Read(value, json, reader);
  return value;
}

}  // namespace

std::shared_ptr<GameObject> TemplateBuilder::BuildTree(std::string name, const Json& json) {
  auto root = std::make_shared<GameObject>(nullptr, std::move(name));
  Build(*root, json);
  return root;
}

void TemplateBuilder::Build(GameObject& object, const Json& json) {
  const size_t first = unread.size();
  for (const auto& [key, value] : json.Members())
    NamesComponent(key) ? AddComponent(object, key, value) : ReadProperty(object, key, value);
  // `first` marks where this object's components begin in the shared queue. They expand before the
  // children are built, because BuildChildren looks for objects that exist already.
  for (size_t i = first; i < unread.size(); i++) {
    Attempt(*unread[i].first, [&] { unread[i].first->Expand(*unread[i].second, reader); });
  }
  if (const Json* children = json.Find("children")) BuildChildren(object, *children);
}

void TemplateBuilder::BuildChildren(GameObject& object, const Json& children) {
  // Objects that a component made (a model's bones) can be given components and children by name.
  std::vector<GameObject*> ready;
  // All names are looked up before any child is built, so that a new child is not mistaken for one
  // that was there before.
  for (const auto& member : children.Members()) ready.push_back(object.FindDescendant(member.name));

  for (size_t i = 0; i < ready.size(); i++) {
    const auto& [key, child] = children.Members()[i];
    const Json* repeat = child.Find("repeat");
    for (int copies = repeat ? repeat->AsInt() : 1; copies > 0; copies--) {
      // The count covers the whole tree, because nested repeats multiply: 200 within 200 asks for
      // 40,000 inner objects.
      if (++objectCount > kMostObjects) (repeat ? *repeat : child).Fail("the template has too many objects");
      // "Rat#2" makes a child called "Rat", so siblings can share a name although their keys
      // differ.
      Build(ready[i] ? *ready[i] : object.AddChild(key.substr(0, key.find('#'))), child);
    }
  }
}

void TemplateBuilder::AddComponent(GameObject& object, std::string_view key, const Json& fields) {
  const size_t mark = key.find('#');
  const ClassInfo* info = FindClass(key.substr(0, mark));
  if (!info || !info->create || !info->Is("Component") || !fields.IsObject()) {
    // This is noted and not thrown, so the rest of the template is still built.
    reader.problems.push_back(
        fmt::format("{}: {} \"{}\"", fields.Place(), fields.IsObject() ? "unknown component" : "expected the fields of", key));
    return;
  }
  Component& component = object.Attach(*info);
  if (mark != std::string_view::npos) component.label = key.substr(mark + 1);
  unread.emplace_back(&component, &fields);
}

void TemplateBuilder::ReadProperty(GameObject& object, std::string_view key, const Json& value) {
  if (key == "at") {
    object.SetLocalPosition(ReadAs<Vec3>(value, reader));
  } else if (key == "turn") {
    // A single number is a yaw; anything else is read as three Euler angles.
    object.SetLocalRotation(value.IsNumber() ? Yaw(value.AsFloat()) : Euler(ReadAs<Vec3>(value, reader)));
  } else if (key == "scale") {
    object.SetLocalScale(ReadAs<Vec3>(value, reader));
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "layer") {
    object.SetLayer(ReadAs<Layer>(value, reader));
  } else if (key == "tag") {
    object.tag = value.AsString();
  } else if (key != "children" && key != "repeat" && key != "abstract") {
    // The three keys excepted above are no properties: Build handles "children" and BuildChildren
    // "repeat", while "abstract" has no effect here. Any other key throws and ends the build.
    value.Fail(fmt::format("an object has no \"{}\"", key));
  }
}

void TemplateBuilder::ReadFields() {
  for (const auto& [component, fields] : unread) {
    // The cast to void* gives the start of the complete object, which can differ from the address
    // of its Component part.
    Attempt(*component, [&] { component->Class().Read(dynamic_cast<void*>(component), *fields, reader); });
  }
  // A second loop, so that each Validate finds the fields of all components already read.
  for (const auto& [component, fields] : unread) Attempt(*component, [&] { component->Validate(*fields, reader); });
}

void TemplateBuilder::Attempt(Component& component, const std::function<void()>& step) {
  reader.object = &component.Object();
  try {
    // A DataError ends this step only; the other components still get theirs.
    step();
  } catch (const DataError& error) {
    reader.problems.push_back(fmt::format("{} ({})", error.what(), component.Class().name));
  }
}

}  // namespace engine
