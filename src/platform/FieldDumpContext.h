#pragma once

#include <string>

namespace Vantry::Platform {

class Node;

// Writing fields back out: references become paths from the roots of the tree they live in.
class FieldDumpContext {
public:
    std::string PathOf(const Node* node) const;
};

}  // namespace Vantry::Platform
