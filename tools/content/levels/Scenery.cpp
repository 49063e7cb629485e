/*
 * Turns a plan and a theme into the still parts of a level: painted meshes, box colliders and a
 * minimap. The constructor walks the cells, lays a floor or stands a wall in each one that isn't
 * pit, closes its four sides with risers and cliffs, and then scatters the backdrop. That geometry
 * goes through ChunkAt into chunks_, from which Meshes makes one object per chunk. AddRails and
 * AddProp add to the same chunks, so they have to run before Meshes, and AddRails before Colliders
 * too. Colliders and Minimap read the plan itself, apart from the rail boxes that AddRail stores.
 */
#include "content/levels/Scenery.h"

#include <set>

#include "engine/render/Mesh.h"

namespace kova {
namespace {

using Kind = Plan::Kind;

constexpr int kChunkCells = 4;
constexpr int kBackdropMargin = 12;  ///< Cells.
constexpr float kHalf = Plan::kCellSize / 2;
constexpr float kSeamWidth = 0.05f;
constexpr float kEdgeWidth = 0.2f;
constexpr float kLayerGap = 0.008f;  ///< Between flat things that lie on each other.
constexpr float kWallHeight = 8;     ///< Of the collider, which nothing should get over.
constexpr float kSlabDepth = 4;
constexpr float kMaxLight = 0.5f;  ///< Of white in the highest floors.

Value Listed(Vec3 v) { return Value::List({double(v.x), double(v.y), double(v.z)}); }

// Turns a step clockwise on the plan: north gives +x, which is east, and east gives -z, which is
// south.
Vec3 Sideways(Cell step) { return Cross(kUp, Plan::Direction(step)); }

Value MeshObject(const Geometry& geometry, std::string_view name, std::string_view material) {
    return Value::Map(
        {{"name", name}, {"MeshRenderer", Value::Map({{"mesh", Mesh::Pack(geometry)}, {"material", material}})}});
}

Value BoxObject(std::string_view layer, Vec3 position, Vec3 angles, Vec3 center, Vec3 size) {
    return Value::Map({{"name", layer},
                       {"layer", layer},
                       {"position", Listed(position)},
                       {"rotation", Listed(angles)},
                       {"BoxCollider", Value::Map({{"center", Listed(center)}, {"size", Listed(size)}})}});
}

/// The far corner of the largest rectangle of like ground that grows right and then down from `first`.
Cell GrowRectangle(const Plan& plan, Cell first, std::set<std::pair<int, int>>& taken) {
    // `first` must not be pit. What lies outside the plan is pit too, and that difference in kind
    // is what stops the growth at the plan's edge.
    const Plan::Ground& ground = plan[first];
    const auto isAlike = [&](int column, int row) {
        const Plan::Ground& other = plan[{column, row}];
        return other.kind == ground.kind && other.steps == ground.steps && !taken.contains({column, row});
    };
    const auto isRowAlike = [&](int row, int lastColumn) {
        for (int column = first.x; column <= lastColumn; ++column) {
            if (!isAlike(column, row)) return false;
        }
        return true;
    };

    // The first row alone settles the width, and a row below joins only if it is alike over all of
    // it. Five like cells above three give a box of 5 by 1, and the three are left for another
    // box.
    Cell last = first;
    while (isAlike(last.x + 1, first.y)) ++last.x;
    while (isRowAlike(last.y + 1, last.x)) ++last.y;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) taken.emplace(column, row);
    }
    return last;
}

// The box is as long as the slope, not as the cell: a rise of 2 steps is 1 unit over 2, so
// hypot(2, 1), about 2.24. Its centre lies half its thickness below the ramp's middle, along its
// own tilted axis, so that its upper face lies in the slope.
Value RampCollider(const Plan& plan, Cell cell) {
    const float rise = float(plan[cell].rise) * Plan::kStepHeight;
    const Vec3 angles = EulerAngles(LookRotation(Plan::Direction(plan[cell].uphill) * Plan::kCellSize + kUp * rise));
    const Vec3 size{Plan::kCellSize, 1, std::hypot(Plan::kCellSize, rise)};
    return BoxObject("Ground", plan.CenterOf(cell), angles, kDown * size.y / 2.f, size);
}

}  // namespace

Scenery::Scenery(const Plan& plan, const Theme& theme, ModelShelf& models, std::uint64_t seed)
    : plan_(plan), theme_(theme), models_(models), seed_(seed) {
    for (const Cell& cell : plan.cells()) {
        if (plan[cell].kind == Kind::Pit) continue;
        if (plan[cell].kind == Kind::Wall) {
            AddWall(cell);
        } else {
            AddFloor(cell);
        }
        // Walls need sides as well, or one at a rim would have no cliff under it.
        for (const Cell& step : kCompass) AddSide(cell, step);
    }
    for (int layer = 0; layer < std::ssize(theme.backdrop); ++layer) AddBackdrop(theme.backdrop[layer], layer);
}

MeshBuilder& Scenery::ChunkAt(Cell cell, Part part) {
    // Integer division rounds towards zero, so without the shift cells -3 to 3 would all share
    // chunk 0. With 48 added, the backdrop's negative cells divide properly too: -1 falls in 47 /
    // 4 = 11, and 0 to 3 in 12.
    const Cell chunk = (cell + kBackdropMargin * kChunkCells) / kChunkCells;
    return chunks_[{part, chunk.x, chunk.y}];
}

// Each cell has numbers of its own, so that an edit in one corner doesn't redress the whole level.
RandomStream Scenery::RandomFor(Cell cell, int purpose) const {
    // The purpose keeps the streams of one cell apart: 0 for floors, 1 for walls and rails, 2 and
    // up for backdrop layers. Changing one redresses what draws from it.
    return RandomStream(RandomStream(seed_ + std::uint64_t(cell.x * 1'000'003 + cell.y * 1009 + purpose)).NextBits());
}

const Theme::Paving& Scenery::PavingOf(Cell cell) const {
    const Plan::Ground& ground = plan_[cell];
    // A ramp is paved like a floor at its upper end. With three raised pavings, 1 step takes the
    // first and 4 steps the first again. At 0 steps the plan's character decides, and `at` throws
    // if the theme has no paving for it.
    const int steps = ground.steps + ground.rise;
    if (steps > 0 && !theme_.raised.empty()) return theme_.raised[(steps - 1) % theme_.raised.size()];
    return theme_.pavings.at({ground.paving});
}

Vec3 Scenery::OnGround(Cell cell, Vec3 offset, float lift) const {
    return WithY(plan_.CenterOf(cell) + offset, plan_.HeightAt(cell, offset) + lift);
}

/// Darker where the point lies at the foot of a wall or a step, and more so below a step of a whole unit or more.
Color Scenery::ShadeAt(Cell cell, Vec3 offset) const {
    // Only points in the outer tenth of a half cell touch a neighbour. A tile that stops a seam
    // short of the edge, at 0.95 of 1, still does. z is negated because rows grow southwards.
    const auto towards = [](float distance) { return std::abs(distance) > kHalf * 0.9f ? int(Sign(distance)) : 0; };
    const Cell corner{towards(offset.x), -towards(offset.z)};
    int rise = 0;
    // An offset of (1, 0, 1) looks at the cells to the north-east, east and north. A wall settles
    // the shade at once; otherwise the highest floor counts. Inner points find just their own cell
    // and stay white.
    for (const Cell& step : {corner, Cell(corner.x, 0), Cell(0, corner.y)}) {
        const Plan::Ground& beside = plan_[cell + step];
        if (beside.kind == Kind::Wall) return theme_.cornerShade;
        if (beside.kind == Kind::Floor && plan_[cell].kind == Kind::Floor)
            rise = std::max(rise, beside.steps - plan_[cell].steps);
    }
    if (rise <= 0) return kWhite;
    return rise == 1 ? theme_.cornerShade : theme_.cornerShade * theme_.cornerShade;
}

// Higher floors are lighter, so that a glance tells a terrace from the ground around it even where palettes repeat.
Color Scenery::LitAt(Cell cell, Color color) const {
    const Plan::Ground& ground = plan_[cell];
    // At 0.06 per step, a floor 4 steps up goes 0.24 of the way to white, and from 9 steps on the
    // cap holds.
    const float light = std::min(kMaxLight, theme_.lightPerStep * float(ground.steps + ground.rise));
    return Lerp(color, kWhite.WithAlpha(color.a), std::max(light, 0.f));
}

void Scenery::AddPatch(Cell cell, Vec3 center, Vec3 halfSize, Color color, float lift) {
    std::array<Vec3, 4> corners;
    std::array<Color, 4> colors;
    for (int i = 0; i < 4; ++i) {
        // The corners run in such an order that the cross product below points up. Each takes its
        // own height and shade, so that a patch can follow a ramp and darken towards one side
        // only.
        const Vec3 offset = center + halfSize * Vec3(i < 2 ? -1 : 1, 0, i == 1 || i == 2 ? 1 : -1);
        corners[i] = OnGround(cell, offset, lift);
        colors[i] = color * ShadeAt(cell, offset);
    }
    ChunkAt(cell).AddQuad(corners, Normalized(Cross(corners[1] - corners[0], corners[3] - corners[0])), colors);
}

// Tiles and seams lie side by side, not on each other: the software renderer pays for every pixel drawn twice.
void Scenery::AddFloor(Cell cell) {
    const Theme::Paving& paving = PavingOf(cell);
    const float tileSize = Plan::kCellSize / float(paving.tiles);
    const float seam = paving.seamColor.a > 0 ? kSeamWidth : 0;
    // With 2 tiles a side is 1 long, its face 0.95 wide and `face` 0.475. The seams fill the
    // tile's east and south edges, and the next tile begins where they end.
    const float face = (tileSize - seam) / 2;
    RandomStream random = RandomFor(cell, 0);

    for (int i = 0; i < paving.tiles * paving.tiles; ++i) {
        const Cell tile{i % paving.tiles, i / paving.tiles};
        // Counting tiles over the whole plan carries the chequer across cell borders, even when
        // `tiles` is odd.
        const Cell overall = cell * paving.tiles + tile;
        const Color color =
            ((overall.x + overall.y) % 2 ? paving.color : paving.otherColor) * random.Range(0.985f, 1.f);
        const Vec3 center = Plan::Direction(tile) * tileSize + Vec3(-1, 0, 1) * (kHalf - tileSize / 2);
        AddPatch(cell, center + Vec3(-seam, 0, seam) / 2.f, {face, 0, face}, LitAt(cell, color.WithAlpha(1)), 0);
        if (seam == 0) continue;
        AddPatch(cell, center + Vec3(face, 0, seam / 2), {seam / 2, 0, face}, LitAt(cell, paving.seamColor), 0);
        AddPatch(cell, center + kBack * face, {tileSize / 2, 0, seam / 2}, LitAt(cell, paving.seamColor), 0);
    }

    const Geometry* litter = models_.Draw(paving.litter, random);
    if (!litter || plan_[cell].kind != Kind::Floor ||
        !Plan::IsGround(plan_.CharacterAt(cell), {&plan_[cell].paving, 1}))
        return;
    const float yaw = 90.f * float(random.Range(0, 4));
    AddProp(cell, *litter, PoseMatrix(plan_.CenterOf(cell), Euler(0, yaw, 0), kOne));
}

/// The face between a cell and a lower neighbour, and the line along its top.
void Scenery::AddSide(Cell cell, Cell step) {
    const Cell beside = cell + step;
    const bool isOverPit = plan_[beside].kind == Kind::Pit;
    if (isOverPit) AddCliff(cell, step);

    const Vec3 out = Plan::Direction(step) * kHalf;
    const Vec3 across = Sideways(step) * kHalf;
    const Vec3 a = OnGround(cell, out - across);
    const Vec3 b = OnGround(cell, out + across);
    // The neighbour's height is read at the same two points, seen from its own centre, hence -out.
    // Between floors of 3 and 1 steps the higher cell gets a face from 1.5 down to 0.5, and the
    // lower one finds no drop, so the step is drawn once.
    const float footA = std::min(a.y, plan_.HeightAt(beside, -out - across));
    const float footB = std::min(b.y, plan_.HeightAt(beside, -out + across));
    const bool hasDrop = a.y > footA || b.y > footB;

    const Theme::Stratum& riser = theme_.riser;
    if (hasDrop)
        ChunkAt(cell).AddQuad({a, b, WithY(b, footB), WithY(a, footA)}, Plan::Direction(step),
                              {riser.top, riser.top, riser.bottom, riser.bottom});
    // A floor at height 0 beside a pit has no riser but still gets its line. Walls get none.
    if ((!hasDrop && !isOverPit) || !plan_.IsWalkable(cell)) return;

    const Vec3 halfSize = glm::abs(across + Plan::Direction(step) * kEdgeWidth / 2.f);
    AddPatch(cell, Plan::Direction(step) * (kHalf - kEdgeWidth / 2), halfSize, theme_.edgeColor, kLayerGap);
}

void Scenery::AddCliff(Cell cell, Cell step) {
    const Vec3 out = Plan::Direction(step);
    const Vec3 across = Sideways(step);
    const Cell right{int(across.x), -int(across.z)};
    // As the face leans in, its end follows the corner: inwards at an outer one, outwards at an inner one.
    const auto endFollows = [&](Cell side) {
        // These are an outer corner, a straight run and an inner corner. With an inset of 0.3 the
        // ends lie 0.7, 1 and 1.3 from the middle, which is where the adjoining face ends too.
        return plan_[cell + side].kind == Kind::Pit ? -1.f : plan_[cell + side + step].kind == Kind::Pit ? 0.f : 1.f;
    };
    const auto corner = [&](float sign, float inset, float height) {
        const float reach = kHalf + inset * endFollows(right * int(sign));
        return WithY(plan_.CenterOf(cell) + out * (kHalf - inset) + across * sign * reach, height);
    };

    // Strata hang from height 0 however high the cell is; the riser covers what is above. Each
    // starts at the foot and inset of the one before, so thicknesses of 1 and 2 span 0 to -1 and
    // -1 to -3 without a gap.
    float height = 0;
    float inset = 0;
    for (const Theme::Stratum& stratum : theme_.cliff) {
        const float foot = height - stratum.thickness;
        ChunkAt(cell, Part::Cliff)
            .AddQuad({corner(-1, inset, height), corner(1, inset, height), corner(1, stratum.inset, foot),
                      corner(-1, stratum.inset, foot)},
                     out, {stratum.top, stratum.top, stratum.bottom, stratum.bottom});
        height = foot;
        inset = stratum.inset;
    }
}

void Scenery::AddWall(Cell cell) {
    RandomStream random = RandomFor(cell, 1);
    const bool facesCamera = plan_.IsWalkable(cell + kSouth);
    const bool hidesFloor = plan_.HidesFloorBehind(cell);

    if (const Geometry* wall = models_.Draw(hidesFloor ? theme_.lowWalls : theme_.walls, random)) {
        // A wall with no other to its east or west is turned a quarter, a lone one included. At a
        // corner it stays along X.
        const bool runsNorth = plan_[cell + kEast].kind != Kind::Wall && plan_[cell + kWest].kind != Kind::Wall;
        AddProp(cell, *wall, PoseMatrix(plan_.CenterOf(cell), Euler(0, runsNorth ? 90 : 0, 0), kOne));
    }
    if (const Geometry* face = facesCamera && !hidesFloor ? models_.Draw(theme_.wallFaces, random) : nullptr) {
        AddProp(cell, *face, PoseMatrix(plan_.CenterOf(cell) + kBack * kHalf, Euler(0, 180, 0), kOne));
    }
}

void Scenery::AddRails(std::string_view grounds) {
    for (const Cell& cell : plan_.cells()) {
        const Plan::Ground& ground = plan_[cell];
        // Raised floors go by their digit: one that is 2 steps up is fenced if `grounds` holds
        // '2', whatever its paving.
        const char character = ground.steps > 0 ? char('0' + ground.steps) : ground.paving;
        if (ground.kind != Kind::Floor || grounds.find(character) == std::string_view::npos) continue;
        for (const Cell& step : kCompass) {
            if (plan_[cell + step].kind == Kind::Pit) AddRail(cell, step);
        }
    }
}

void Scenery::AddRail(Cell cell, Cell step) {
    const Vec3 position = OnGround(cell, Plan::Direction(step) * (kHalf - kEdgeWidth / 2));
    const Quat rotation = LookRotation(Plan::Direction(step));
    // Tripling the cell gives each of its sides a number of its own: (2, 5) becomes (6, 14) to the
    // north and (7, 15) to the east.
    RandomStream random = RandomFor(cell * 3 + step, 1);
    if (const Geometry* rail = models_.Draw(theme_.rails, random))
        AddProp(cell, *rail, PoseMatrix(position, rotation, kOne));

    const Vec3 size{Plan::kCellSize, kWallHeight, kEdgeWidth};
    // Added even if the draw gave no model, so that such a stretch is closed as well.
    railColliders_.push_back(BoxObject("Boundary", position, EulerAngles(rotation), kUp * size.y / 2.f, size));
}

void Scenery::AddBackdrop(const Theme::Scatter& scatter, int layer) {
    const auto isClear = [&](Cell cell) {
        for (int row = -scatter.clearance; row <= scatter.clearance; ++row) {
            for (int column = -scatter.clearance; column <= scatter.clearance; ++column) {
                if (plan_[cell + Cell(column, row)].kind != Kind::Pit) return false;
            }
        }
        return true;
    };

    // A spacing of 0 would keep the loops below from ever advancing.
    const int spacing = std::max(1, scatter.spacing);
    for (int row = -kBackdropMargin; row < plan_.size().y + kBackdropMargin / 3; row += spacing) {
        for (int column = -kBackdropMargin; column < plan_.size().x + kBackdropMargin; column += spacing) {
            RandomStream random = RandomFor({column, row}, 2 + layer);
            // Braces make these two draws run from left to right, and height, turn and size follow
            // one by one. Another order would give the same seed a different backdrop.
            const Cell cell{column + random.Range(0, spacing), row + random.Range(0, spacing)};
            const Geometry* model = models_.Draw(scatter.models, random);
            if (!model || !isClear(cell)) continue;

            const Vec3 position = WithY(plan_.CenterOf(cell), random.Range(scatter.heights.x, scatter.heights.y));
            const Quat rotation = Euler(0, random.Range(0.f, 360.f), 0);
            ChunkAt(cell, Part::Backdrop)
                .AddPainted(*model,
                            PoseMatrix(position, rotation, Vec3(random.Range(scatter.sizes.x, scatter.sizes.y))));
        }
    }
}

std::vector<Value> Scenery::Meshes() const {
    std::vector<Value> objects;
    for (const auto& [place, chunk] : chunks_) {
        const Part part = std::get<Part>(place);
        const std::string_view name = part == Part::Cliff ? "Cliff" : part == Part::Backdrop ? "Backdrop" : "Chunk";
        objects.push_back(MeshObject(chunk.geometry(), name, "Materials/Scenery"));
    }
    return objects;
}

std::vector<Value> Scenery::Colliders() const {
    std::vector<Value> objects = railColliders_;
    std::set<std::pair<int, int>> taken;
    for (const Cell& cell : plan_.cells()) {
        const Kind kind = plan_[cell].kind;
        if (kind == Kind::Ramp) objects.push_back(RampCollider(plan_, cell));
        if (kind == Kind::Ramp || kind == Kind::Pit || taken.contains({cell.x, cell.y})) continue;

        const Cell last = GrowRectangle(plan_, cell, taken);
        const float top = plan_.HeightAt(cell) + (kind == Kind::Wall ? kWallHeight : 0);
        // Rows grow towards -z, so the low corner belongs to the first column and the last row. A
        // wall at 2 steps has its top at 1 + 8 = 9, and its box spans -4 to 9.
        const Bounds box = Bounds::Between(WithY(plan_.CenterOf({cell.x, last.y}) - kHalf, -kSlabDepth),
                                           WithY(plan_.CenterOf({last.x, cell.y}) + kHalf, top));
        objects.push_back(BoxObject(kind == Kind::Wall ? "Wall" : "Ground", box.center, {}, {}, box.size));
    }
    return objects;
}

Value Scenery::Minimap() const {
    constexpr Color kLowest = Color::Hex(0x4A72C0);
    constexpr Color kHighest = Color::Hex(0xB4DCFF);

    MeshBuilder map;
    for (const Cell& cell : plan_.cells()) {
        if (!plan_.IsWalkable(cell)) continue;
        const Vec3 center = Flat(plan_.CenterOf(cell));
        // Six steps up reach the lightest colour, and 3 lie halfway. A ramp is coloured by its
        // lower end.
        const Color color = Lerp(kLowest, kHighest, float(plan_[cell].steps) / 6);
        map.AddQuad({center + Vec3(-kHalf, 0, -kHalf), center + Vec3(-kHalf, 0, kHalf), center + Vec3(kHalf, 0, kHalf),
                     center + Vec3(kHalf, 0, -kHalf)},
                    kUp, {color, color, color, color});
    }
    Value object = MeshObject(map.geometry(), "Minimap", "Materials/Marker");
    object.Set("layer", "Minimap");
    return object;
}

}  // namespace kova
