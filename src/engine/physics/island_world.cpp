#include "engine/physics/island_world.h"

namespace Engine {
namespace {

/// A contact's island is its first body's, unless that one is static or kinematic and so in none.
int IslandOf(const btPersistentManifold* contact) {
  const int first = contact->getBody0()->getIslandTag();
  return first >= 0 ? first : contact->getBody1()->getIslandTag();
}

/// Bullet's order of contacts by island. The sort is Bullet's own, which does not keep the order of equals: the same
/// sort over the same list leaves each island's contacts in the order in which Bullet's would.
struct ByIsland {
  bool operator()(const btPersistentManifold* a, const btPersistentManifold* b) const {
    return IslandOf(a) < IslandOf(b);
  }
};

bool Awake(const btCollisionObject& object) { return object.getActivationState() != ISLAND_SLEEPING; }

/// The end of the island that starts at `start` among the elements, which are sorted by island.
int IslandEnd(btUnionFind& islands, int start) {
  const int id = islands.getElement(start).m_id;
  int end = start + 1;
  while (end < islands.getNumElements() && islands.getElement(end).m_id == id) ++end;
  return end;
}

}  // namespace

IslandWorld::IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                         btCollisionConfiguration* configuration, int bodies, int pairs)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  _contacts.reserve(pairs);
  _batchContacts.reserve(pairs);
  _island.reserve(bodies);
  _batchBodies.reserve(bodies);
}

void IslandWorld::solveConstraints(btContactSolverInfo& info) {
  btSimulationIslandManager& manager = *getSimulationIslandManager();
  // Joints, the whole world as one island and a fixed order of pairs are Bullet's own pass's to handle; the engine
  // asks for none of them.
  if (getNumConstraints() > 0 || !manager.getSplitIslands() || getDispatchInfo().m_deterministicOverlappingPairs) {
    btDiscreteDynamicsWorld::solveConstraints(info);
    return;
  }
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
  SettleIslands(manager.getUnionFind());
  GatherContacts();
  SolveIslands(manager.getUnionFind(), info);
  SolveBatch(info);
  m_constraintSolver->allSolved(info, getDebugDrawer());
}

void IslandWorld::SettleIslands(btUnionFind& islands) {
  const btCollisionObjectArray& objects = getCollisionObjectArray();
  islands.sortIslands();
  for (int start = 0, end = 0; start < islands.getNumElements(); start = end) {
    end = IslandEnd(islands, start);
    const int id = islands.getElement(start).m_id;
    bool asleep = true;
    for (int i = start; i < end && asleep; ++i) {
      const btCollisionObject& body = *objects[islands.getElement(i).m_sz];
      const int state = body.getActivationState();
      asleep = body.getIslandTag() != id || (state != ACTIVE_TAG && state != DISABLE_DEACTIVATION);
    }
    for (int i = start; i < end; ++i) {
      btCollisionObject& body = *objects[islands.getElement(i).m_sz];
      if (body.getIslandTag() != id) continue;
      if (asleep) {
        body.setActivationState(ISLAND_SLEEPING);
      } else if (body.getActivationState() == ISLAND_SLEEPING) {
        body.setActivationState(WANTS_DEACTIVATION);
        body.setDeactivationTime(0);
      }
    }
  }
}

void IslandWorld::GatherContacts() {
  btDispatcher& dispatcher = *getDispatcher();
  _contacts.resize(0);
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* contact = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& a = *contact->getBody0();
    const btCollisionObject& b = *contact->getBody1();
    if (!Awake(a) && !Awake(b)) continue;
    if (a.isKinematicObject() && Awake(a) && a.hasContactResponse()) b.activate();
    if (b.isKinematicObject() && Awake(b) && b.hasContactResponse()) a.activate();
    if (dispatcher.needsResponse(&a, &b)) _contacts.push_back(contact);
  }
}

void IslandWorld::SolveIslands(btUnionFind& islands, const btContactSolverInfo& info) {
  const btCollisionObjectArray& objects = getCollisionObjectArray();
  _contacts.quickSort(ByIsland());
  // The island's first contact: islands and contacts come in the same order.
  int first = 0;
  for (int start = 0, end = 0; start < islands.getNumElements(); start = end) {
    end = IslandEnd(islands, start);
    const int id = islands.getElement(start).m_id;
    bool asleep = true;
    for (int i = start; i < end; ++i) {
      btCollisionObject* body = objects[islands.getElement(i).m_sz];
      _island.push_back(body);
      asleep = asleep && !body->isActive();
    }
    int count = 0;
    while (first + count < _contacts.size() && IslandOf(_contacts[first + count]) == id) ++count;
    if (!asleep) SolveIsland(&_island[0], _island.size(), count > 0 ? &_contacts[first] : nullptr, count, info);
    first += count;
    _island.resize(0);
  }
}

void IslandWorld::SolveIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** contacts,
                              int contactCount, const btContactSolverInfo& info) {
  if (info.m_minimumSolverBatchSize <= 1) {
    m_constraintSolver->solveGroup(bodies, bodyCount, contacts, contactCount, nullptr, 0, info, getDebugDrawer(),
                                   getDispatcher());
    return;
  }
  for (int i = 0; i < bodyCount; ++i) _batchBodies.push_back(bodies[i]);
  for (int i = 0; i < contactCount; ++i) _batchContacts.push_back(contacts[i]);
  if (_batchContacts.size() > info.m_minimumSolverBatchSize) SolveBatch(info);
}

void IslandWorld::SolveBatch(const btContactSolverInfo& info) {
  m_constraintSolver->solveGroup(_batchBodies.size() > 0 ? &_batchBodies[0] : nullptr, _batchBodies.size(),
                                 _batchContacts.size() > 0 ? &_batchContacts[0] : nullptr, _batchContacts.size(),
                                 nullptr, 0, info, getDebugDrawer(), getDispatcher());
  _batchBodies.resize(0);
  _batchContacts.resize(0);
}

}  // namespace Engine
