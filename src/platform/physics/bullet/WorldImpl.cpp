// The Bullet side of PhysicsWorld: keeping Bullet's objects in step with the scene's
// components, contact filtering and trigger collection.
#include "platform/physics/bullet/WorldImpl.h"

#include "platform/physics/Joint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerBoxAlgorithm.h"
#include "platform/physics/TriggerTerrainAlgorithm.h"

namespace sawari {

namespace {

// Stands in for the friction of a collider without a material, both on the object made in Place
// and when CombineMaterials joins two surfaces.
constexpr float kDefaultFriction = 0.6f;

// Null covers both a missing collider and a collider with no material, so callers need one test
// and then fall back to kDefaultFriction and zero bounciness.
const PhysicMaterial* MaterialOf(const Collider* c) {
    return c ? c->sharedMaterial().get() : nullptr;
}

// Surfaces meet with their friction combined by their materials' rule (the average unless one
// asks otherwise) and the average of their bounciness. Bullet has one friction coefficient per
// contact: the dynamic one is used.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    PhysicsEntry* e0 = PhysicsEntry::Of(w0->getCollisionObject());
    PhysicsEntry* e1 = PhysicsEntry::Of(w1->getCollisionObject());
    // An object without an entry keeps the friction and restitution Bullet has already combined
    // for the point.
    if (!e0 || !e1) return true;
    const PhysicMaterial* m0 = MaterialOf(e0->ColliderAt(index0));
    const PhysicMaterial* m1 = MaterialOf(e1->ColliderAt(index1));
    cp.m_combinedFriction = PhysicMaterial::CombinedFriction(m0, m1, kDefaultFriction);
    // A missing material counts as zero bounciness: 0.5 against a collider without a material
    // gives 0.25.
    cp.m_combinedRestitution = 0.5f * ((m0 ? m0->bounciness : 0.0f) + (m1 ? m1->bounciness : 0.0f));
    return true;
}

// Layers and ignore pairs are checked here, per step, rather than in the broadphase: they may
// change at any time, and a body's compound holds colliders of several layers.
void FilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                          const btDispatcherInfo& info) {
    // Bullet takes a plain function pointer here, so the world is reached through the dispatcher.
    // The cast holds because the callback is installed on WorldImpl's own Dispatcher.
    WorldImpl& w = static_cast<Dispatcher&>(d).world;
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    PhysicsEntry* e0 = PhysicsEntry::Of(o0);
    PhysicsEntry* e1 = PhysicsEntry::Of(o1);
    // With one collider on each side the whole pair can be refused before any narrow phase work. A
    // pair with a compound goes on and is filtered contact by contact below.
    if (e0 && e1 && e0->single && e1->single && !w.PairAllowed(*e0->single, *e1->single)) {
        // Drop what an earlier step may have left, so nothing stale is solved.
        if (pair.m_algorithm) {
            // The scratch list lives on the world and is emptied, not freed, so that filtering
            // does not allocate for each pair.
            w.manifolds.resize(0);
            pair.m_algorithm->getAllContactManifolds(w.manifolds);
            for (int m = 0; m < w.manifolds.size(); ++m) w.manifolds[m]->clearManifold();
        }
        return;
    }
    // This may create the pair's algorithm on first contact, so the algorithm is tested after the
    // call.
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    if (!pair.m_algorithm || !e0 || !e1 || (e0->single && e1->single)) return;
    w.manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(w.manifolds);
    for (int m = 0; m < w.manifolds.size(); ++m) {
        btPersistentManifold* man = w.manifolds[m];
        // A manifold may hold the two objects in the opposite order from the pair, so the entries
        // are read again from its own bodies; m_index0 and m_index1 follow that order.
        PhysicsEntry* a = PhysicsEntry::Of(man->getBody0());
        PhysicsEntry* b = PhysicsEntry::Of(man->getBody1());
        // Backwards, because removing a point moves the last one into its place. With points 0 to
        // 3, removing 1 puts 3 there, and 3 has already been checked.
        for (int i = man->getNumContacts() - 1; i >= 0; --i) {
            const btManifoldPoint& p = man->getContactPoint(i);
            Collider* ca = a->ColliderAt(p.m_index0);
            Collider* cb = b->ColliderAt(p.m_index1);
            if (!ca || !cb || !w.PairAllowed(*ca, *cb)) man->removeContactPoint(i);
        }
    }
}

}  // namespace

// Runs when bounds begin to overlap, not per step, so it rests on body membership alone, which is
// fixed while a collider stays placed. Once installed it replaces Bullet's own group and mask
// test.
bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    PhysicsEntry* e0 = PhysicsEntry::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
    PhysicsEntry* e1 = PhysicsEntry::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!e0 || !e1) return true;
    if (!e0->body && !e1->body) return false;  // static against static reports nothing
    // A trigger riding on a body and a solid collider of the same body share the body pointer and
    // are refused. Against a static collider the other pointer is null, so the pair is kept.
    return e0->body != e1->body;               // a body's own colliders and triggers
}

// ---- the world ----

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet's own test goes first: it refuses pairs with neither side active and bodies whose
    // joint turned their collision off. After that, a pair in which no two colliders may meet is
    // spared the narrow phase.
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    PhysicsEntry* ea = PhysicsEntry::Of(a);
    PhysicsEntry* eb = PhysicsEntry::Of(b);
    return !ea || !eb || world.AnyPairAllowed(*ea, *eb);
}

// Answers true whenever it cannot rule a pair out, since a wrong false would lose contacts while a
// wrong true costs one narrow phase test. It stops at the first allowed pair; three colliders
// against two take at most six checks.
bool WorldImpl::AnyPairAllowed(const PhysicsEntry& a, const PhysicsEntry& b) const {
    auto count = [](const PhysicsEntry& e) {
        return e.single ? 1 : (e.children ? static_cast<int>(e.children->size()) : 0);
    };
    int na = count(a), nb = count(b);
    // An entry with no colliders listed gives nothing to judge by, so the pair is let through.
    if (na == 0 || nb == 0) return true;
    for (int i = 0; i < na; ++i) {
        for (int j = 0; j < nb; ++j) {
            Collider* ca = a.ColliderAt(i);
            Collider* cb = b.ColliderAt(j);
            if (!ca || !cb || PairAllowed(*ca, *cb)) return true;
        }
    }
    return false;
}

void FilteredDynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    // Contacts between two bodies come from compound algorithms whose manifolds the near
    // callback cannot reach; every manifold is checked here, just before the solver sees it.
    btDispatcher* d = getDispatcher();
    for (int m = 0; m < d->getNumManifolds(); ++m) {
        btPersistentManifold* man = d->getManifoldByIndexInternal(m);
        PhysicsEntry* a = PhysicsEntry::Of(man->getBody0());
        PhysicsEntry* b = PhysicsEntry::Of(man->getBody1());
        // Two single colliders were already judged as a whole by the near callback; a compound on
        // either side needs its points checked.
        if (!a || !b || (a->single && b->single)) continue;
        for (int i = man->getNumContacts() - 1; i >= 0; --i) {
            const btManifoldPoint& p = man->getContactPoint(i);
            Collider* ca = a->ColliderAt(p.m_index0);
            Collider* cb = b->ColliderAt(p.m_index1);
            if (ca && cb && !owner_.PairAllowed(*ca, *cb)) man->removeContactPoint(i);
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

// The world takes the addresses of the dispatcher, broadphase, solver and configuration and uses
// them while it is torn down, so they must outlive it. Members are built in the order the class
// declares them and destroyed in reverse, whatever the order of this list.
WorldImpl::WorldImpl(Scene& s, PhysicsWorld& o)
    : scene(s),
      owner(o),
      dispatcher(&config, *this),
      world(&dispatcher, &broadphase, &solver, &config, *this),
      filter(*this) {
    // All bits set: each layer meets each other one until a mask is changed.
    layerMasks.fill(~0u);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(FilteredNearCallback);
    triggerTerrain = TriggerTerrainAlgorithm::Install(dispatcher);
    triggerBox = TriggerBoxAlgorithm::Install(dispatcher);
    // This hook is a global of Bullet, shared by all worlds in the process. CombineMaterials
    // therefore takes what it needs from the two entries and keeps no state of a world.
    gContactAddedCallback = CombineMaterials;
    // One fixed step is one Bullet step: nothing is smoothed or split inside Bullet.
    world.getSolverInfo().m_numIterations = 10;
    // Only moving objects refresh their bounds each step; static ones are placed when they move.
    world.setForceUpdateAllAabbs(false);
    nodeStack.reserve(128);
    manifolds.reserve(16);
}

WorldImpl::~WorldImpl() {
    // Components normally leave first; anything left is taken out before Bullet goes.
    for (Joint* j : joints) DropJoint(*j);
    // Colliders go before bodies: unplacing one that belongs to a compound rebuilds its body,
    // which needs the rigid body still alive. Joints went first because their constraints point at
    // the rigid bodies.
    for (Collider* c : colliders) {
        if (!c) continue;
        Unplace(*c);
        c->link()->registered = false;
    }
    for (Rigidbody* b : bodies) {
        if (!b) continue;
        BodyLink& L = *b->link();
        if (L.rb) world.removeRigidBody(L.rb.get());
        L.registered = false;
    }
}

// ---- the lists ----

namespace {
// Holes go once they are most of a list: removal stays O(1) on average and steps stay short.
template <class T>
void CloseHoles(std::vector<T*>& list, size_t& holes) {
    // Erasing the nulls shifts what follows, so the slots are numbered afresh: in {A, null, C}, C
    // moves from slot 2 to slot 1. This must not run while a loop over the list is under way.
    if (holes == 0) return;
    std::erase(list, nullptr);
    holes = 0;
    for (size_t i = 0; i < list.size(); ++i) list[i]->link()->slot = static_cast<uint32_t>(i);
}
template <class T>
void Append(std::vector<T*>& list, T& x) {
    x.link()->slot = static_cast<uint32_t>(list.size());
    list.push_back(&x);
}
// Leaves a null instead of closing the gap, so the other slots and any loop by index stay valid;
// that is why loops over these lists test for null. The slot and identity checks make a second
// removal do nothing.
template <class T>
void Punch(std::vector<T*>& list, size_t& holes, T& x) {
    uint32_t& slot = x.link()->slot;
    if (slot >= list.size() || list[slot] != &x) return;
    // The hole is made before the slot is reset, because slot is a reference into the link and
    // would no longer name this place.
    list[slot] = nullptr;
    slot = ~0u;
    ++holes;
}
}  // namespace

void WorldImpl::AddToList(Collider& c) {
    Append(colliders, c);
}
void WorldImpl::RemoveFromList(Collider& c) {
    Punch(colliders, colliderHoles, c);
}
void WorldImpl::AddToList(Rigidbody& b) {
    Append(bodies, b);
}
void WorldImpl::RemoveFromList(Rigidbody& b) {
    Punch(bodies, bodyHoles, b);
}

void WorldImpl::Tidy() {
    CloseHoles(colliders, colliderHoles);
    CloseHoles(bodies, bodyHoles);
}

// Marks the colliders and leaves the choice of body to the next SyncStructure. Colliders under a
// nested body are marked too; ResolveBody finds the same body for them and they stay as they are.
void WorldImpl::ResolveBelow(Rigidbody& b) {
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
    auto mark = [](GameObject& g, auto& self) -> void {
        for (const auto& comp : g.components()) {
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->link()->registered) {
                c->link()->needsResolve = true;
            }
        }
        for (Transform* child : g.transform().children()) self(child->gameObject(), self);
    };
    mark(b.gameObject(), mark);
    structureDirty = true;
}

// Layers outside 0 to 31 have no mask and collide with everything; the test also keeps the shift
// within the width of the mask. Layers 2 and 5 read bit 5 of mask 2. Mask 5 is not consulted, so
// whoever sets masks must keep both sides equal.
bool WorldImpl::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMasks[static_cast<size_t>(a)] >> b) & 1u;
}

// The empty test spares building a key and looking it up in the common case; this runs for single
// contact points.
bool WorldImpl::Ignored(const Collider& a, const Collider& b) const {
    return !ignoredPairs.empty() && ignoredPairs.count(PairKey(a, b)) > 0;
}

// Layers are read from the objects at each call, so a changed layer counts from the next check
// without placing the collider again.
bool WorldImpl::PairAllowed(const Collider& a, const Collider& b) const {
    return LayersCollide(a.gameObject().layer(), b.gameObject().layer()) && !Ignored(a, b);
}

// Scale is left out because a Bullet transform carries none; Place builds it into the shape
// instead.
btTransform WorldImpl::ObjectPose(const Transform& t) const {
    return ToBt(t.position(), t.rotation());
}

// The centre is scaled before it is rotated. A centre of (1, 0, 0) on an object of scale 2 turned
// 90 degrees about Z ends up (0, 2, 0) from the object's position.
btTransform WorldImpl::ColliderPose(const Collider& c) const {
    const Transform& t = c.transform();
    Quaternion r = t.rotation();
    return ToBt(t.position() + r * (c.localCenter() * t.lossyScale()), r);
}

// Bullet puts a body's origin at its centre of mass, so the object's pose is shifted by com, given
// along the object's own axes. An unrotated object at (0, 1, 0) with com (0, 0.5, 0) has its frame
// at (0, 1.5, 0). WriteBack undoes this shift.
btTransform WorldImpl::BodyFrame(const Rigidbody& b) const {
    btTransform frame = ObjectPose(b.transform());
    frame.setOrigin(frame * ToBt(b.link()->com));
    return frame;
}

// The nearest registered body wins, starting with the collider's own object. An unregistered body
// is passed over, so its colliders go to a body further up or, with null, become static.
Rigidbody* WorldImpl::ResolveBody(const Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
        if (rb && rb->link()->registered) return rb;
    }
    return nullptr;
}

// The collider must not be placed already: SyncStructure calls Unplace first. Scale, parent, body
// and version are noted in the link, and SyncStructure later compares against them to see what
// changed.
void WorldImpl::Place(Collider& c, Rigidbody* body) {
    ColliderLink& L = *c.link();
    L.scale = c.transform().lossyScale();
    L.shape = c.BuildShape(L.scale);  // signed: a mesh may be mirrored
    L.shapeChanged = false;
    L.trigger = c.isTrigger();
    L.parent = c.transform().parent();
    L.body = body;
    L.version = c.transform().version();
    L.entry = PhysicsEntry{};
    L.entry.body = body;
    L.entry.trigger = c.isTrigger();
    // A trigger gets an object of its own even under a body: the no-response flag applies to a
    // whole collision object, so inside the compound it would silence the solid colliders too.
    if (c.isTrigger() || !body) {
        L.object = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *L.object;
        o.setCollisionShape(L.shape.get());
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |=
            body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o.setCollisionFlags(flags);
        // Static colliders sleep: Bullet neither refreshes their bounds nor counts them awake.
        o.setActivationState(body || c.isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        const PhysicMaterial* m = c.sharedMaterial().get();
        o.setFriction(m ? m->dynamicFriction : kDefaultFriction);
        o.setRestitution(m ? m->bounciness : 0.0f);
        // The pose is set before the object is added, because adding computes its bounds in the
        // broadphase from it.
        o.setWorldTransform(ColliderPose(c));
        L.entry.object = &o;
        L.entry.single = &c;
        // Bullet keeps this raw address, so the entry has to stay where it is in the link for as
        // long as the object exists.
        o.setUserPointer(&L.entry);
        world.addCollisionObject(&o);
        // Through this list WriteBack moves the triggers that ride on the body.
        if (body) body->link()->singles.push_back(&c);
    } else {
        BodyLink& B = *body->link();
        // The compound is only marked here. SyncStructure rebuilds it after its pass over the
        // colliders, so ten new colliders on a body cost one rebuild.
        B.colliders.push_back(&c);
        B.compoundDirty = true;
        structureDirty = true;
    }
    L.placed = true;
}

void WorldImpl::Unplace(Collider& c) {
    ColliderLink& L = *c.link();
    // Makes a second call harmless, and covers a collider that never got as far as Place.
    if (!L.placed) return;
    L.placed = false;
    if (L.object) {
        // Bullet holds a bare pointer to the object, so it is taken out of the world before it is
        // freed.
        world.removeCollisionObject(L.object.get());
        L.object.reset();
        if (L.body) std::erase(L.body->link()->singles, &c);
    } else if (L.body) {
        BodyLink& B = *L.body->link();
        B.colliders.erase(std::remove(B.colliders.begin(), B.colliders.end(), &c),
                          B.colliders.end());
        // The compound still points at this shape: rebuild it before the shape goes.
        RebuildBody(*L.body);
    }
    L.shape.reset();
    L.body = nullptr;
    // A collider that stays in the list is thereby placed again by the next SyncStructure.
    L.needsResolve = true;
    structureDirty = true;
}

// With placeMoved false, a separate object that moved keeps its old recorded version, so a later
// call with true still notices and places it. Colliders inside a compound are not moved here;
// SyncPoses does that.
void WorldImpl::SyncStructure(bool placeMoved) {
    structureDirty = false;
    // One pass over every collider, kept short: an unchanged one costs a transform version
    // compare. Shape changes come from the setters, which mark the collider.
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i];
        if (!c) continue;
        ColliderLink& L = *c->link();
        if (!L.needsResolve && L.placed) {
            const Transform& t = *L.transform;
            if (t.version() != L.version) {
                // A new parent may mean another body, and a new scale needs another shape, so both
                // go the long way. A plain move needs just a new pose.
                if (t.parent() != L.parent || t.lossyScale() != L.scale) {
                    L.needsResolve = true;
                } else if (placeMoved && L.object) {
                    PlaceSingle(*c);
                }
            }
        }
        if (!L.needsResolve) continue;
        L.needsResolve = false;
        Rigidbody* body = ResolveBody(*c);
        // The collider may have been reparented within the same body, or marked by ResolveBelow
        // without effect. Keeping it in place saves a new shape and a rebuild.
        if (L.placed && body == L.body && !L.shapeChanged &&
            c->transform().lossyScale() == L.scale) {
            L.parent = c->transform().parent();
            continue;
        }
        Unplace(*c);
        // Unplace has just raised the flag for a collider left out of the world; this one is
        // placed at once.
        L.needsResolve = false;
        Place(*c, body);
    }
    for (Rigidbody* b : bodies) {
        if (b && b->link()->compoundDirty) RebuildBody(*b);
    }
    // Cleared again because Place and Unplace raise it during the pass.
    structureDirty = false;
}

void WorldImpl::RebuildBody(Rigidbody& b) {
    BodyLink& L = *b.link();
    L.compoundDirty = false;
    RestoreSmoothed(b);  // the body is rebuilt where physics has it, not where it is drawn
    btTransform object = ObjectPose(b.transform());
    btTransform toLocal = object.inverse();
    if (L.comAuto) {
        // Volume-weighted middle of the colliders.
        btVector3 sum(0, 0, 0);
        // Each collider weighs as much as its bounding box in its own axes. Volume 1 at x = 0 and
        // volume 3 at x = 4 give (0 + 12) / 4 = 3. The floor of 1e-6 keeps a flat shape from
        // weighing nothing.
        btScalar weight = 0;
        for (Collider* c : L.colliders) {
            btVector3 lo, hi;
            c->link()->shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 size = hi - lo;
            btScalar w = std::max(size.x() * size.y() * size.z(), btScalar(1e-6));
            sum += (toLocal * ColliderPose(*c).getOrigin()) * w;
            weight += w;
        }
        L.com = weight > 0 ? FromBt(sum / weight) : Vector3(0);
    }
    // BodyFrame reads com, so it has to come after the centre is settled.
    btTransform frame = BodyFrame(b);
    btTransform toFrame = frame.inverse();
    // Children are added in the order of L.colliders, and that order must hold: child i is
    // collider i both in SyncPoses and where a contact index is turned into a collider. The
    // compound just points at the shapes, which the collider links own.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(L.colliders.size()));
    for (Collider* c : L.colliders) {
        compound->addChildShape(toFrame * ColliderPose(*c), c->link()->shape.get());
    }
    btVector3 v(L.velocity.x, L.velocity.y, L.velocity.z), w(0, 0, 0);
    if (L.rb) {
        // Keep the motion of the material points while the frame moves to the new centre.
        w = L.rb->getAngularVelocity();
        // The velocity at the new centre is v + w × offset. A body spinning at 2 rad/s about Z
        // whose centre moves 0.5 m along X gains 1 m/s along Y.
        v = L.rb->getVelocityInLocalPoint(frame.getOrigin() - L.rb->getCenterOfMassPosition());
        // Leaving the world also discards the body's pairs and cached contacts, whose child
        // indices belong to the old compound.
        if (L.registered && L.rb->isInWorld()) world.removeRigidBody(L.rb.get());
        L.rb->setCollisionShape(compound.get());
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get());
        L.rb = std::make_unique<btRigidBody>(info);
        L.rb->setUserPointer(&L.entry);
        w = ToBt(L.angularVelocity);
        L.entry = PhysicsEntry{};
        L.entry.object = L.rb.get();
        L.entry.body = &b;
        L.entry.children = &L.colliders;
        L.rb->setSleepingThresholds(0.05f, 0.05f);
        // Bullet's damping stays off because SyncPoses applies drag itself.
        L.rb->setDamping(0, 0);
    }
    // This frees the old compound, so the rigid body must already point at the new one.
    L.compound = std::move(compound);
    L.rb->setCollisionFlags(L.rb->getCollisionFlags() |
                            btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    L.mass = -1;  // forces the mass properties to be set again
    ApplySettings(b);
    L.rb->setCenterOfMassTransform(frame);
    L.rb->setLinearVelocity(v);
    L.rb->setAngularVelocity(w);
    if (L.registered) world.addRigidBody(L.rb.get());
    SetSmoothingPose(L, b.transform().position(), b.transform().rotation());
    // Adding a body to the world can overwrite its gravity with the world's, so the body's own
    // choice is set again afterwards.
    L.rb->setGravity(L.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    RecordVersions(b);
}

// Compares the component's plain fields with the values last applied. SyncPoses calls it before
// each step, so a field can be written directly without a setter, and an unchanged body costs a
// few comparisons.
void WorldImpl::ApplySettings(Rigidbody& b) {
    BodyLink& L = *b.link();
    if (!L.rb) return;
    btRigidBody& rb = *L.rb;
    // Bullet takes a mass of zero to mean immovable, so zero and negative values are raised to a
    // tiny positive one.
    float mass = std::max(b.mass, 1e-7f);
    if (mass != L.mass || b.isKinematic != L.kinematic) {
        L.mass = mass;
        L.kinematic = b.isKinematic;
        btVector3 inertia(0, 0, 0);
        if (L.compound && L.compound->getNumChildShapes() > 0) {
            L.compound->calculateLocalInertia(mass, inertia);
        } else {
            // A solid ball has 2/5 · m · r², which is 0.1 · m at a radius of 0.5; a body of 2 kg
            // without colliders gets 0.2 about each axis.
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a 0.5 m ball
        }
        int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.isKinematic) {
            rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            rb.setMassProps(0, btVector3(0, 0, 0));
            // Bullet marks a massless body static; a kinematic one must stay in the moving set.
            rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            rb.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rb.setCollisionFlags(flags);
            rb.setMassProps(mass, inertia);
            // Forced, because the ordinary setter does not leave DISABLE_DEACTIVATION, the state a
            // kinematic body was in.
            rb.forceActivationState(ACTIVE_TAG);
            rb.activate(true);
        }
        rb.updateInertiaTensor();
    }
    if (b.useGravity != L.useGravity) {
        L.useGravity = b.useGravity;
        // Set whether or not gravity is wanted: the body then carries its own gravity vector, and
        // the world does not replace it.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(L.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    }
    if (b.constraints != L.constraints) {
        L.constraints = b.constraints;
        using RC = RigidbodyConstraints;
        // A factor of 0 freezes an axis and 1 leaves it free. Bullet applies the factors along the
        // world's axes.
        auto keep = [&](RC f) { return HasFlag(b.constraints, f) ? 0.0f : 1.0f; };
        rb.setLinearFactor(btVector3(keep(RC::FreezePositionX), keep(RC::FreezePositionY),
                                     keep(RC::FreezePositionZ)));
        rb.setAngularFactor(btVector3(keep(RC::FreezeRotationX), keep(RC::FreezeRotationY),
                                      keep(RC::FreezeRotationZ)));
    }
}

// A recorded version means physics already knows this pose. Code here that writes a body's
// transform must call this afterwards, or SyncPoses takes the write for a teleport. Triggers in
// singles are left out, which is how WriteBack sees that they have to follow.
void WorldImpl::RecordVersions(Rigidbody& b) {
    BodyLink& L = *b.link();
    L.version = b.transform().version();
    for (Collider* c : L.colliders) c->link()->version = c->transform().version();
}

void WorldImpl::SyncPoses(float dt) {
    for (Rigidbody* b : bodies) {
        if (!b) continue;
        BodyLink& L = *b->link();
        if (!L.rb) continue;
        ApplySettings(*b);
        btRigidBody& rb = *L.rb;
        uint64_t version = b->transform().version();
        if (version != L.version) {
            // Written from outside: teleport, keeping the velocity.
            bool childrenMoved = false;
            for (Collider* c : L.colliders) {
                if (c->transform().version() != c->link()->version) childrenMoved = true;
            }
            rb.setCenterOfMassTransform(BodyFrame(*b));
            if (childrenMoved) {
                btTransform toFrame = BodyFrame(*b).inverse();
                for (size_t i = 0; i < L.colliders.size(); ++i) {
                    // The last argument puts off refitting the compound's bounds, which is done
                    // once after the loop.
                    L.compound->updateChildTransform(
                        static_cast<int>(i), toFrame * ColliderPose(*L.colliders[i]), false);
                }
                L.compound->recalculateLocalAabb();
            }
            rb.activate(true);
            RecordVersions(*b);
            SetSmoothingPose(L, b->transform().position(), b->transform().rotation());
        } else {
            bool childMoved = false;
            // The body itself did not move, so a child with a new version was shifted relative to
            // it and gets a new place in the compound.
            btTransform toFrame = rb.getCenterOfMassTransform().inverse();
            for (size_t i = 0; i < L.colliders.size(); ++i) {
                Collider* c = L.colliders[i];
                if (c->transform().version() == c->link()->version) continue;
                L.compound->updateChildTransform(static_cast<int>(i), toFrame * ColliderPose(*c),
                                                 false);
                c->link()->version = c->transform().version();
                childMoved = true;
            }
            if (childMoved) L.compound->recalculateLocalAabb();
        }
        if (L.movePosition || L.moveRotation) {
            btTransform current = rb.getCenterOfMassTransform();
            Quaternion r = L.moveRotation ? L.moveRotationTarget : FromBt(current.getRotation());
            Vector3 comWorld = FromBt(current.getOrigin());
            // Targets are given for the object's position, not its centre of mass. With a rotation
            // alone the object's position is kept and the centre swings round it: com (0, 1, 0)
            // turned from upright by 90 degrees about Z goes to (-1, 0, 0).
            Vector3 p = L.movePosition ? L.movePositionTarget
                                       : comWorld - FromBt(current.getRotation()) * L.com;
            btTransform target = ToBt(p + r * L.com, r);
            if (b->isKinematic) {
                // Bullet derives the kinematic velocity from the last pose to this one.
                rb.setWorldTransform(target);
            } else {
                btVector3 v = rb.getLinearVelocity(), w = rb.getAngularVelocity();
                rb.setCenterOfMassTransform(target);
                rb.setLinearVelocity(v);
                rb.setAngularVelocity(w);
            }
            rb.activate(true);
        }
        if (!b->isKinematic) {
            // Dividing slows the body without turning it back, however large drag or step is: 10
            // m/s with drag 2 and a step of 0.02 s becomes 10 / 1.04, about 9.6.
            if (b->drag > 0) rb.setLinearVelocity(rb.getLinearVelocity() / (1 + b->drag * dt));
            if (b->angularDrag > 0) {
                rb.setAngularVelocity(rb.getAngularVelocity() / (1 + b->angularDrag * dt));
            }
        }
        // Taken after teleports and requested turns, so HoldFrozenRotation undoes just what the
        // step itself turned.
        L.stepStartRotation = rb.getCenterOfMassTransform().getRotation();
    }
}

// For colliders with an object of their own; callers check that. The bounds are refreshed by hand
// because the world does not do so for static objects.
void WorldImpl::PlaceSingle(Collider& c) {
    ColliderLink& L = *c.link();
    L.object->setWorldTransform(ColliderPose(c));
    world.updateSingleAabb(L.object.get());
    L.version = L.transform->version();
}

void WorldImpl::RestoreSmoothed() {
    for (Rigidbody* b : bodies) {
        if (b) RestoreSmoothed(*b);
    }
}

// If the version differs from the smoothed one, the transform was not smoothed or has been written
// since, and that newer pose stands. Otherwise the physics pose goes back, with versions recorded
// so that it does not pass for a teleport.
void WorldImpl::RestoreSmoothed(Rigidbody& b) {
    BodyLink& L = *b.link();
    if (!L.rb || b.transform().version() != L.smoothedVersion) return;
    b.transform().SetPositionAndRotation(L.currentPosition, L.currentRotation);
    RecordVersions(b);
    L.smoothedVersion = ~0ull;
}

// Equal previous and current poses leave nothing to blend, so a teleported body does not appear to
// glide to its new place.
void WorldImpl::SetSmoothingPose(BodyLink& L, const Vector3& p, const Quaternion& r) {
    L.previousPosition = L.currentPosition = p;
    L.previousRotation = L.currentRotation = r;
}

void WorldImpl::WriteBack() {
    for (Rigidbody* b : bodies) {
        if (!b) continue;
        BodyLink& L = *b->link();
        if (!L.rb) continue;
        btRigidBody& rb = *L.rb;
        bool moved = L.movePosition || L.moveRotation;
        L.movePosition = L.moveRotation = false;
        // A kinematic body moves in the step only if asked to, and a sleeping one not at all.
        // Closing the gap between previous and current lets the drawn pose come to rest.
        if (b->isKinematic ? !moved : !rb.isActive()) {
            L.previousPosition = L.currentPosition;
            L.previousRotation = L.currentRotation;
            continue;
        }
        if (!b->isKinematic) {
            // Before the speed limit and before the frame is read, since it may change both the
            // velocity and the rotation.
            HoldFrozenRotation(L);
            btVector3 w = rb.getAngularVelocity();
            btScalar limit = std::max(b->maxAngularVelocity, 0.0f);
            // Scales the spin down and keeps its axis: 30 rad/s with a limit of 7 is multiplied by
            // 7/30. At a limit of zero a body at rest fails the test, so there is no division by
            // zero.
            if (w.length2() > limit * limit) rb.setAngularVelocity(w * (limit / w.length()));
        }
        const btTransform& frame = rb.getCenterOfMassTransform();
        Quaternion r = FromBt(frame.getRotation());
        Vector3 p = FromBt(frame.getOrigin()) - r * L.com;
        L.previousPosition = L.currentPosition;
        L.previousRotation = L.currentRotation;
        L.currentPosition = p;
        L.currentRotation = r;
        b->transform().SetPositionAndRotation(p, r);
        RecordVersions(*b);
    }
    // Triggers riding on bodies go along now, so queries find them with their bodies.
    for (Rigidbody* b : bodies) {
        if (!b) continue;
        for (Collider* c : b->link()->singles) {
            if (c->link()->transform->version() != c->link()->version) PlaceSingle(*c);
        }
    }
}

// The angular factor holds back impulses, but a step can still turn a body about a frozen axis.
// The turn since stepStartRotation is measured, its frozen parts are removed, and the rest is
// applied to the starting rotation.
void WorldImpl::HoldFrozenRotation(BodyLink& L) {
    btRigidBody& rb = *L.rb;
    const btVector3 keep = rb.getAngularFactor();
    if (keep == btVector3(1, 1, 1)) return;
    rb.setAngularVelocity(rb.getAngularVelocity() * keep);
    btTransform frame = rb.getCenterOfMassTransform();
    btQuaternion turn = frame.getRotation() * L.stepStartRotation.inverse();
    if (turn.w() < 0) turn = -turn;  // the short way round
    btScalar angle = turn.getAngle();
    if (angle < btScalar(1e-9)) return;
    // As a vector along the turn's axis, the turn can be masked per axis. 0.1 rad about (0.6, 0,
    // 0.8) with X and Y frozen keeps (0, 0, 0.08), a turn of 0.08 rad about Z.
    btVector3 kept = turn.getAxis() * angle * keep;
    btScalar keptAngle = kept.length();
    // With nothing left there is no axis to divide out; the identity puts the body back at its
    // starting rotation.
    btQuaternion held = keptAngle > btScalar(1e-9) ? btQuaternion(kept / keptAngle, keptAngle)
                                                   : btQuaternion::getIdentity();
    frame.setRotation((held * L.stepStartRotation).normalized());
    rb.setCenterOfMassTransform(frame);
}

void WorldImpl::CollectTriggers() {
    triggers.BeginStep();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        PhysicsEntry* e0 = PhysicsEntry::Of(m->getBody0());
        PhysicsEntry* e1 = PhysicsEntry::Of(m->getBody1());
        if (!e0 || !e1 || !(e0->trigger || e1->trigger)) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet keeps points that are near but still apart, with a positive distance; a
            // trigger needs real touch or overlap.
            if (p.getDistance() > 0) continue;
            Collider* a = e0->ColliderAt(p.m_index0);
            Collider* b = e1->ColliderAt(p.m_index1);
            // Several points of one pair report it repeatedly; the tracker removes the repeats in
            // EndStep.
            if (a && b && PairAllowed(*a, *b)) triggers.Touch(*a, *b);
        }
    }
    triggers.EndStep();
}

// Does not mark the joint broken, so SyncJoints builds it again once its bodies are live.
void WorldImpl::DropJoint(Joint& j) {
    JointLink& L = *j.link();
    if (L.constraint) world.removeConstraint(L.constraint.get());
    L.constraint.reset();
    L.a = L.b = nullptr;
}

void WorldImpl::DropJointsOf(const btRigidBody* body) {
    // A joint to the world has a null L.b, so a null body would match it in the loop.
    if (!body) return;
    for (Joint* j : joints) {
        JointLink& L = *j->link();
        if (!L.constraint || (L.a != body && L.b != body)) continue;
        // Losing the connected body for good breaks the joint; a body that only leaves the world
        // for a while (switched off) is joined again when it comes back.
        Rigidbody* other = j->connectedBody.get();
        if (L.b == body && other && other->gameObject().destroying()) L.broken = true;
        DropJoint(*j);
    }
}

void WorldImpl::SyncJoints() {
    for (Joint* j : joints) {
        JointLink& L = *j->link();
        Rigidbody* a = j->GetComponent<Rigidbody>();
        Rigidbody* b = j->connectedBody.get();
        // A body that was there and is gone does not turn the joint into a hold on the world.
        if (L.broken || (L.constraint && L.b && !b)) {
            L.broken = true;
            if (L.constraint) DropJoint(*j);
            continue;
        }
        auto live = [](Rigidbody* r) -> btRigidBody* {
            return r && r->link()->registered ? r->link()->rb.get() : nullptr;
        };
        btRigidBody* ra = live(a);
        btRigidBody* rb = live(b);
        // The joint's own body is not in the world, or the connected one is away for now. The
        // constraint is dropped and the joint waits for a later call.
        if (!ra || (b && !rb)) {
            if (L.constraint) DropJoint(*j);
            continue;
        }
        if (L.constraint && L.a == ra && L.b == rb && !L.dirty) continue;
        L.dirty = false;
        if (L.constraint) DropJoint(*j);
        // The joint's frame in the world: at the anchor, its X along the axis.
        const Transform& t = j->transform();
        Vector3 axis = Vec3::Normalize(t.rotation() * j->axis);
        // A zero axis gives no direction to turn towards, so the object's right is used.
        if (axis == Vec3::zero) axis = t.right();
        btTransform anchor =
            ToBt(t.TransformPoint(j->anchor), Quat::FromToRotation(Vec3::right, axis));
        // The same world anchor is expressed in both centre-of-mass frames, so they coincide when
        // the joint is built and the bodies' present pose becomes its rest pose. Without a
        // connected body the second frame is simply the anchor in the world.
        btTransform frameA = BodyFrame(*a).inverse() * anchor;
        btTransform frameB = b ? BodyFrame(*b).inverse() * anchor : anchor;
        L.constraint = j->Build(*ra, rb, frameA, frameB);
        L.a = ra;
        L.b = rb;
        // Bullet's flag asks whether to disable collisions between the linked bodies, hence the
        // negation.
        world.addConstraint(L.constraint.get(), !j->enableCollision);
    }
}

}  // namespace sawari
