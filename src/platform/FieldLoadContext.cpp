/*
 * Builds error locations from the file, node path and field stack, and queues references for
 * later.
 */
#include "platform/FieldLoadContext.h"

#include "platform/SceneDataError.h"

namespace Vantry::Platform {

std::string FieldLoadContext::FieldPath() const {
    std::string out;
    for (const auto& part : m_fieldPath) {
        // An index joins without a dot: "items", "[2]" and "x" give "items[2].x".
        if (!out.empty() && part.front() != '[') {
            out += '.';
        }
        out += part;
    }
    return out;
}

std::string FieldLoadContext::Where() const {
    std::string out = m_file;
    if (!m_nodePath.empty()) {
        out += ": node '" + m_nodePath + "'";
    }
    const std::string field = FieldPath();
    if (!field.empty()) {
        out += ": field '" + field + "'";
    }
    return out;
}

void FieldLoadContext::Fail(const std::string& problem) const {
    throw SceneDataError(Where() + ": " + problem);
}

void FieldLoadContext::Defer(std::string reference, std::function<bool(Node*)> resolve, std::string wanted) {
    // Where() is taken now, because the node and field path will have moved on when the reference
    // is resolved.
    m_pending.push_back({std::move(reference), Where(), std::move(resolve), std::move(wanted)});
}

}  // namespace Vantry::Platform
