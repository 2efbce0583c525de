#pragma once
// A painted signboard: its Hindi line over its English one, drawn by the game's own text
// layout into a picture on a board `size` metres across, facing along its object's -z.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace sawari {

class ComponentRegistry;

class Sprite;

class Signboard : public Behaviour {
public:
    static void RegisterFields(ComponentRegistry& registry);
    std::string hindi;
    std::string english;
    Vector2 size{4, 1};  // m
    Color boardColor{0.9f, 0.15f, 0.12f, 1};
    Color textColor{1, 0.97f, 0.88f, 1};
    float pixelsPerMetre = 96;

    void Start() override;
    // The board's picture: the two lines centred on the board's colour with a thin frame.
    std::shared_ptr<Sprite> Paint() const;

private:
    // What a painting reads, kept by a board painted later.
    struct Look {
        std::string hindi, english;
        Vector2 size;
        Color boardColor, textColor;
        float pixelsPerMetre;
        std::shared_ptr<Sprite> Paint() const;
    };
};

}  // namespace sawari
