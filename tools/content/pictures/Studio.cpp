/*
 * Sets up a small photo stage in the running engine. `Stage` strips a copy of a template and puts
 * it on a stand, `Wait` lets time pass, `OutlineOf` gathers the points to be seen, and `Frame`
 * fits camera and sun to such points. Stands pile up in `staged_` until `Clear` or the destructor
 * removes them, so clear between subjects that must not share a picture.
 */
#include "content/pictures/Studio.h"

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/effects/ParticleSystem.h"

namespace kova {
namespace {

constexpr float kFrameTime = 1.f / 60;
constexpr float kFieldOfView = 22;
/// The share of the picture that the subject takes.
constexpr float kFill = 0.88f;

[[noreturn]] void FailToFind(std::string_view what, std::string_view path) {
    throw DataError(fmt::format("There is no {} '{}'.{}", what, path, DidYouMean(path, Resources::List(""))));
}

void AddCorners(std::vector<Vec3>& points, const Bounds& bounds) {
    // The bits of `corner` choose the low or high side on x, y and z: 5 is binary 101, which gives
    // high x, low y and high z.
    for (int corner = 0; corner < 8; ++corner) {
        points.push_back(bounds.min() + bounds.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
}

}  // namespace

Studio::Studio() : camera_(SceneObject::Create("Studio")->Add<Camera>()) {
    camera_->fieldOfView = kFieldOfView;
    camera_->object().Add<Atmosphere>([](Atmosphere& air) {
        air.fogStart = 1e4f;
        air.fogEnd = 2e4f;
    });
}

Studio::~Studio() {
    if (camera_) camera_->object().Destroy();
    Clear();
}

Ref<SceneObject> Studio::Stage(std::string_view templatePath, std::string_view clipPath) {
    const Ref<SceneObject> original = LoadTemplate(templatePath);
    if (!original) FailToFind("template", templatePath);

    // Behaviour expects a level round it, so it goes before it can wake.
    const Ref<SceneObject> stand = staged_.emplace_back(SceneObject::Create("Stand"));
    stand->SetActive(false);
    const Ref<SceneObject> subject = Instantiate(original, {.parent = stand, .position = kZero});
    for (const Ref<Component>& component : subject->GetAllInChildren<Component>(Inactive::Include)) {
        // The template's own players stay when no clip is named; otherwise they go, so that they
        // can't compete with the player added below.
        const bool isIdleMotion = component.As<ClipPlayer>() && clipPath.empty();
        if (!component.As<Renderer>() && !isIdleMotion) component->DestroyComponent();
        if (const auto shadow = component.As<BlobShadow>()) shadow->reach = 0;
    }
    // This frame of no length runs while the stand is still inactive, so the stripping comes
    // before anything is switched on.
    Engine::RunFrame(0);
    subject->SetActive(true);
    stand->SetActive(true);

    if (!clipPath.empty()) {
        const Asset<AnimationClip> clip = Resources::Load<AnimationClip>(clipPath);
        // The stand is already in `staged_`, so `Clear` still removes it after this throws.
        if (!clip) FailToFind("clip", clipPath);
        const Asset<AnimationClip> poseOnly = MakeAsset<AnimationClip>(*clip);
        poseOnly->events.clear();
        subject->Add<ClipPlayer>()->PlayClip(poseOnly);
    }
    Engine::RunFrame(0);
    return stand;
}

void Studio::Clear() {
    // The list is emptied before the loop, so a later `Clear`, such as the destructor's, can't
    // destroy a stand twice.
    for (const Ref<SceneObject>& stand : std::exchange(staged_, {})) stand->Destroy();
    Engine::RunFrame(0);
}

void Studio::Wait(float seconds) {
    // The last frame is cut to what remains: 0.04 seconds run as two frames of 1/60 and one of
    // about 0.0067. Zero or less runs none.
    for (; seconds > 0; seconds -= kFrameTime) Engine::RunFrame(std::min(seconds, kFrameTime));
}

std::vector<Vec3> Studio::OutlineOf(const SceneObject& subject) {
    std::vector<Vec3> points;
    const auto addMesh = [&](const Ref<SceneObject>& part, const Asset<Mesh>& mesh) {
        if (!part || !mesh || !part->isActiveInScene() || !part->IsUnder(subject)) return;
        for (const Vertex& vertex : mesh->geometry().vertices) points.push_back(part->PointToWorld(vertex.position));
    };
    // The search starts at the root because a `MeshRenderer` elsewhere in the model may draw parts
    // that lie under `subject`; `addMesh` drops the others.
    for (const Ref<Renderer>& renderer : subject.root()->GetAllInChildren<Renderer>()) {
        if (!renderer->isLive() || renderer.As<BlobShadow>()) continue;
        if (const auto model = renderer.As<MeshRenderer>()) {
            addMesh(model->object(), model->mesh);
            for (const MeshRenderer::Part& part : model->parts) addMesh(part.object, part.mesh);
        } else if (renderer->object().IsUnder(subject)) {
            const Bounds bounds = renderer->bounds();
            const bool isFuzzy = renderer.As<Halo>() || renderer.As<ParticleSystem>();
            AddCorners(points, {bounds.center, bounds.size * (isFuzzy ? 0.4f : 1)});
        }
    }
    return points;
}

void Studio::Frame(std::span<const Vec3> points, const Angle& angle, float aspect) {
    const Quat view = Euler(angle.pitch, 180 + angle.turn, angle.roll);
    const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(kFieldOfView / 2)) * kFill;

    // Each side of the view slides inwards until it touches a point; the camera stands where opposite sides meet.
    Vec2 high(-kInfinity);
    Vec2 low(kInfinity);
    float nearest = kInfinity;
    for (const Vec3& point : points.empty() ? std::span(&kZero, 1) : points) {
        const Vec3 seen = Inverse(view) * point;
        high = glm::max(high, Vec2(seen) - slope * seen.z);
        low = glm::min(low, Vec2(seen) + slope * seen.z);
        nearest = std::min(nearest, seen.z);
    }
    // Points at x = -1 and x = 1 with z = 0, at aspect 1 and a slope of about 0.171, give low -1
    // and high 1, hence a depth of about -5.8.
    const Vec2 depths = (low - high) / (2.f * slope);
    // The smaller depth is further back, so the tighter axis decides. The last term keeps
    // `distance` at 0.2 or more, even for a single point, and so keeps the near plane above zero.
    const float depth = std::min({depths.x, depths.y, nearest - 0.2f});
    const float distance = nearest - depth;
    const Vec2 shift = angle.shift * 2.f * distance * slope.y / angle.zoom;

    camera_->object().SetPose(view * Vec3((low + high) / 2.f - shift, depth), view);
    // Zoom divides the tangent, not the angle, and the camera doesn't come closer, so perspective
    // is kept: zoom 2 turns 22 degrees into about 11.1.
    camera_->fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(kFieldOfView / 2)) / angle.zoom));
    camera_->nearClip = distance / 10;
    camera_->farClip = distance * 20 + 50;

    Atmosphere& air = *camera_->Get<Atmosphere>();
    air.sunAngles = {std::max(30.f, angle.pitch), 180 + angle.turn + 20, 0};
    air.shadowDistance = distance * 1.8f;
}

}  // namespace kova
