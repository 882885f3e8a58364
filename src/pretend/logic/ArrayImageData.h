#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "util/SpriteData.h"

namespace Vantry::Pretend {

// One set of an arrayable's pictures, chosen by its key; the pictures in frame order.
struct ArrayImageData {
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_id", m_id);
        v.Field("m_valueData", m_valueData);
    }

    std::string m_id;
    std::vector<Generic::SpriteData> m_valueData;
};

}  // namespace Vantry::Pretend
