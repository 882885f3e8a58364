/*
 * Builds detached node trees from scene JSON in two passes. Builder first creates the nodes depth
 * first, while the FieldLoadContext tracks the current place for error messages and gathers
 * references to other nodes. Once all nodes of the file exist, LoadText resolves those references
 * by id or by path. Errors leave the build as exceptions that LoadText turns into an error text,
 * and the caller's roots are added to only when the whole file has loaded.
 */
#include "platform/SceneLoader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/BehaviourRegistry.h"
#include "platform/CanvasScaler.h"
#include "platform/FieldLoadContext.h"
#include "platform/Fields.h"
#include "platform/Files.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/JsonInput.h"
#include "platform/Node.h"
#include "platform/NodeCloner.h"
#include "platform/RectMask.h"
#include "platform/Resources.h"
#include "platform/SceneDataError.h"
#include "platform/Text.h"

namespace Vantry::Platform {

using nlohmann::json;

namespace {

// The full list of keys a node may have. A key newly read in Build must be added here too, or
// files that use it fail with "unknown field".
const char* const kNodeKeys[] = {"name",       "id",   "active", "mayOverlap", "rect",     "image", "text",
                                 "groupAlpha", "mask", "scaler", "behaviours", "children", "prefab"};

// Called back by LoadRecord with an untyped pointer. The cast is valid only if that pointer was
// made from a `Behaviour*`, not from a pointer to a derived class, which is why LoadBehaviours
// passes the address of a `Behaviour&`.
void WalkBehaviour(void* b, FieldVisitor& v) {
    static_cast<Behaviour*>(b)->Fields(v);
}

// The type of `element` picks the loader. When loading throws, Pop is skipped, so the context
// still names the failing key when LoadText asks it for the place.
template <class T>
void LoadElement(const json& in, T& element, const char* key, FieldLoadContext& ctx) {
    ctx.Push(key);
    FieldTypeOf<T>().load(in, &element, ctx);
    ctx.Pop();
}

// One Builder serves a whole file, so an id must be unique across all its roots. The pointers in
// `m_ids` stay good while nodes are moved about, because only the owning unique_ptr moves. Ids
// inside a cloned prefab are not entered here, so a "#id" reference cannot reach them, though a
// path can.
class Builder {
public:
    Builder(const BehaviourRegistry& registry, Resources& resources, FieldLoadContext& ctx)
        : m_registry(registry), m_resources(resources), m_ctx(ctx) {}

    // Builds one node and, by recursion, its children. A root has depth 1, so level 100 still
    // loads and level 101 fails. The code after each Fail relies on it not returning.
    std::unique_ptr<Node> Build(const json& in, const std::string& parentPath, int depth = 1) {
        m_ctx.SetNodePath(parentPath.empty() ? "(root)" : parentPath + "/?");
        if (depth > SceneLoader::kMaxNodeDepth) {
            m_ctx.Fail("nodes are nested deeper than " + std::to_string(SceneLoader::kMaxNodeDepth) +
                       " levels");
        }
        if (!in.is_object()) {
            m_ctx.Fail("a node must be an object");
        }
        if (in.contains("name") && in["name"].is_string()) {
            m_ctx.SetNodePath(parentPath.empty() ? in["name"].get<std::string>()
                                                 : parentPath + "/" + in["name"].get<std::string>());
        }
        for (auto it = in.begin(); it != in.end(); ++it) {
            // Keys that begin with "//" are notes in the file and are skipped; `rfind` with
            // position 0 tests just the start of the key.
            bool known = it.key().rfind("//", 0) == 0;
            for (const char* k : kNodeKeys) {
                known = known || it.key() == k;
            }
            if (!known) {
                m_ctx.Push(it.key());
                m_ctx.Fail("unknown field");
            }
        }

        std::unique_ptr<Node> node;
        if (in.contains("prefab")) {
            m_ctx.Push("prefab");
            if (!in["prefab"].is_string()) {
                m_ctx.Fail("expected a prefab name");
            }
            std::string error;
            Node* prefab = m_resources.GetPrefab(in["prefab"].get<std::string>(), m_registry, error);
            if (prefab == nullptr) {
                m_ctx.Fail("prefab \"" + in["prefab"].get<std::string>() + "\" does not load: " + error);
            }
            m_ctx.Pop();
            // The keys read below change this node, so it has to be a copy: the prefab node itself
            // belongs to the resources and may be asked for again. A prefab node may leave out
            // "name" and then keeps the prefab's own.
            node = NodeCloner::Clone(*prefab);
        } else {
            node = std::make_unique<Node>();
            if (!in.contains("name")) {
                m_ctx.Fail("a node needs a \"name\"");
            }
        }
        if (in.contains("name")) {
            if (!in["name"].is_string() || in["name"].get<std::string>().empty()) {
                m_ctx.Push("name");
                m_ctx.Fail("expected a non-empty string");
            }
            node->SetName(in["name"].get<std::string>());
        }
        // Worked out again from the node itself, since a node made from a prefab may have no
        // "name" in this file.
        const std::string path = parentPath.empty() ? node->Name() : parentPath + "/" + node->Name();
        m_ctx.SetNodePath(path);

        if (in.contains("id")) {
            m_ctx.Push("id");
            if (!in["id"].is_string() || in["id"].get<std::string>().empty()) {
                m_ctx.Fail("expected a non-empty string");
            }
            const std::string id = in["id"].get<std::string>();
            if (m_ids.count(id) != 0) {
                m_ctx.Fail("the id \"" + id + "\" is already used by node '" + m_idPaths[id] + "'");
            }
            m_ids[id] = node.get();
            // Kept as text: the first holder's ancestors are not linked up yet while the file is read.
            m_idPaths[id] = path;
            node->SetLocalId(id);
            m_ctx.Pop();
        }
        if (in.contains("active")) {
            m_ctx.Push("active");
            bool active = true;
            FieldTypeOf<bool>().load(in["active"], &active, m_ctx);
            node->SetActive(active);
            m_ctx.Pop();
        }
        if (in.contains("mayOverlap")) {
            m_ctx.Push("mayOverlap");
            bool mayOverlap = false;
            FieldTypeOf<bool>().load(in["mayOverlap"], &mayOverlap, m_ctx);
            node->SetMayOverlap(mayOverlap);
            m_ctx.Pop();
        }
        if (in.contains("rect")) {
            LoadElement(in["rect"], node->Rect(), "rect", m_ctx);
        }
        if (in.contains("image")) {
            LoadElement(in["image"], node->AddImage(), "image", m_ctx);
        }
        if (in.contains("text")) {
            LoadElement(in["text"], node->AddText(), "text", m_ctx);
        }
        if (in.contains("groupAlpha")) {
            LoadElement(in["groupAlpha"], node->AddGroupAlpha(), "groupAlpha", m_ctx);
        }
        if (in.contains("mask")) {
            LoadElement(in["mask"], node->AddMask(), "mask", m_ctx);
        }
        if (in.contains("scaler")) {
            LoadElement(in["scaler"], node->AddScaler(), "scaler", m_ctx);
        }
        if (in.contains("behaviours")) {
            LoadBehaviours(in["behaviours"], *node);
        }
        if (in.contains("children")) {
            const json& children = in["children"];
            if (!children.is_array()) {
                m_ctx.Push("children");
                m_ctx.Fail("expected an array of nodes");
            }
            for (const auto& c : children) {
                // The child is attached once its whole subtree is built. The recursive call has
                // moved the context to the child's path, so it is set back for errors in what
                // follows.
                node->AddChild(Build(c, path, depth + 1));
                m_ctx.SetNodePath(path);
            }
        }
        return node;
    }

    std::map<std::string, Node*>& Ids() { return m_ids; }

private:
    void LoadBehaviours(const json& list, Node& node) {
        if (!list.is_array()) {
            m_ctx.Push("behaviours");
            m_ctx.Fail("expected an array of behaviours");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const json& b = list[i];
            m_ctx.Push("behaviours[" + std::to_string(i) + "]");
            if (!b.is_object() || !b.contains("type") || !b["type"].is_string()) {
                m_ctx.Fail("a behaviour must be an object with a \"type\"");
            }
            const std::string type = b["type"].get<std::string>();
            std::unique_ptr<Behaviour> made = m_registry.Create(type);
            if (!made) {
                m_ctx.Fail("unknown behaviour type \"" + type + "\"");
            }
            // The label is swapped for one with the type in it, so later errors read like
            // "behaviours[0](Door)"; before this point the type is not known to exist.
            m_ctx.Pop();
            m_ctx.Push("behaviours[" + std::to_string(i) + "](" + type + ")");
            // The fields are loaded into the behaviour after the node has taken it over. "type"
            // goes along to LoadRecord because it was read above and is no field of the behaviour.
            Behaviour& attached = node.AddBehaviour(std::move(made));
            FieldTypes::LoadRecord(b, &attached, &WalkBehaviour, m_ctx, "type");
            m_ctx.Pop();
        }
    }

    const BehaviourRegistry& m_registry;
    Resources& m_resources;
    FieldLoadContext& m_ctx;
    std::map<std::string, Node*> m_ids;
    std::map<std::string, std::string> m_idPaths;
};

// The single node a path names within the file, or none; `ambiguous` is set when a step matches twice.
Node* FollowPath(const std::string& ref, const std::vector<std::unique_ptr<Node>>& roots, bool& ambiguous) {
    ambiguous = false;
    std::vector<Node*> level;
    for (const auto& r : roots) {
        level.push_back(r.get());
    }
    Node* current = nullptr;
    size_t start = 0;
    // For "Menu/Play" the first round looks for "Menu" among the roots, the second for "Play"
    // among its children. `<=` lets "Menu/" run a last round with an empty name, which finds
    // nothing since Build refuses empty names.
    while (start <= ref.size()) {
        const size_t slash = ref.find('/', start);
        const std::string part =
            ref.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Node* found = nullptr;
        for (Node* n : level) {
            if (n->Name() == part) {
                // Two matches on one level end the search even if only one of them holds the rest
                // of the path: with two nodes "Row", "Row/Icon" is ambiguous though a single "Row"
                // has an "Icon".
                if (found != nullptr) {
                    ambiguous = true;
                    return nullptr;
                }
                found = n;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        current = found;
        if (slash == std::string::npos) {
            break;
        }
        level.clear();
        for (const auto& c : current->Children()) {
            level.push_back(c.get());
        }
        start = slash + 1;
    }
    return current;
}

}  // namespace

SceneLoader::SceneLoader(const BehaviourRegistry& registry, Resources& resources)
    : m_registry(registry), m_resources(resources) {}

bool SceneLoader::LoadFile(const std::filesystem::path& file, std::vector<std::unique_ptr<Node>>& roots,
                           std::string& error) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return false;
    }
    return LoadText(*text, file.string(), roots, error);
}

bool SceneLoader::LoadText(std::string_view text, const std::string& displayName,
                           std::vector<std::unique_ptr<Node>>& roots, std::string& error) {
    json doc;
    std::string why;
    if (!JsonInput::Parse(text, doc, why)) {
        error = displayName + ": " + why;
        return false;
    }
    // Nodes gather here first, so a failure at any later step frees them and leaves `roots` as it
    // was.
    std::vector<std::unique_ptr<Node>> made;
    FieldLoadContext ctx(displayName, &m_resources, &m_registry);
    try {
        if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array()) {
            ctx.Fail("expected an object with an array \"nodes\"");
        }
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (it.key() != "nodes" && it.key().rfind("//", 0) != 0) {
                ctx.Push(it.key());
                ctx.Fail("unknown field");
            }
        }
        Builder builder(m_registry, m_resources, ctx);
        for (const auto& n : doc["nodes"]) {
            made.push_back(builder.Build(n, ""));
        }
        // Done after all roots are built, so a field in the first root may refer to a node in the
        // last one.
        for (auto& p : ctx.PendingRefs()) {
            Node* target = nullptr;
            // "#play" looks up the id "play"; other text is a path from the roots. For an empty
            // reference `[0]` is the terminating zero, so it goes to FollowPath, finds nothing and
            // is reported below.
            if (p.reference[0] == '#') {
                auto it = builder.Ids().find(p.reference.substr(1));
                target = it == builder.Ids().end() ? nullptr : it->second;
            } else {
                bool ambiguous = false;
                target = FollowPath(p.reference, made, ambiguous);
                if (ambiguous) {
                    throw SceneDataError(p.where + ": the reference \"" + p.reference +
                                         "\" is ambiguous (two nodes of that name); give the node an \"id\"");
                }
            }
            if (target == nullptr) {
                throw SceneDataError(p.where + ": the reference \"" + p.reference +
                                     "\" does not name a node in this file");
            }
            // `resolve` stores the target in the waiting field and returns false when the node
            // lacks the part that field wants.
            if (!p.resolve(target)) {
                throw SceneDataError(p.where + ": node '" + target->Path() + "' has no " + p.wanted);
            }
        }
    } catch (const SceneDataError& e) {
        error = e.what();
        return false;
    } catch (const json::exception& e) {
        // A value of a kind the checks above missed: still a damaged file, not the end of the game.
        error = ctx.Where() + ": " + e.what();
        return false;
    }
    // Added behind what `roots` already holds; nothing there is cleared.
    for (auto& m : made) {
        roots.push_back(std::move(m));
    }
    return true;
}

}  // namespace Vantry::Platform
