#include "game/world/HouseDressing.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/world/ColorMath.h"
#include "game/world/SeededDraw.h"
#include "game/world/Signboard.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
MeshRenderer* RendererOf(Transform& house, std::string_view child) {
    for (Transform* t : house.children()) {
        if (t->gameObject().name() == child) return t->gameObject().GetComponent<MeshRenderer>();
    }
    return nullptr;
}

void Piece(Scene& scene, Transform& house, const char* name, const Vector3& at, const Vector3& size,
           const Color& color) {
    GameObject& g = scene.CreateObject(name, &house);
    g.transform().SetLocalPosition(at);
    g.AddComponent<MeshFilter>(Meshes::Box(size));
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    r.material.color = color;
}

std::vector<std::pair<std::string, std::string>> Names(const std::string& list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find(';', at);
        if (end == std::string::npos) end = list.size();
        std::string item = list.substr(at, end - at);
        at = end + 1;
        const size_t bar = item.find('|');
        if (bar == std::string::npos) continue;
        auto trim = [](std::string s) {
            while (!s.empty() && s.front() == ' ') s.erase(s.begin());
            while (!s.empty() && s.back() == ' ') s.pop_back();
            return s;
        };
        out.emplace_back(trim(item.substr(0, bar)), trim(item.substr(bar + 1)));
    }
    return out;
}
}  // namespace

void HouseDressing::Start() {
    const auto names = Names(shops);
    const Color tanks[] = {
        {0.12f, 0.12f, 0.13f, 1}, {0.2f, 0.35f, 0.7f, 1}, {0.86f, 0.86f, 0.8f, 1}};
    const Color boards[] = {{0.85f, 0.15f, 0.12f, 1},
                            {0.1f, 0.35f, 0.7f, 1},
                            {0.95f, 0.75f, 0.1f, 1},
                            {0.1f, 0.5f, 0.25f, 1}};
    SeededDraw draw{static_cast<uint32_t>(seed) * 2654435761u + 3};
    size_t shop = 0;
    int index = 0;
    std::vector<Transform*> houses;
    for (Transform* t : transform().children()) {
        if (t->gameObject().name() == "House") houses.push_back(t);
    }
    for (Transform* house : houses) {
        ++index;
        const MeshRenderer* body = RendererOf(*house, "Body");
        const Color wall = body ? body->material.color : Color(0.9f, 0.85f, 0.75f, 1);
        if (MeshRenderer* tank = RendererOf(*house, "Water tank")) {
            tank->material.color = tanks[static_cast<int>(draw.Next() * 2.999f)];
        }
        if (draw.Next() < hutShare) {
            // The stair hut on the roof, over the back corner.
            Piece(scene(), *house, "Stair hut", {-2.3f, 6.4f, -1.8f}, {2.2f, 2.4f, 2.4f},
                  Shade(wall, 0.92f));
            Piece(scene(), *house, "Stair hut roof", {-2.3f, 7.65f, -1.8f}, {2.5f, 0.12f, 2.7f},
                  {0.78f, 0.76f, 0.72f, 1});
        }
        if (draw.Next() < balconyShare) {
            // A balcony on the upper floor's front, off to one side of the door.
            const float x = draw.Next() < 0.5f ? -2.7f : 2.7f;
            Piece(scene(), *house, "Balcony", {x, 2.55f, 4.0f}, {2.2f, 0.14f, 1.0f},
                  {0.8f, 0.78f, 0.74f, 1});
            Piece(scene(), *house, "Railing", {x, 3.0f, 4.47f}, {2.2f, 0.06f, 0.06f},
                  {0.2f, 0.2f, 0.22f, 1});
            for (float dx : {-1.05f, -0.5f, 0.0f, 0.5f, 1.05f}) {
                Piece(scene(), *house, "Railing post", {x + dx, 2.8f, 4.47f}, {0.04f, 0.45f, 0.04f},
                      {0.2f, 0.2f, 0.22f, 1});
            }
        }
        if (!names.empty() && draw.Next() < shopShare) {
            const auto& [hindi, english] = names[shop++ % names.size()];
            GameObject& sign = scene().CreateObject("Shop sign", house);
            // Between the awning and the upper windows, facing the street as the door does (+z).
            sign.transform().SetLocalPosition({0, 2.88f, 3.58f});
            sign.transform().SetLocalRotation(Quat::Euler({0, 180, 0}));
            Signboard& board = sign.AddComponent<Signboard>();
            board.hindi = hindi;
            board.english = english;
            board.size = {4.2f, 0.55f};
            board.boardColor = boards[static_cast<size_t>(index) % 4];
            board.textColor =
                index % 4 == 2 ? Color(0.12f, 0.1f, 0.08f, 1) : Color(1, 0.97f, 0.9f, 1);
        }
    }
}

void HouseDressing::RegisterFields(ComponentRegistry& r) {
    r.Register<HouseDressing>("HouseDressing")
        .Field("seed", &HouseDressing::seed)
        .Field("shops", &HouseDressing::shops)
        .Field("shopShare", &HouseDressing::shopShare)
        .Field("balconyShare", &HouseDressing::balconyShare)
        .Field("hutShare", &HouseDressing::hutShare);
}

}  // namespace sawari
