/*
 * Turns a behaviour tree's JSON into a plan, and a plan into running nodes. ReadNode sorts each
 * piece of JSON into a leaf, a branch or the use of a shared file, and the three readers call back
 * into it or end there. Depth is passed along through branches and shared files alike. Copy gives
 * a plan its own leaves, which Build then places directly in the running tree.
 */
#include "engine/behavior/BehaviorPlan.h"

#include "engine/behavior/BehaviorTask.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// The root has depth 0. Since a shared file adds a level too, one that uses itself ends here with
// an error instead of recursing without end.
constexpr int kDeepestTree = 64;

BehaviorPlan ReadNode(const Json& json, Reader& reader, int depth);

/// Replaces every text "$name" with that parameter's value.
void FillIn(Json& json, const Json& parameters) {
  // Only a whole text is replaced, and by a value of whatever type: with speed set to 3, "$speed"
  // becomes the number 3, while "at $speed" stays as it is. Member names are left alone, and a
  // value put in is not searched again.
  if (json.IsArray()) {
    for (Json& item : json.Items()) FillIn(item, parameters);
  } else if (json.IsObject()) {
    for (Json::Member& member : json.Members()) FillIn(member.value, parameters);
  } else if (json.IsString() && json.AsString().starts_with('$')) {
    const Json* value = parameters.Find(json.AsString().substr(1));
    if (!value) json.Fail(fmt::format("unknown parameter \"{}\"", json.AsString()));
    json = *value;
  }
}

// The file's "parameters" serve as defaults, and the other keys beside "use" override them. A key
// the file does not list is an error, so a misspelt one cannot go unnoticed.
BehaviorPlan ReadShared(const Json& use, Reader& reader, int depth) {
  const Json& name = use.At("use");
  const ContentFile* file = reader.AssetsFor(name).files.Find("behaviors", name.AsString(), ".json");
  if (!file) name.Fail(fmt::format("there is no \"{}\" among the behaviors", name.AsString()));
  const Json shared = file->ReadJson();
  Json parameters = shared.Find("parameters") ? shared.At("parameters") : Json();
  for (const auto& [key, value] : use.Members()) {
    if (key == "use") continue;
    if (!parameters.Find(key)) value.Fail(fmt::format("\"{}\" has no parameter \"{}\"", name.AsString(), key));
    parameters.Set(key, value);
  }
  Json tree = shared.At("tree");
  FillIn(tree, parameters);
  return ReadNode(tree, reader, depth + 1);
}

BehaviorPlan ReadLeaf(const std::string& className, const Json& fields, Reader& reader) {
  BehaviorPlan plan{.taskClass = FindClass(className)};
  // The task stays null for an unknown class, for one that cannot be created and for one that is
  // not a BehaviorTask, so a single test below reports all three.
  if (plan.taskClass && plan.taskClass->create) {
    plan.task = std::dynamic_pointer_cast<BehaviorTask>(std::shared_ptr(plan.taskClass->create()));
  }
  if (!plan.task) fields.Fail(fmt::format("unknown node \"{}\"", className));
  // A leaf written as a bare name keeps its default fields. The cast to void* yields the address
  // of the whole object, which can differ from that of its BehaviorTask base.
  if (!fields.IsString()) plan.taskClass->Read(dynamic_cast<void*>(plan.task.get()), fields, reader);
  return plan;
}

BehaviorPlan ReadBranch(BranchKind kind, const Json& content, Reader& reader, int depth) {
  BehaviorPlan plan{.kind = kind};
  if (kind == BranchKind::Wait) {
    Vec2 seconds;
    FieldType<Vec2>::Read(seconds, content, reader);
    plan.shortestWait = seconds.x;
    plan.longestWait = seconds.y;
  } else if (kind == BranchKind::Repeat || kind == BranchKind::Invert) {
    // These two hold a single node rather than a list, and Build relies on finding exactly that
    // one child.
    plan.children.push_back(ReadNode(content, reader, depth + 1));
  } else {
    for (const Json& child : content.Items()) plan.children.push_back(ReadNode(child, reader, depth + 1));
  }
  return plan;
}

BehaviorPlan ReadNode(const Json& json, Reader& reader, int depth) {
  if (depth > kDeepestTree) json.Fail("the tree is too deep, or uses itself");
  if (json.IsString()) return ReadLeaf(json.AsString(), json, reader);
  if (json.Find("use")) return ReadShared(json, reader, depth);

  // The capitalised key names the node and the others are its options, as in {"Selector": [...],
  // "abort": "Self"}.
  const auto namesNode = [](const Json::Member& member) { return member.name[0] >= 'A' && member.name[0] <= 'Z'; };
  if (std::ranges::count_if(json.Members(), namesNode) != 1) json.Fail("a node has exactly one capitalised key");
  const auto& [name, content] = *std::ranges::find_if(json.Members(), namesNode);
  const std::optional<BranchKind> kind = ParseEnum<BranchKind>(name);
  // Without this, ReadLeaf would take the text for a bare name and ignore it.
  if (!kind && content.IsString()) content.Fail(fmt::format("expected the fields of \"{}\"", name));
  BehaviorPlan plan = kind ? ReadBranch(*kind, content, reader, depth) : ReadLeaf(name, content, reader);

  for (const auto& [key, value] : json.Members()) {
    // Relies on the order of BranchKind: Sequence, Selector and RandomSelector come first, and
    // they are the kinds built as a SerialNode, which takes an abort type.
    if (key == "abort" && kind && *kind <= BranchKind::RandomSelector) {
      FieldType<AbortType>::Read(plan.abort, value, reader);
    } else if (key == "count" && kind == BranchKind::Repeat) {
      plan.count = value.AsInt();
    } else if (key == "endOnFailure" && kind == BranchKind::Repeat) {
      plan.endOnFailure = value.AsBool();
    } else if (key != name) {
      value.Fail(fmt::format("\"{}\" takes no \"{}\" beside it", name, key));
    }
  }
  return plan;
}

}  // namespace

BehaviorPlan BehaviorPlan::Read(const Json& json, Reader& reader) { return ReadNode(json, reader, 0); }

BehaviorPlan BehaviorPlan::Copy() const {
  // The plain copy still shares its leaves with the original, so the children are copied in turn
  // and a leaf is created anew before its fields are copied over.
  BehaviorPlan copy = *this;
  for (BehaviorPlan& child : copy.children) child = child.Copy();
  if (task) {
    copy.task = std::static_pointer_cast<BehaviorTask>(std::shared_ptr(taskClass->create()));
    taskClass->Copy(dynamic_cast<void*>(copy.task.get()), dynamic_cast<const void*>(task.get()));
  }
  return copy;
}

// A leaf is its own running node, so building one plan for two trees would leave its leaves
// pointing at the second; Copy the plan first.
std::shared_ptr<BehaviorNode> BehaviorPlan::Build(BehaviorTree& tree) const {
  if (task) {
    task->tree = &tree;
    return task;
  }
  BehaviorNodes nodes;
  for (const BehaviorPlan& child : children) nodes.push_back(child.Build(tree));
  switch (kind) {
    case BranchKind::Parallel: return std::make_shared<ParallelNode>(std::move(nodes));
    case BranchKind::Repeat: return std::make_shared<RepeatNode>(nodes[0], count, endOnFailure);
    case BranchKind::Invert: return std::make_shared<InvertNode>(nodes[0]);
    case BranchKind::Wait: return std::make_shared<WaitNode>(shortestWait, longestWait);
    // Covers the three serial kinds. A plan that was never read is a Sequence without children,
    // which succeeds at once.
    default:
      const TaskStatus carryOn = kind == BranchKind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
      return std::make_shared<SerialNode>(std::move(nodes), carryOn, abort, kind == BranchKind::RandomSelector);
  }
}

}  // namespace engine
