/*
 * Hands a visitor the text's five fields, each under a fixed name, text first.
 */
#include "platform/Text.h"

#include "platform/Fields.h"

namespace Vantry::Platform {

void Text::Fields(FieldVisitor& v) {
    v.Field("text", m_text);
    v.Field("fontSize", m_fontSize);
    v.Field("color", m_color);
    v.Field("align", m_align);
    v.Field("bold", m_bold);
}

}  // namespace Vantry::Platform
