#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/Sprite.h"

namespace sawari {

// A filled rectangle, sprite or camera picture; fillAmount cuts it for bars and dials.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class Type { Simple, Filled };
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;
    float fillAmount = 1;            // 0..1, used when type is Filled
    std::shared_ptr<Sprite> sprite;  // tinted by colour; none = plain colour
    // A camera's picture, shown (tinted) instead of the sprite when set.
    std::shared_ptr<RenderTexture> texture;
};

}  // namespace sawari
