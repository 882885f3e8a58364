#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/EnumCount.h"

namespace Vantry::Platform {

class FieldVisitor;

// Where text sits in its rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
inline constexpr int kEnumCount<TextAlign> = 9;

// A line or paragraph of text drawn with the game's font inside the node's rectangle (wrapped to its width).
class Text {
public:
    const std::string& GetString() const { return m_text; }
    void SetString(std::string text) { m_text = std::move(text); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    TextAlign Align() const { return m_align; }
    void SetAlign(TextAlign a) { m_align = a; }
    bool IsBold() const { return m_bold; }
    void SetBold(bool b) { m_bold = b; }

    void Fields(FieldVisitor& v);

private:
    std::string m_text;
    float m_fontSize = 32.0f;
    Color m_color = Color::Black();
    TextAlign m_align = TextAlign::MiddleCenter;
    bool m_bold = false;
};

}  // namespace Vantry::Platform
