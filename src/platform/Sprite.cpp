/*
 * Cuts the name out of the path: "sprites/title/sun" gives "sun", and "sun" stays.
 */
#include "platform/Sprite.h"

namespace Vantry::Platform {

std::string Sprite::Name() const {
    const size_t slash = m_path.find_last_of('/');
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

}  // namespace Vantry::Platform
