/*
 * Varies the child objects named "House" under this one, so that copies of one prefab look
 * different. For each house Start tints the body, may add a storey, then measures the result and
 * picks a roof, hut, balcony and either a shop or a framed door. Small parts are gathered in one
 * MeshBuilder per house and become a single object at the end. Two seeded sequences decide
 * everything, so the order and number of draws are part of the result: one draw more or less
 * changes the houses after it.
 */
#include "game/world/HouseDressing.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/world/ColorMath.h"
#include "game/world/HouseKit.h"
#include "game/world/Layers.h"
#include "game/world/Road.h"
#include "game/world/SeededDraw.h"
#include "game/world/Signboard.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/FacadeMesh.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace sawari {

namespace {
// Looks at direct children only, and the first one with the name decides. The result is null when
// there is no such child or it has no renderer, so callers test it.
MeshRenderer* RendererOf(Transform& house, std::string_view child) {
    for (Transform* t : house.children()) {
        if (t->gameObject().name() == child) return t->gameObject().GetComponent<MeshRenderer>();
    }
    return nullptr;
}

// Adds a plain coloured box in the house's own frame. It gets no collider, so it changes only what
// is seen.
void Piece(Scene& scene, Transform& house, const char* name, const Vector3& at, const Vector3& size,
           const Color& color) {
    GameObject& g = scene.CreateObject(name, &house);
    g.transform().SetLocalPosition(at);
    g.AddComponent<MeshFilter>(Meshes::Box(size));
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    r.material.color = color;
}

constexpr float kStorey = 2.5f;  // m, as the house prefab's facade counts them
constexpr float kBay = 2.7f;     // m

// The house's body: its box, from its collider or else its mesh, in the house's frame.
HouseFrame FrameOf(Transform& house) {
    // A body of 8 x 5 x 7 m with its middle at y 2.5 gives halfWidth 4, front 3.5 and eaves 2.5 +
    // 2.5 + 0.2 = 5.2. That size is also the fallback when the body has neither collider nor mesh;
    // without a "Body" child the frame keeps its defaults.
    HouseFrame f;
    for (Transform* t : house.children()) {
        if (t->gameObject().name() != "Body") continue;
        Vector3 size(8, 5, 7);
        if (auto* box = t->gameObject().GetComponent<BoxCollider>()) {
            size = box->size();
        } else if (auto* filter = t->gameObject().GetComponent<MeshFilter>();
                   filter && filter->mesh) {
            size = filter->mesh->bounds().size();
        }
        f.halfWidth = size.x * 0.5f;
        f.front = size.z * 0.5f;
        f.eaves = t->localPosition().y + size.y * 0.5f + 0.2f;
    }
    return f;
}

// A storey more: the body grows upward (its collider with it) and what stood on its roof rises.
void AddStorey(Transform& house) {
    Transform* bodyT = nullptr;
    for (Transform* t : house.children()) {
        if (t->gameObject().name() == "Body") bodyT = t;
    }
    if (!bodyT) return;
    GameObject& body = bodyT->gameObject();
    auto* box = body.GetComponent<BoxCollider>();
    auto* filter = body.GetComponent<MeshFilter>();
    // Both are needed, as collider and mesh must grow together; otherwise the house stays as it
    // is.
    if (!box || !filter) return;
    // Measured before the body changes, as it tells what stands on the roof from what hangs on the
    // walls. A body 5 m high at y 2.5 has its top at 5, so children above 4.95 rise by 2.5.
    const float top = bodyT->localPosition().y + box->size().y * 0.5f;
    for (Transform* t : house.children()) {
        if (t != bodyT && t->localPosition().y > top - 0.05f) {
            t->SetLocalPosition(t->localPosition() + Vector3(0, kStorey, 0));
        }
    }
    const Vector3 size = box->size() + Vector3(0, kStorey, 0);
    box->SetSize(size);
    // A new mesh goes into this house's filter, so other houses that hold the old one keep their
    // height.
    filter->mesh = Meshes::Facade(size, kBay, kStorey);
    // Half a storey up for the middle keeps the foot in place: 7.5 m high at y 3.75 still starts
    // at 0.
    bodyT->SetLocalPosition(bodyT->localPosition() + Vector3(0, kStorey * 0.5f, 0));
}

// The world point `ahead` metres before the middle of the house's front, on the ground.
Vector3 FrontPoint(Transform& house, const HouseFrame& f, float ahead) {
    return house.TransformPoint({0, 0, f.front + ahead});
}

// The points along the named road, or none.
std::vector<Vector3> StreetLine(Scene& scene, const std::string& name) {
    // No name means no street was asked for, which Start treats as every house facing the road. A
    // name that finds no road also gives an empty line, but then Distance stays at 1e9 and no
    // house comes within shopRoad.
    if (name.empty()) return {};
    GameObject* g = scene.Find(name);
    const Road* road = g ? g->GetComponent<Road>() : nullptr;
    if (!road) {
        Debug::LogError("HouseDressing: no road '", name, "' for the shops to face");
        return {};
    }
    // From here on a point's y is no height but half the road's width, 3 for a road 6 m wide;
    // Distance takes it off.
    std::vector<Vector3> line = road->Polyline();
    // Measured to the road's edge.
    for (Vector3& p : line) p.y = road->width * 0.5f;
    return line;
}

// m over the ground from `p` to the edge of the road along `line`; far without a road.
float Distance(const std::vector<Vector3>& line, const Vector3& p) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a(line[i].x, line[i].z), b(line[i + 1].x, line[i + 1].z), q(p.x, p.z);
        const Vector2 ab = b - a;
        // The clamp keeps the nearest point within the segment, and the floor under the divisor
        // covers two equal points in a row.
        const float t =
            std::clamp(glm::dot(q - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, glm::length(q - (a + ab * t)) - line[i].y);
    }
    return best;
}

// The ground floor opened into a shop: the door gives way to the room's picture, under the
// rolled-up shutter, behind the counter.
void OpenShop(Scene& scene, Transform& house, const HouseFrame& f, MeshBuilder& trim,
              const std::shared_ptr<Sprite>& picture, const Color& counter) {
    // The door is switched off, not removed, and the room takes its place.
    for (Transform* t : house.children()) {
        if (t->gameObject().name() == "Door") t->gameObject().SetActive(false);
    }
    constexpr float kWidth = 3.6f, kHeight = 2.35f;
    GameObject& room = scene.CreateObject("Shop front", &house);
    room.SetLayer(GameLayer::Foliage);
    // Half the height puts the foot at 0, and half the 0.03 m depth sets the back against the
    // front wall, with the picture just before it.
    room.transform().SetLocalPosition({0, kHeight * 0.5f, f.front + 0.015f});
    room.AddComponent<MeshFilter>(Meshes::Facade({kWidth, kHeight, 0.03f}, kWidth, kHeight));
    MeshRenderer& r = room.AddComponent<MeshRenderer>();
    r.material.texture = picture;
    // White leaves the picture's colours as they are; without a picture a dark tone stands for the
    // room's inside.
    r.material.color = picture ? Color::White() : Color(0.16f, 0.14f, 0.12f, 1);
    AppendShopFront(trim, f, kWidth, kHeight, counter);
}

// Splits a list such as "A | B; C; D|E" into the pairs (A, B) and (D, E). An item without a bar is
// dropped, the first bar divides the item, and spaces at both ends go. An empty list gives no
// pairs, and so no shops.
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
    const Color awnings[] = {{0.85f, 0.3f, 0.15f, 1},
                             {0.15f, 0.45f, 0.7f, 1},
                             {0.2f, 0.55f, 0.3f, 1},
                             {0.9f, 0.7f, 0.15f, 1}};
    const Color tiles[] = {{1, 1, 1, 1}, {0.85f, 0.8f, 0.78f, 1}, {1, 0.9f, 0.8f, 1}};
    // Another multiplier and offset than the kit's keep the two sequences apart for the same seed.
    SeededDraw draw{static_cast<uint32_t>(seed) * 2654435761u + 3};
    // The kit's own draws, so the tanks, huts, balconies and shops fall as they did before it.
    SeededDraw kit{static_cast<uint32_t>(seed) * 2246822519u + 29};
    const std::vector<Vector3> street = StreetLine(scene(), shopStreet);
    size_t shop = 0;
    int index = 0;
    std::vector<Transform*> houses;
    for (Transform* t : transform().children()) {
        if (t->gameObject().name() == "House") houses.push_back(t);
    }
    for (Transform* house : houses) {
        ++index;
        MeshBuilder trim;
        MeshRenderer* body = RendererOf(*house, "Body");
        // The tint comes first, as the roof's trim and the stair hut take their shade from the
        // wall's final colour.
        if (body) body->material.color = Shade(body->material.color, kit.Range(0.93f, 1.05f));
        const Color wall = body ? body->material.color : Color(0.9f, 0.85f, 0.75f, 1);
        // Has to come before FrameOf, so that the roof and the hut are placed by the raised eaves.
        if (kit.Next() < tallShare) AddStorey(*house);
        const HouseFrame frame = FrameOf(*house);
        // One draw chooses among three roofs. With shares of 0.3 pitched and 0.2 tin, 0.25 gives
        // tiles, 0.4 gives tin and 0.6 keeps the flat roof. If the shares add up to more than 1,
        // tin gets only what pitched leaves.
        const float roofKind = kit.Next();
        const bool pitched = roofKind < pitchedShare;
        const bool tin = !pitched && roofKind < pitchedShare + tinShare;
        if (MeshRenderer* tank = RendererOf(*house, "Water tank")) {
            // The factor just under 3 keeps the index at 2 even for a draw of 1. The draw is made
            // even if a new roof hides the tank below.
            tank->material.color = tanks[static_cast<int>(draw.Next() * 2.999f)];
        }
        // The parapets, found by the start of their name, and the tank belong to the flat roof and
        // would stick through the new one.
        if (pitched || tin) {
            for (Transform* t : house->children()) {
                const std::string& n = t->gameObject().name();
                if (n.rfind("Parapet", 0) == 0 || n == "Water tank")
                    t->gameObject().SetActive(false);
            }
            GameObject& roof = scene().CreateObject(pitched ? "Tiled roof" : "Tin roof", house);
            // Drawn even when no texture is set and the colour goes unused, so setting a texture
            // does not shift the draws that follow.
            const Color roofColor = tiles[static_cast<int>(kit.Next() * 2.999f)];
            roof.AddComponent<MeshFilter>(
                pitched ? PitchedRoof(frame, kit.Range(1.6f, 2.3f), 0.5f, trim, Shade(wall, 0.95f))
                        : TinRoof(frame, kit.Range(0.8f, 1.3f), 0.4f, trim, Shade(wall, 0.95f)));
            MeshRenderer& r = roof.AddComponent<MeshRenderer>();
            r.material.texture = pitched ? tileTexture : tinTexture;
            r.material.color = r.material.texture ? roofColor
                                                  : (pitched ? Color(0.72f, 0.36f, 0.24f, 1)
                                                             : Color(0.7f, 0.72f, 0.74f, 1));
        }
        // Drawn whatever the roof is, so the roof shares do not disturb this sequence.
        const bool hut = draw.Next() < hutShare;
        if (hut && !pitched && !tin) {
            // The stair hut on the roof, over the back corner.
            const float y = frame.eaves - 5.2f;
            // The heights are written for eaves at 5.2, where y is 0: a hut 2.4 m high with its
            // middle at 6.4 stands right on them. A storey more gives eaves at 7.7 and lifts hut
            // and slab by 2.5.
            Piece(scene(), *house, "Stair hut", {-2.3f, 6.4f + y, -1.8f}, {2.2f, 2.4f, 2.4f},
                  Shade(wall, 0.92f));
            Piece(scene(), *house, "Stair hut roof", {-2.3f, 7.65f + y, -1.8f}, {2.5f, 0.12f, 2.7f},
                  {0.78f, 0.76f, 0.72f, 1});
        }
        // A house with a balcony takes a second draw for the side. The places are constants for a
        // body 7 m deep: a slab 1 m deep around z 4.0 starts at the wall, at 3.5. The balcony
        // stays at the first upper floor on taller houses too.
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
        // Measured from half a metre before the front wall, so it is the side with the door that
        // has to be near the road, not the house's middle.
        const bool facesRoad =
            shopStreet.empty() || Distance(street, FrontPoint(*house, frame, 0.5f)) < shopRoad;
        if (MeshRenderer* awning = RendererOf(*house, "Awning")) {
            awning->material.color = awnings[static_cast<int>(kit.Next() * 3.999f)];
        }
        // The road test stands last so that the draw is made either way; moving it forward would
        // change the houses after one that faces away. The test for names comes first, as the
        // modulo below needs at least one.
        if (!names.empty() && draw.Next() < shopShare && facesRoad) {
            OpenShop(scene(), *house, frame, trim, shopTexture, Shade(awnings[index % 4], 0.8f));
            // Names are given out in list order and start again when used up: with 3 names the
            // fourth shop has the first one's.
            const auto& [hindi, english] = names[shop++ % names.size()];
            GameObject& sign = scene().CreateObject("Shop sign", house);
            // Between the awning and the upper windows, facing the street as the door does (+z).
            sign.transform().SetLocalPosition({0, 2.88f, 3.58f});
            sign.transform().SetLocalRotation(Quat::Euler({0, 180, 0}));
            Signboard& board = sign.AddComponent<Signboard>();
            board.hindi = hindi;
            board.english = english;
            board.size = {4.2f, 0.55f};
            // The index was raised at the top of the loop, so the first house gets the second
            // board. Remainder 2 is the yellow board, which takes dark letters below; keep the two
            // in step when reordering the colours.
            board.boardColor = boards[static_cast<size_t>(index) % 4];
            board.textColor =
                index % 4 == 2 ? Color(0.12f, 0.1f, 0.08f, 1) : Color(1, 0.97f, 0.9f, 1);
        } else {
            // Without a door texture the prefab's own door look stays. The frame is added in both
            // cases.
            if (MeshRenderer* door = RendererOf(*house, "Door"); door && doorTexture) {
                door->material.texture = doorTexture;
                door->material.color = Color::White();
            }
            AppendDoorFrame(trim, frame, 0, 1.2f, 2.2f, {0.93f, 0.91f, 0.86f, 1});
        }
        // Comes after the roof, shop and door steps, as each of them may add to the trim.
        if (!trim.empty()) {
            GameObject& g = scene().CreateObject("Trim", house);
            // Frames, counters and shutters are lost on a map: its cameras leave them out.
            g.SetLayer(GameLayer::Foliage);
            g.AddComponent<MeshFilter>(trim.Build());
            MeshRenderer& r = g.AddComponent<MeshRenderer>();
            // The trim's parts differ in colour but share one material, so the colours have to
            // come from the vertices.
            r.material.vertexColors = true;
        }
    }
}

void HouseDressing::RegisterFields(ComponentRegistry& r) {
    r.Register<HouseDressing>("HouseDressing")
        .Field("seed", &HouseDressing::seed)
        .Field("shops", &HouseDressing::shops)
        .Field("shopShare", &HouseDressing::shopShare)
        .Field("balconyShare", &HouseDressing::balconyShare)
        .Field("hutShare", &HouseDressing::hutShare)
        .Field("tallShare", &HouseDressing::tallShare)
        .Range(0, 1)
        .Field("pitchedShare", &HouseDressing::pitchedShare)
        .Range(0, 1)
        .Field("tinShare", &HouseDressing::tinShare)
        .Range(0, 1)
        .Field("shopStreet", &HouseDressing::shopStreet)
        .Field("shopRoad", &HouseDressing::shopRoad, "m")
        .Range(0, 100)
        .Asset("tileTexture", &HouseDressing::tileTexture, "texture")
        .Asset("tinTexture", &HouseDressing::tinTexture, "texture")
        .Asset("shopTexture", &HouseDressing::shopTexture, "texture")
        .Asset("doorTexture", &HouseDressing::doorTexture, "texture");
}

}  // namespace sawari
